/*
 * Runs the flows of the screen: entering, breaking and buying eggs, and exchanging words for
 * prizes. The views report taps through the action interface, the scene asks the model, and the
 * answers come back to the views as listeners. The model has already booked items and limits when
 * a listener runs, so the listeners only show results and refresh. Views may vanish while an
 * animation or request is under way, so the callbacks are wrapped in guards. Most failed requests
 * lead back to the welfare scene.
 */
#include "scenes/collectWord/scene.hpp"

#include <algorithm>

#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/func/prompt.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/collectWord.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/collectWord/view.hpp"

namespace collectWord {

void WordScene::create() {
    // The id goes into every command, and the answer is shown in the main view, so both must be in
    // place before entering.
    model->activityId = params<CollectWordParams>().id;
    mainView = makeView<MainView>(view(), this);
    component = makeView<Component>(view());
    enter();
    musicMod::playMusic("collectWord", "bgm");
}

void WordScene::destroy() {
    if (mainView) mainView->destroy();
}

void WordScene::goBack() {
    musicMod::stopMusic(true);
    convertMod::gotoScene(Scene::SCENE_WELFARE);
}

void WordScene::enter() { model->request_enter(refill()); }

void WordScene::loopEnter() { model->request_loopEnter(refill(), giveUp("数据同步中!")); }

// Shared by the first entry and the repeated one: success rebuilds the view from the new data,
// failure leaves the scene.
Outcome<EnterData> WordScene::refill() {
    const auto reload = [this](const EnterData& data) {
        // A reload may come while the hammer plays, so its mask is cleared along with the old
        // content.
        maskLayer.remove();
        mainView->reload(data);
    };
    return {guard(reload), leave()};
}

void WordScene::openEgg(bool isUseOneKey, Ref<EggBox> target) {
    const Count owned = propMod::getPropNumber(model->enterData.egg.smallType).value_or(0);
    if (!target || !mainView->wordG) return;
    // Without an egg the tap turns into an offer to buy.
    if (owned <= 0) return buyEgg(target);
    // An earlier mask is removed before the member is overwritten, since its handle would be lost.
    maskLayer.remove();
    maskLayer = uiMod::createMaskLayer(view(), {.alpha = 0.01});
    // The request waits for the hammer's callback. With 12 eggs owned, one-key breaks 12 and a
    // plain tap breaks 1; the number is the one read at the tap.
    mainView->animation.showHammerEffect(
        maskLayer, ::guard(target, [=, this] { breakEggs(isUseOneKey ? owned : 1, isUseOneKey, target); }));
}

void WordScene::breakEggs(Count num, bool isUseOneKey, Ref<EggBox> target) {
    // The burst hides the egg before the server answers; showing the winnings brings it back.
    target->openEggEffect();
    const auto onOpened = [=, this](const Awards& won) {
        showWonItems(won, isUseOneKey, target);
        target->refreshEggNum();
        mainView->refreshFormulas();
    };
    // The listener uses the target without checking it and relies on the guard for that.
    model->request_openEgg(num, {::guard(target, onOpened), leave()});
}

void WordScene::showWonItems(const Awards& won, bool isUseOneKey, Ref<EggBox> target) const {
    const Ref<WordList> words = mainView->wordG;
    if (!words) return;
    const auto showNextEgg = ::guard(target, [target] { target->isShowEggBtn(true); });
    // One-key winnings appear together in a pop-up, and the word list and next egg wait until it
    // is closed.
    if (isUseOneKey) {
        const auto onClosed = ::guard(words, [words, showNextEgg] {
            words->refreshWordList();
            showNextEgg();
        });
        gameUiMod::createCongratulationView({.parent = view(), .tAward = won, .maskListener = onClosed});
    } else if (won.empty() || !showGetWordItemEffect(view(), won[0], words->getEffectList(), showNextEgg)) {
        // With nothing won, or no flight effect for the item, no callback will come, so the list
        // and the egg are brought up to date at once.
        words->refreshWordList();
        showNextEgg();
    }
}

void WordScene::buyEgg(Ref<EggBox> target) {
    // The pop-up of bought eggs appears even if the egg box is gone; only the count needs the box.
    const auto onBought = guard([this, target](const Awards& eggs) {
        gameUiMod::createCongratulationView({.parent = view(), .tAward = eggs});
        if (target) target->refreshEggNum();
    });
    component->createBuyPop(model->enterData.egg, model->enterData.eggPrice,
                            [this, onBought](Count count) { model->request_buyEgg(count, {onBought}); });
}

void WordScene::showComposePop(const Formula& formula, Ref<FormulaRow> target) {
    Count possible = Model::getComposeNum(formula.needItems);
    // Unlimited is -1 and must not enter the minimum. Items for 5 with an allowance of 2 give 2,
    // and an allowance of 0 ends in the prompt below.
    if (formula.personalLimit > unlimited) possible = std::min(possible, formula.personalLimit);

    if (possible < 1) {
        func::prompt("道具不足!");
    } else if (possible > 1 && formula.areaLimit.cur == unlimited) {
        // Choosing an amount is offered only when the stock is marked unlimited. The lambda holds
        // a copy of the recipe, so the choice can be made after the caller's reference has ended.
        component->createComposePop(formula.aimsItem, possible,
                                    [=, this](Count count) { exchange(formula, count, target); });
    } else {
        // Reached when just one is possible, or when the stock is limited or not given.
        exchange(formula, 1, target);
    }
}

void WordScene::exchange(const Formula& formula, Count count, Ref<FormulaRow> target) {
    const auto onResult = ::guard(target, [this, id = formula.id, target](const Synthesis& result) {
        if (!result.state) return;
        // The loop takes over asking, and the call after it still refreshes the limits and rows
        // with what this first answer brought.
        if (result.state == SynthesisState::computing) loop_exchange(id, 1, target);
        showSynthesis(result, target);
    });
    // Nothing is sent until the tip calls its listener. The id is copied, as the recipe reference
    // may no longer be valid then.
    component->showComposeTip(formula.aimsItem, [this, id = formula.id, count, onResult] {
        model->request_exchange(id, count, {onResult, leave()});
    });
}

void WordScene::loop_exchange(const std::string& id, Count count, Ref<FormulaRow> target) {
    const auto onResult = ::guard(target, [this, target](const Synthesis& result) { showSynthesis(result, target); });
    model->loopRequest_exchange(id, count, {onResult, leave()}, giveUp("当前正在计算!"));
}

void WordScene::showSynthesis(const Synthesis& result, Ref<FormulaRow> target) const {
    // A computing result matches neither branch and only refreshes.
    if (result.state == SynthesisState::made) {
        if (!result.aimsItem.empty())
            gameUiMod::createCongratulationView({.parent = view(), .tAward = result.aimsItem});
        mainView->wordG->refreshWordList();
    } else if (result.state == SynthesisState::soldOut) {
        func::prompt("已抢光!");
    }
    // The row reads the recipe it shares with the model, so the new limits show without being
    // passed along.
    target->showLimits();
    mainView->refreshFormulas();
}

Fn<void()> WordScene::giveUp(const std::string& why) {
    return guard([this, why] {
        // Confirming and closing both leave, so the player cannot stay on a screen whose data
        // never arrived.
        popupMod::createPromptBox({.parent = view(),
                                   .label = {"提示"},
                                   .container = {.text = why},
                                   .buttonType = popupMod::Buttons::confirm,
                                   .okListener = leave(),
                                   .closeListener = leave()});
    });
}

Fn<void()> WordScene::leave() {
    return guard([this] { goBack(); });
}

}
