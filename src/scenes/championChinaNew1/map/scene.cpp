/*
 * Joins the map's view to its model and decides where a tap leads. The first load fills the record
 * and then draws it; after that a 500 ms timer moves the countdown, and a poll step of the same
 * length asks the view whether a silent refresh is due. Taps come in through `Action`, are checked
 * against the record, and where needed against a fresh answer from the server, and end in a
 * prompt, a sign-up box or a change of scene.
 */
#include "scenes/championChinaNew1/map/scene.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/paths.hpp"

namespace championChinaNew1::map {
namespace {

constexpr Millis tickInterval = 500;
constexpr int regionFree = 1;

}

// The model comes first because the view's actions read it, and the view before `enter`, whose
// reply draws on it. The direct `tick` spares the countdown the first 500 ms; until a reply comes
// the stage is 0 and the bar stays hidden.
void MapScene::create() {
    model = std::make_shared<Model>();
    mainView = makeView<MapView>(view(), this);
    enter();
    timer::every(view(), tickInterval, [this] { tick(); });
    tick();
    mapPoll.start(view(), [this] {
        // `isPollDue` restarts the spacing whenever it says yes, so it stands last in the test and
        // a yes must be followed by `update`.
        if (model && mainView->isPollDue()) update();
    });
}

// The timer and the poll step both test `model`, so once it is reset they do nothing.
void MapScene::destroy() {
    model.reset();
    component::unload();
}

void MapScene::tick() {
    if (model) mainView->updateCdTime({.stageState = model->getStageState(), .endStamp = model->getEndStamp()});
}

// Without a first record there is nothing to draw, so a failure here leads back to the hub.
// `update` gives no `onFail`: after a failed poll the map keeps its last look.
void MapScene::enter() {
    const auto back = guard([this] { goBack(); });
    model->request_enter({.onSuccess = guard([this] { mainView->load(model->getTripodList()); }), .onFail = back},
                         {.uiTypeCallBack = back});
}

void MapScene::update() {
    model->request_enter({.onSuccess = guard([this] { mainView->updateState(model->getTripodList()); })},
                         {.isUpdate = true});
}

void MapScene::goBack() { convertMod::gotoScene(Scene::SCENE_NEW_CHAMPION_CHINA); }

void MapScene::goRank() {
    sceneManager::gotoScene(std::string(championshipRankPath), {.params = RankParams{.goType = 2}});
}

void MapScene::goHegemony() {
    const int finalState = model->getFinalState();
    // The same two states make the view's vortex turn (`isFinalOpen`); change both together, or
    // the entrance will look open and refuse, or the reverse.
    if (finalState == 1 || finalState == 2) {
        sceneManager::gotoScene(std::string(hegemonyPath));
    } else {
        func::prompt("出现首位鼎主后开启");
    }
}

bool MapScene::passesOpenTripodGuard(int tripodId) {
    const Tripod* tripod = model->getTripodInfo(tripodId);
    // An unknown tripod passes, as does one that is not running. For a running one without
    // sign-up, the tip names the tripod chosen for the same day: if that is 3, a tap on 5 shows
    // the name of 3 and stops.
    if (!tripod || tripod->state != running || tripod->isSignup) return true;
    func::prompt(model->getOpenTripodTip(tripod->openDate));
    return false;
}

void MapScene::goPve(int tripodId) {
    if (!passesOpenTripodGuard(tripodId)) return;
    sceneManager::gotoScene(std::string(pvePath), {.params = TripodParams{.tripodId = tripodId}});
}

void MapScene::goPvp(int tripodId, int isCanWatch) {
    // A watcher needs no sign-up, so `isCanWatch` 1 skips the guard.
    if (isCanWatch != 1 && !passesOpenTripodGuard(tripodId)) return;
    sceneManager::gotoScene(std::string(pvpPath),
                            {.params = TripodParams{.tripodId = tripodId, .isCanWatch = isCanWatch}});
}

void MapScene::checkEnterType(int tripodId) {
    if (model->getIsCanWatch(tripodId) == 1) {
        model->request_checkEnterType(tripodId, {guard([this, tripodId](std::optional<int> state) {
                                          // An absent state is not equal to 1, so it counts as
                                          // occupied and leads on to the contest.
                                          if (state == regionFree) {
                                              func::prompt("当前州鼎暂未有人占领，无法观战");
                                          } else {
                                              goPvp(tripodId, 1);
                                          }
                                      })});
        return;
    }
    // Asked before the request, to spare one that would lead nowhere, and again in `goPve` and
    // `goPvp`, since a poll may have replaced the record while the answer was on its way.
    if (!passesOpenTripodGuard(tripodId)) return;
    model->request_checkEnterType(tripodId, {guard([this, tripodId](std::optional<int> state) {
                                      if (state == regionFree) {
                                          goPve(tripodId);
                                      } else {
                                          goPvp(tripodId, 0);
                                      }
                                  })});
}

void MapScene::enterSignup(int tripodId) {
    model->request_checkSignup(tripodId, {guard([this, tripodId](const SignupCheck& check) {
                                   // The order matters: a throne already won outranks any sign-up.
                                   // After that, with `curSignUpTripodId` 3, a tap on 3 says that
                                   // the contest has not begun, a tap on 5 names 3, and with 0 the
                                   // sign-up box opens.
                                   if (check.isWinTheThrone == 1) {
                                       func::prompt("已成为鼎主，无法报名");
                                   } else if (check.curSignUpTripodId > 0) {
                                       if (check.curSignUpTripodId == tripodId) {
                                           func::prompt("活动尚未开始");
                                       } else {
                                           mainView->createSignupedTip(check.curSignUpTripodId);
                                       }
                                   } else {
                                       mainView->createSignupViewNew(tripodId);
                                   }
                               })});
}

void MapScene::signup(int tripodId, Fn<void()> onSuccess) {
    model->request_signup(tripodId, {guard([this, onSuccess] {
                              // The model has already marked the tripod, so this redraw shows the
                              // sign-up before `onSuccess` closes the box and perhaps enters the
                              // tripod.
                              mainView->updateState(model->getTripodList());
                              func::tryCall(onSuccess);
                          })});
}

void MapScene::request_getAward(int tripodId, Fn<void()> onSuccess) {
    model->request_getAward(
        tripodId, {guard([this, onSuccess](const Awards& awards) {
            gameUiMod::createCongratulationView({.parent = view(), .title = "州鼎奖励", .tAward = awards});
            func::tryCall(onSuccess);
        })});
}

}
