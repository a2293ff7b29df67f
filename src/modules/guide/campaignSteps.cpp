// Steps 10 to 22: to the campaign, a defeat, a promotion in the minister hall, and the victory.
#include "engine/motion/tween.hpp"
#include "host/scenes/ministerHall/commonView.hpp"
#include "launch/screen.hpp"
#include "modules/guide/bossBattle.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/guide/stage.hpp"
#include "modules/guide/steps.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/system/oneKeyRecordMod.hpp"
#include "modules/system/storageMod.hpp"
#include "store/progress.hpp"

namespace guideMod {
namespace {

constexpr auto bossBackdrop = "assets/unpack/bg/map2_boss_bg.jpg";
constexpr int lastStronghold = 3;
/// The general needs more than this to win.
constexpr int losingLevel = 3;

/// The campaign is closed to everybody but the tutorial.
void gotoCampaign() { convertMod::gotoScene(Scene::SCENE_CONQUER_OLD, {}, convertMod::alwaysPasses); }

bool isOnCampaignMap() { return sceneManager::currentSceneName() == "scenes.map.mapOld.view"; }

bool isGeneralPromoted() { return ministerMod::getMinisterData(generalId, &MinisterRecord::lv) > losingLevel; }

void continueWith(int step) {
    updateProgress(step);
    getGuideCfg().get(step).action();
}

/// A campaign that stands anywhere else ends the tutorial, which would only mislead the player.
void pointAtBattle(int currentfight, int nextStep) {
    if (gConfigure::map().fightmap != 1 || gConfigure::map().currentfight != currentfight) {
        return updateProgress(finished);
    }
    const Point place = currentfight == 1 ? Point{100, screenMH() - 239} : Point{141, screenMH() - 107};
    pointAt(place, toTheRight, "point", [nextStep] { continueWith(nextStep); });
}

void pointAtCampaignGate() {
    const auto march = [](GuideMask& mask) {
        mask.clean();
        updateProgress(12);
        gotoCampaign();
    };
    const Group mask = createGuideMask({.pos = {screenMW(), screenH() - 400}, .onTouch = march});
    tween::to(mask.setAlpha(0), {.time = 300, .alpha = 1});
}

void endInDefeat() {
    cleanGuideLayer();
    addBackdrop(bossBackdrop);
    showDialogue({line(10)}, [] { advanceTo(17); });
}

void endInVictory() {
    cleanGuideLayer();
    showDialogue({line(15)}, [] {
        pointUntilTouched({.pos = {screenW() - 40, 40 + EX_T()}, .dir = toTheLeft}, [] {
            pointUntilTouched({.pos = {screenW() - 50, 50 + EX_T()}, .dir = toTheLeft});
        });
    });
    continueWith(22);
}

void sendGeneralBack() {
    dialogMod::Line vow = line(14);
    vow.options = {"前往战斗"};
    // Told over the minister hall, whose rows show what the promotion gave him: his portrait there is the speaker's.
    showDialogue({line(13), emperorSays("朕命你重整旗鼓，三日之内夺回敌军所占的都城！"), vow}, gotoCampaign, false);
}

Point levelUpTarget() {
    const double top = 130 + EX_T();
    return {560, (ministerHall::getMiddlePosY() - 55 - top) / 2 + top + 140};
}

void followLevelUp(const GuideEvent& event, GuideMask& mask) {
    if (event.tag == "showMinister") {
        mask.setTouch(levelUpTarget());
    } else if (event.tag == "upgrade") {
        mask.root.setVisible(false);
        updateProgress(20);
    } else if (event.tag == "upgradeDone") {
        mask.root.setVisible(true);
        if (!isGeneralPromoted()) return;
        mask.clean();
        sendGeneralBack();
    }
}

}

void step10() {
    createGuideMask({.pos = {screenW() - 60, screenH() - 100}, .dir = toTheLeft, .onTouch = [](GuideMask& mask) {
                         mask.clean();
                         pointAtCampaignGate();
                     }});
}

void step11() {
    pointAt({screenMW(), screenMH() + 220}, toTheRight, "enterMap", [] { continueWith(12); });
}

void step12() { pointAtBattle(1, 13); }

void step13() {
    // The server decides when the point falls. Once it has, the battlefield has no fight button left to point at: the
    // player has done what this step asks, and goes back to the map.
    if (gConfigure::map().fightmap == 1 && gConfigure::map().currentfight == 2) return continueWith(14);
    if (gConfigure::map().fightmap != 1 || gConfigure::map().currentfight != 1) return updateProgress(finished);
    pointAt({570, screenH() - 182}, toTheRight, "fight", [] {
        if (gConfigure::map().stronghold == lastStronghold) updateProgress(14);
    });
}

void step14() {
    const auto reopenMap = [] {
        updateProgress(15);
        gotoCampaign();
    };
    if (isOnCampaignMap()) return reopenMap();
    addThroneBackdrop(Backdrop::full);
    pointAtReturnButton(returnButtonTarget(), reopenMap);
}

void step15() { pointAtBattle(2, 16); }

void step16() {
    addBackdrop(bossBackdrop);
    if (getGuideStep() != 16) return showBossBattle({.isWon = true, .onLeave = endInVictory});
    showDialogue({line(8), line(9)}, [] { showBossBattle({.isWon = false, .onLeave = endInDefeat}); });
}

void step17() {
    if (isGeneralPromoted()) return updateProgress(finished);
    addThroneBackdrop(Backdrop::full);
    const Shape darkness = uiMod::createMaskLayer(guideG(), {.alpha = 1});
    const auto holdCouncil = [darkness] {
        darkness.remove();
        showDialogue({line(11), line(12), emperorSays("爱卿言之有理，朕这就去翰林院提拔将军。")},
                     [] { advanceTo(18); });
    };
    tween::to(darkness, {.time = 1000, .alpha = 0, .easing = Easing::inExpo, .onComplete = holdCouncil});
}

void step18() {
    addThroneBackdrop(Backdrop::full);
    pointAtReturnButton(returnButtonTarget(), [] {
        convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
        pointAt({70, screenH() - 150}, toTheRight, "goHanlin", [] { updateProgress(19); });
    });
}

void step19() {
    storageMod::readExtraFile().set("upSwitch", 0);
    storageMod::saveExtraFile();
    const bool isList = oneKeyRecordMod::getCheckBoxSelect(oneKeyRecordMod::HANLIN_MINISTER_SHOW_TYPE);
    createGuideMask({.pos = isList ? Point{130, 890 + EX_T()} : Point{144, 596 + EX_T()}, .onRelease = followLevelUp});
}

void step20() {
    if (isOnCampaignMap()) return pointAtBattle(2, 21);
    addThroneBackdrop(Backdrop::full);
    pointAtReturnButton({713, 40 + EX_T()}, gotoCampaign);
}

void step21() { step16(); }

/// The script is over. The step stays in the record, where it lets the feature guides begin.
void step22() {}

}
