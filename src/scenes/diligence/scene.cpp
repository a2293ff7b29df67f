/*
 * Runs the levy screen: it loads the model, keeps its countdowns going, and carries out the
 * levies, quickenings and upgrades that its views ask for through Action. A one-second timer
 * recounts the model and redraws the views, and judgeRefresh has to be called after a change in
 * the charges to start or stop it. A one-key levy is queued as frames, and a second timer pays
 * them out one at a time while a mask holds touches back. Leaving the screen stops both timers and
 * collects what is still queued.
 */
#include "scenes/diligence/scene.hpp"

#include <algorithm>
#include <memory>

#include "host/kit/gameUi/notes.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/recharge.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/diligence.hpp"
#include "modules/player/miracleMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/settings/court.hpp"
#include "store/strength.hpp"

namespace diligence {
namespace {

constexpr Millis recountInterval = 1000, frameInterval = 100;
constexpr double toastPitch = 145;

void showToasts(const std::vector<std::string>& texts) {
    double y = screenMH();
    for (const std::string& words : texts) {
        // The first toast stands at screenMH() and each further one 145 along y, so that several
        // do not cover each other.
        gameUiMod::showPrompt({.style = 4, .label = {.text = words, .color = "newColor1"}, .y = y});
        y += toastPitch;
    }
}

/// Says why the server passed over a kind that had charges.
void explainSkippedKinds(const PerKind<LevyResult>& results, const Situation& before) {
    std::vector<std::string> texts;
    for (const Kind kind : levyKinds) {
        // A kind without charges had nothing to levy and needs no explanation. The limits are
        // those from before the request, not those after the reply.
        if (results[kind].countNum == 0 && before.isFull[kind] && before.charges[kind] > 0) {
            texts.push_back(fullTexts[kind]);
        }
    }
    showToasts(texts);
}

}

void LevyScene::create() {
    enterView = makeView<EnterView>(view(), this);
    enter();
    if (isTreasury()) gSetting::soldierMaxNum() = static_cast<double>(gConfigure::resourceMaxLimit());
}

void LevyScene::enter() {
    // Both callbacks hold the same flag through the shared pointer, which lives on after this
    // method returns.
    const auto isShown = std::make_shared<bool>(false);
    const auto show = guard([this, isShown] {
        *isShown = true;
        enterView->load(model);
        judgeRefresh();
        if (!guideMod::isTutorialRunning()) view().insert(guideMod::loadGuide("diligence"));
    });
    // An entry that shows nothing (a lost reply, a quiet refusal, a reply without `Body`) is no refusal, but the
    // tutorial's mask would lock the player in all the same.
    const auto releaseNovice = guard([isShown] {
        if (!*isShown && guideMod::isTutorialRunning()) guideMod::cleanGuideLayer();
    });
    model->request_Enter({.onSuccess = show, .onEnd = releaseNovice});
}

void LevyScene::willHide() {
    // The frame timer has to stop before the queue is emptied, since playNextFrame takes the front
    // without checking for one. The exchange leaves the queue empty, so nothing can be collected
    // twice.
    refresh.cancel();
    oneKeyAnimation.cancel();
    for (const Frame& unplayed : std::exchange(levyAnimationFrame, {})) collect(unplayed);
}

void LevyScene::goBack() {
    guideMod::dispatchEvent("close");
    if (const auto goToOpener = params<DiligenceParams>().backToOtherScene) return goToOpener();
    convertMod::gotoScene(Scene::SCENE_THRONE, HostParams{{{"from", "viewMain"}}});
}

// ---- The charges

void LevyScene::judgeRefresh() {
    if (model->areChargesFull()) {
        refresh.cancel();
    } else if (!refresh) {
        // A running timer is left alone, because starting it anew on each call would keep putting
        // off the next recount.
        refresh = timer::every(*this, recountInterval, [this] { recount(); });
    }
}

void LevyScene::recount() {
    // The model comes first, as the tip and the view draw from it. The last step may cancel the
    // very timer that called this method.
    model->judgeTime();
    if (quickenTip) quickenTip->refreshTip();
    enterView->refresh();
    judgeRefresh();
}

void LevyScene::cycleReduce(Kind kind) {
    Levy& levy = model->levy[kind];
    levy.currentTimes = std::max(levy.currentTimes - 1, 0);
    // Until now the countdown ran to the end of the whole refill, and the board is drawn before the next recount.
    if (levy.overTime != 0) levy.countDown = levy.secondsToNextCharge(timelib::getCurrentStamp());
    // Spending from full charges is what makes a countdown necessary, so the timer may have to
    // start here.
    judgeRefresh();
}

// ---- Levying

void LevyScene::levy(Kind kind, Fn<void()> listener, Fn<void(const LevyResult&)> callBackListener) {
    // Without a charge nothing happens at all, not even the sound, while a refusal further down is
    // still heard and gets its toast.
    if (model->levy[kind].currentTimes == 0) return;
    musicMod::playMusic("common", "upgrade");
    if (const auto refusal = refusalOf(kind, situationOf(*model))) {
        func::prompt(*refusal);
        return;
    }
    const auto show = guard([this, callBackListener](std::optional<int> miracleIndex, const LevyResult& result) {
        if (miracleIndex) miracleMod::showAnimation(*miracleIndex);
        judgeRefresh();
        func::tryCall(callBackListener, result);
    });
    // This listener runs before the request goes out; the other one waits for the reply and gets
    // its result.
    func::tryCall(listener);
    model->request_Levy(kind, {.onSuccess = [kind, show](const PerKind<LevyResult>& results) {
                            // The resources are booked outside the guarded part, so that does not
                            // depend on whether the display part still runs.
                            show(collect(kind, results[kind]), results[kind]);
                        }});
}

void LevyScene::oneKeyLevy(OnFrame callBackListener, OnFirstOfKind callBackOneListener) {
    const Situation before = situationOf(*model);
    if (const auto shortage = shortageOf(before)) {
        func::prompt(*shortage);
        return;
    }
    if (const auto limits = limitsAgainstOneKey(before); !limits.empty()) return showToasts(limits);

    // Read before sending, so that the frames are valued by the yield that held when the levy was
    // asked for.
    const Count soldiersPerLevy = model->levy.soldiers.levyValue;
    model->request_Levy(Kind::all, {.onSuccess = [=, this, screen = view()](const PerKind<LevyResult>& results) {
                            const std::vector<Frame> frames = framesOf(results, soldiersPerLevy);
                            if (screen) {
                                explainSkippedKinds(results, before);
                                playOneKey(frames, callBackListener, callBackOneListener);
                            } else {
                                // The screen is gone, so the whole yield is booked at once without
                                // animation. This branch must not touch the scene's members.
                                for (const Frame& frame : frames) collect(frame);
                            }
                        }});
}

void LevyScene::playOneKey(const std::vector<Frame>& frames, OnFrame callBackListener,
                           OnFirstOfKind callBackOneListener) {
    guideMod::dispatchEvent("oneKey");
    touchLayer = uiMod::createMaskLayer(enterView.root(), {.alpha = 0.01});
    // The mask and the first event come before this check because endOneKey removes the one and
    // answers the other, even when there is nothing to play.
    if (frames.empty()) return endOneKey();
    levyAnimationFrame.assign(frames.begin(), frames.end());
    previousFrameKind.reset();
    oneKeyAnimation = timer::every(*this, frameInterval, [this, callBackListener, callBackOneListener] {
        playNextFrame(callBackListener, callBackOneListener);
    });
}

void LevyScene::playNextFrame(const OnFrame& callBackListener, const OnFirstOfKind& callBackOneListener) {
    const Frame frame = levyAnimationFrame.front();
    if (std::exchange(previousFrameKind, frame.id) != frame.id) {
        // The count is taken before the pop and so includes the current frame. With three silver
        // frames and one food frame queued, the listener hears silver with 3 and later food with
        // 1; it is called once per kind because framesOf keeps the kinds together.
        func::tryCall(callBackOneListener, frame.id,
                      static_cast<int>(std::ranges::count(levyAnimationFrame, frame.id, &Frame::id)));
    }
    // Removed before it is collected, so that a frame is never both paid here and left for
    // willHide.
    levyAnimationFrame.pop_front();
    if (frame.hasMiracle) miracleMod::showAnimation(frame.miracle.miracleStatus);
    collect(frame);
    musicMod::playMusic("common", "upgrade");
    cycleReduce(frame.id);
    func::tryCall(callBackListener, frame.id, frame.amount());
    // Ending in the same tick as the last frame keeps the timer from firing on an empty queue.
    if (levyAnimationFrame.empty()) endOneKey();
}

void LevyScene::endOneKey() {
    oneKeyAnimation.cancel();
    touchLayer.remove();
    guideMod::dispatchEvent("oneKeyDone");
}

// ---- Spending gold

void LevyScene::quicken(Kind kind, Fn<void()> callBackListener) {
    const auto confirm = [this, kind, callBackListener] {
        // The recount goes on behind the box, so a charge may have come back before the player
        // confirms. Then no gold is spent.
        if (model->levy[kind].currentTimes == 0) return payForQuicken(kind, callBackListener);
        gameUiMod::showPrompt({.style = 4, .label = {"冷却时间已过，无需加速"}});
    };
    popupMod::createCostGoldBox({.parent = enterView.root(),
                                 .sTitle = "加  速",
                                 .sContent = "加速?",
                                 .needGold = model->getCostGold(kind),
                                 .okListener = confirm});
}

void LevyScene::oneKeyQuick(Fn<void()> callBackListener) {
    if (model->getCostGold(Kind::all) <= 0) return showAllFullBox(enterView.root());
    quickenTip = showQuickenAllBox(enterView.root(), model,
                                   [this, callBackListener] { payForQuicken(Kind::all, callBackListener); });
}

void LevyScene::payForQuicken(Kind kind, Fn<void()> callBackListener) {
    // The price is worked out anew, since it may have changed while the box was open. Too little
    // gold leads to the recharge and sends no request.
    if (roleRtUtils::getGoldNum() < model->getCostGold(kind)) {
        return func::goRecharge();
    }
    model->request_Quicken(kind, {.onSuccess = guard([this, callBackListener] {
                                      judgeRefresh();
                                      func::tryCall(callBackListener);
                                  })});
}

void LevyScene::upgrade(UpgradeChoice choice, Fn<void()> callBackListener) {
    const UpgradeOrder order{.upgradeType = choice.i, .costType = choice.isPropUpgrade, .useNum = choice.useNum};
    const auto show = guard([this, kind = choice.i, callBackListener](std::optional<Count> levyValue) {
        func::tryCall(callBackListener);
        // Not every upgrade reply brings a new levy value; the resources are redrawn either way.
        if (levyValue) enterView->refreshLevyValue(kind, *levyValue);
        enterView->refreshTopResource();
    });
    model->request_upgrade(order, {.onSuccess = show});
}

}
