/*
 * Runs the sign-up screen: it loads the state through the model, passes each reply to the view and
 * carries out the view's navigation. The view calls back into enter whenever its countdown ends or
 * it polls, so one load can lead to the next. The scenes opened from here that offer a way back
 * receive this screen's path as `from`.
 */
#include "scenes/crossBattle/views/signUp/scene.hpp"

#include "engine/motion/tween.hpp"
#include "launch/screen.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "scenes/crossBattle/views/signUp/signUpView.hpp"
#include "store/contests.hpp"

namespace crossBattle::signUp {
namespace {

constexpr Millis fadeTime = 300, leaveTime = 400;
constexpr int warTab = 2;

}

void SignUpScene::create() {
    // The view has to exist before enter, whose success handler calls load on it.
    signUpView = makeView<SignUpView>(view(), this);
    enter(false);
    musicMod::playMusic("crossbattle", "bgm");
}

void SignUpScene::enter(bool noShowErr) {
    // Success redraws the whole view from the record; the failure handler leaves the screen.
    model->request_enter(noShowErr, {guard([this](const SignUpRecord& record) { signUpView->load(record); }),
                                     guard([this] { goBack(); })});
}

void SignUpScene::goBack() {
    // The music started in create is stopped on the two ways out that leave this part of the
    // game's front page, here and in goBattleField; the other scenes open without stopping it.
    musicMod::stopMusic(true);
    convertMod::gotoScene(
        Scene::SCENE_WAR,
        {HostParams{{{"tabId", warTab}}}, CommonParams{.effectParams = CommonParams::Transition{.time = leaveTime}}});
}

void SignUpScene::goRank() {
    sceneManager::gotoScene(crossBattleRankPath,
                            {.params = SceneParams(CrossBattleFromParams{.from = crossBattleSignUpPath})});
}

void SignUpScene::goActivityAward() {
    sceneManager::gotoScene(crossBattleActivityAwardPath,
                            {.params = SceneParams(CrossBattleFromParams{.from = crossBattleSignUpPath})});
}

void SignUpScene::goBattleSet() {
    sceneManager::gotoScene(
        crossBattleBattleSetPath,
        {.params = SceneParams(CrossBattleLineUpParams{.viewType = 1, .from = crossBattleSignUpPath})});
}

// Fades the screen to black and changes scene only when the fade is complete, 300 ms after the
// tap.
void SignUpScene::goBattleField() {
    musicMod::stopMusic(true);
    const Shape mask = display::newRect(view(), {0, 0, screenW(), screenH()}).setFillColor(Color::black()).setAlpha(0);
    // The mask starts fully transparent but takes touches at once, so no button under it can be
    // tapped during the fade.
    mask.swallowTouches();
    tween::to(mask,
              {.time = fadeTime, .alpha = 1, .onComplete = guard([] {
                                                 sceneManager::gotoScene(
                                                     crossBattleHubPath,
                                                     {.params = SceneParams(CrossBattleHubParams{.isEnterAni = true})});
                                                 // Marked as entered when the fade has ended and not
                                                 // on the tap itself.
                                                 gConfigure::crossBattle().isEnter = 1;
                                             })});
}

}
