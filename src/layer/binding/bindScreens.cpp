// The two screens that hold the forms: the official one, and the overseas one with a reward under each.
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "layer/binding/bindingGiftLayer.hpp"
#include "layer/binding/forms.hpp"
#include "layer/model.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/stack.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/recharge.hpp"

namespace bindingGiftLayer {
namespace {

using gConfigure::AccountAward;
using gConfigure::awardPackageState;
using layerModel::AccountReward;
using enum AccountAward;

constexpr auto backdrop = "assets/unpack/bg/player_info_bg.jpg";
constexpr double sectionHeight = 460, bodyBelowTitle = 100;
constexpr double rewardListHeight = 320, rewardPitch = 140;
constexpr int rewardsInRow = 4, rewardsInSight = 8;

/// The first or the second of a page's two sections. Gives the group for its body.
Group addSection(Group page, const Rect& area, int position, const std::string& title) {
    // Section 1 starts at the top of the area and section 2 starts 460 below it. A body lies 60 +
    // 100 = 160 below its section's start, so at 160 and 620.
    const double top = area.top() + (position - 1) * sectionHeight;
    if (position > 1) imgMod::newImageRect(page, "assets/unpack/box/box_line.png", area.width, 6).at(screenMW(), top);
    gameUiMod::createTitleWithBox(page, {.label = {title}, .width = 300}).at(screenMW(), top + 60);
    return display::newGroup(page).at(screenMW(), top + 60 + bodyBelowTitle);
}

/// Puts what has been done in the place of its form, if the screen is still open.
void replaceForm(Group body, Group (*createDisplay)(Group parent)) {
    if (!body) return;
    // Only the children go; the body keeps its position, so the new display lands where the form
    // was.
    body.removeChildren();
    createDisplay(body);
}

// Shows the registered data if the step is done already, and otherwise the form. The path is form,
// `send`, request, `onRegistered`; a failed check in the form never gets as far as `send`.
void fillRealNameSection(Group body, RealNameForm form, const FormHost& host, Fn<void()> onDone) {
    if (awardPackageState().realNameAward != notDone) return replaceForm(body, createRegisteredDisplay);
    // Holds the body and the listener by value and no view, so the success is recorded even when
    // the screen has been closed meanwhile.
    const auto onRegistered = [body, onDone](const Json&) {
        func::prompt("实名信息提交成功！");
        // Must come before `onDone`, since `offerCombinedGiftWhenBothAreDone` reads this state.
        awardPackageState().realNameAward = claimable;
        replaceForm(body, createRegisteredDisplay);
        onDone();
    };
    // The credentials are read when the request is sent, not when the form is built.
    const auto send = [onRegistered](accountModel::IdentityRequest request) {
        request.account = credentials().account;
        request.password = credentials().password;
        request.funcCallBack = onRegistered;
        accountModel::requestIdentity(request);
    };
    createRealNameForm(body, {form, host, send});
}

// Works like the real-name section, with its own award state and display. The form fills in the
// credentials itself, so only the success is handled here.
void fillBindingSection(Group body, bool isMailOnly, const FormHost& host, Fn<void()> onDone) {
    if (awardPackageState().bindingAward != notDone) return replaceForm(body, createBoundDisplay);
    const auto onBound = [body, onDone] {
        func::prompt("绑定成功！");
        // Set before `onDone` for the same reason as in the real-name section: the listener may
        // look at both states.
        awardPackageState().bindingAward = claimable;
        replaceForm(body, createBoundDisplay);
        onDone();
    };
    createBindForm(body, {isMailOnly, host, onBound});
}

// Runs after either step succeeds, so the step that comes last opens the gift. A step counts once
// it has left `notDone`: binding `claimed` and real name `claimable` is enough, while binding
// `claimable` and real name `notDone` changes nothing.
void offerCombinedGiftWhenBothAreDone() {
    auto& states = awardPackageState();
    if (states.bindingAward != notDone && states.realNameAward != notDone) states.newBindAward = claimable;
}

// The listener runs before the screen is removed, while everything under the screen still exists.
// Both values are copied, because the closure outlives this call.
Fn<void()> closer(Group screen, Fn<void()> closeListener) {
    return [=] {
        func::tryCall(closeListener);
        screen.remove();
    };
}

/// A reward's icons, above its claim button or its stamp.
class RewardSection : public View {
public:
    // The three states give three looks: a grey button for `notDone`, a live one for `claimable`,
    // and the claimed stamp for `claimed`. The control sits at 320 + 10 = 330, just below the
    // list.
    RewardSection(Group parent, AccountReward type, AccountAward state, const Awards& gift, Fn<void()> onClaimed)
        : View(parent), type(type), onClaimed(std::move(onClaimed)) {
        addList(gift);
        const double y = rewardListHeight + 10;
        claimControl = gameUiMod::newClaimButton(
            root, {0, y},
            {.normal = 17, .label = {"领  取"}, .isGray = state == notDone, .onRelease = [this] { claim(); }},
            state == claimed);
    }

    // Lets an open page follow a step that has just succeeded, without building the section again.
    void offer() const { claimControl.button->setIsGray(false); }

private:
    void addList(const Awards& gift) const {
        // Four columns of 140 make a width of 560. Eight rewards fill two rows, 280 of the 320
        // units in height, so scrolling is turned on from the ninth.
        const double width = rewardsInRow * rewardPitch;
        const auto list =
            makeView<ScrollView>(root, ScrollView::Options{.top = -bodyBelowTitle / 2,
                                                           .width = width,
                                                           .height = rewardListHeight,
                                                           .bottomPadding = 10,
                                                           .horizontalScrollDisabled = true,
                                                           .verticalScrollDisabled = gift.size() <= rewardsInSight});
        // The rows are made as they come near the window.
        ui::gridInReach(list, {.totalMember = static_cast<int>(gift.size()),
                               .createCell =
                                   [gift](Group row, int index) {
                                       // `index` counts from 1, hence the subtraction. The cells
                                       // are made later, as the list scrolls, so the lambda holds
                                       // its own copy of the gift.
                                       return Object(headMod::newAwardItem(
                                           row, {.award = gift[index - 1], .width = 116, .hideSprite = true}));
                                   },
                               .grid = {rewardsInRow, rewardPitch / 2, rewardPitch / 2, rewardPitch, rewardPitch}});
    }

