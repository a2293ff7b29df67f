#include "scenes/diligence/scene.hpp"

#include <algorithm>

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
constexpr Millis singleRiseTime = 1000, frameRiseTime = 500;
constexpr double toastPitch = 145;

void showToasts(const std::vector<std::string>& texts) {
    double y = screenMH();
    for (const std::string& words : texts) {
        gameUiMod::showPrompt({.style = 4, .label = {.text = words, .color = "newColor1"}, .y = y});
        y += toastPitch;
    }
}

/// Says why the server passed over a kind that had charges.
void explainSkippedKinds(const PerKind<LevyResult>& results, const Situation& before) {
    std::vector<std::string> texts;
    for (const Kind kind : levyKinds) {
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
    const auto show = guard([this] {
        enterView->load(model);
        judgeRefresh();
        if (!guideMod::isTutorialRunning()) view().insert(guideMod::loadGuide("diligence"));
    });
    // A lost reply is no refusal, but the tutorial's mask would lock the player in all the same.
    const auto releaseNovice = guard([] {
        if (guideMod::isTutorialRunning()) guideMod::cleanGuideLayer();
    });
    model->request_Enter(show, releaseNovice);
}

void LevyScene::willHide() {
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
        refresh = timer::every(*this, recountInterval, [this] { recount(); });
    }
}

void LevyScene::recount() {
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
    judgeRefresh();
}

// ---- Levying

void LevyScene::levy(Kind kind) {
    if (model->levy[kind].currentTimes == 0) return;
    musicMod::playMusic("common", "upgrade");
    if (const auto refusal = refusalOf(kind, situationOf(*model))) {
        func::prompt(*refusal);
        return;
    }
    const auto show = guard([this, kind](std::optional<int> miracleIndex, Count amount) {
        if (miracleIndex) miracleMod::showAnimation(*miracleIndex);
        judgeRefresh();
        enterView->showYield(kind, amount, singleRiseTime);
    });
    enterView->showBurst(kind, 1);
    model->request_Levy(kind, [kind, show](const PerKind<LevyResult>& results) {
        show(collect(kind, results[kind]), results[kind].levyNum);
    });
}

void LevyScene::oneKeyLevy() {
    const Situation before = situationOf(*model);
    if (const auto shortage = shortageOf(before)) {
        func::prompt(*shortage);
        return;
    }
    if (const auto limits = limitsAgainstOneKey(before); !limits.empty()) return showToasts(limits);

    const Count soldiersPerLevy = model->levy.soldiers.levyValue;
    model->request_Levy(Kind::all, [this, screen = view(), before, soldiersPerLevy](const auto& results) {
        const std::vector<Frame> frames = framesOf(results, soldiersPerLevy);
        if (screen) {
            explainSkippedKinds(results, before);
            playOneKey(frames);
        } else {
            for (const Frame& frame : frames) collect(frame);
        }
    });
}

void LevyScene::playOneKey(const std::vector<Frame>& frames) {
    guideMod::dispatchEvent("oneKey");
    touchLayer = uiMod::createMaskLayer(enterView.root(), {.alpha = 0.01});
    if (frames.empty()) return endOneKey();
    levyAnimationFrame.assign(frames.begin(), frames.end());
    previousFrameKind.reset();
    oneKeyAnimation = timer::every(*this, frameInterval, [this] { playNextFrame(); });
}

void LevyScene::playNextFrame() {
    const Frame frame = levyAnimationFrame.front();
    if (std::exchange(previousFrameKind, frame.id) != frame.id) {
        enterView->showBurst(frame.id, static_cast<int>(std::ranges::count(levyAnimationFrame, frame.id, &Frame::id)));
    }
    levyAnimationFrame.pop_front();
    if (frame.miracle) miracleMod::showAnimation(frame.miracle->miracleStatus);
    collect(frame);
    musicMod::playMusic("common", "upgrade");
    cycleReduce(frame.id);
    enterView->showYield(frame.id, frame.amount(), frameRiseTime);
    if (levyAnimationFrame.empty()) endOneKey();
}

void LevyScene::endOneKey() {
    oneKeyAnimation.cancel();
    touchLayer.remove();
    guideMod::dispatchEvent("oneKeyDone");
}

// ---- Spending gold

void LevyScene::quicken(Kind kind) {
    const auto confirm = [this, kind] {
        if (model->levy[kind].currentTimes == 0) return payForQuicken(kind);
        gameUiMod::showPrompt({.style = 4, .label = {"冷却时间已过，无需加速"}});
    };
    popupMod::createCostGoldBox({.parent = enterView.root(),
                                 .sTitle = "加  速",
                                 .sContent = "加速?",
                                 .needGold = model->getCostGold(kind),
                                 .okListener = confirm});
}

void LevyScene::oneKeyQuick() {
    if (model->getCostGold(Kind::all) <= 0) return showAllFullBox(enterView.root());
    quickenTip = showQuickenAllBox(enterView.root(), model, [this] { payForQuicken(Kind::all); });
}

void LevyScene::payForQuicken(Kind kind) {
    if (roleRtUtils::getGoldNum() < model->getCostGold(kind)) {
        return func::goRecharge();
    }
    model->request_Quicken(kind, guard([this] {
                               judgeRefresh();
                               enterView->refresh();
                           }));
}

void LevyScene::upgrade(UpgradeOrder order, Fn<void()> onSuccess) {
    model->request_upgrade(order, guard([this, order, onSuccess](std::optional<Count> levyValue) {
                               onSuccess();
                               if (levyValue) enterView->refreshLevyValue(order.upgradeType, *levyValue);
                               enterView->refreshTopResource();
                           }));
}

}