    // The stamp appears and the tab's mark goes only when the congratulation is dismissed, not
    // when the reply arrives. The reply and the dismissal are guarded separately, as the section
    // may go away before either.
    void claim() const {
        const auto onDismissed = guard([this] {
            claimControl.showClaimed(true);
            onClaimed();
        });
        layerModel::actionGetReward(
            type, guard([onDismissed](const Awards& awards) {
                gameUiMod::createCongratulationView({.tAward = awards, .maskListener = onDismissed});
            }));
    }

    AccountReward type;
    Fn<void()> onClaimed;
    gameUiMod::ClaimButton claimControl;
};

// The binding tab is always there, and the real-name tab depends on a switch. Each page has the
// form on top and its reward below, and success in the form enables the reward's button.
class OverseasBindView : public View {
public:
    OverseasBindView(Group parent, const OverseasBindOptions& options) : View(parent) {
        // The order of the captions must match `bindingTab` = 1 and `realNameTab` = 2.
        std::vector<std::string> captions = {"绑定账号"};
        if (logicMod::isKgOn("certificationOpen")) captions.push_back("实名有礼");
        const auto panel =
            tabPanel::createTabPanelNew(root, {.board = {.sTitle = "绑定有礼",
                                                         .bgPath = backdrop,
                                                         .isBlackRoundRect = true,
                                                         .closeListener = closer(root, options.closeListener)},
                                               .tabCfg = captions});
        area = panel->area;
        // The functions that fill the pages use `area` and `tabs`, so both are set before any page
        // is shown.
        tabs = panel->tabPanelGroup;

        tabs->addCreateFunc(bindingTab, [this](Group page) { fillBindingTab(page); });
        tabs->setRoundNum(bindingTab, awardPackageState().bindingAward == claimable);
        const bool hasRealNameTab = captions.size() >= realNameTab;
        if (hasRealNameTab) {
            tabs->addCreateFunc(realNameTab, [this](Group page) { fillRealNameTab(page); });
            tabs->setRoundNum(realNameTab, awardPackageState().realNameAward == claimable);
        }
        // Comes last, once the fill functions are registered. If tab 2 is asked for while the
        // switch is off, there is one caption and tab 1 opens instead.
        tabs->showTabContent(hasRealNameTab && options.showTabIndex == realNameTab ? realNameTab : bindingTab);
    }

private:
    static constexpr int bindingTab = 1, realNameTab = 2;

    // The reward is made before the form, although it lies below it, because the form's callback
    // needs a reference to it.
    void fillBindingTab(Group page) const {
        const auto reward = makeView<RewardSection>(addSection(page, area, 2, "绑定奖励"), AccountReward::binding,
                                                    awardPackageState().bindingAward,
                                                    gConfigure::salesPackage().newBindingGift, markClearer(bindingTab));
        fillBindingSection(addSection(page, area, 1, "绑定账号"), true, {root}, [reward] {
            // Here binding alone opens the combined gift, unlike on the official screen, which
            // waits for both steps. It is set ahead of the test so that it holds even if the page
            // has gone by the time of the reply.
            awardPackageState().newBindAward = claimable;
            if (reward) reward->offer();
        });
    }

    // Registration enables its own reward only and leaves the combined gift as it is.
    void fillRealNameTab(Group page) const {
        const auto reward = makeView<RewardSection>(
            addSection(page, area, 2, "实名奖励"), AccountReward::realName, awardPackageState().realNameAward,
            gConfigure::salesPackage().newRealNameGift, markClearer(realNameTab));
        fillRealNameSection(addSection(page, area, 1, "实名认证"), RealNameForm::overseas, {root}, [reward] {
            if (reward) reward->offer();
        });
    }

    // Holds a plain `this`: the closure is called by a `RewardSection`, which lies inside this
    // view and calls it behind its own guard.
    Fn<void()> markClearer(int tab) const {
        return [this, tab] { tabs->setRoundNum(tab, false); };
    }

    Rect area;
    Widget<tabPanel::TabMenu> tabs;
};

}

Group createNewBindView(Group parent, Fn<void()> closeListener) {
    const Group screen = display::newGroup(parent);
    // The board stands still while its fields are edited: a desktop's keyboard covers none of them.
    uiMod::createMaskLayer(screen, {.alpha = 1});
    const auto board = gameUiMod::createNewBoardBgNew(screen, {.sTitle = "绑  定",
                                                               .bgPath = backdrop,
                                                               .isBlackRoundRect = true,
                                                               .closeListener = closer(screen, closeListener)});
    // Both sections get the same listener, so the order in which the player completes them doesn't
    // matter.
    fillRealNameSection(addSection(board->content, board->area, 1, "实名认证"), RealNameForm::official, {screen},
                        offerCombinedGiftWhenBothAreDone);
    fillBindingSection(addSection(board->content, board->area, 2, "绑定账号"), false, {screen},
                       offerCombinedGiftWhenBothAreDone);
    return screen;
}

Group createOverSeasBindView(Group parent, const OverseasBindOptions& options) {
    return makeView<OverseasBindView>(parent, options).root();
}

}
