/*
 * Shows the event's rewards in two tabs: the rank reward with its brackets, and a scrolling list
 * of achievements with a claim button each. A claim goes out through the delegate, and its
 * callback then changes the view's own copy of the state and the button, without asking for the
 * record again. Closing hides the view at once but leaves its removal to the record's
 * `closeListener`.
 */
#include "scenes/catastrophe/main/rewardView.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "scenes/catastrophe/main/rankView.hpp"

namespace catastrophe {
namespace {

constexpr double itemWidth = 680, itemHeight = 217;

}

RewardView::RewardView(Group parent, Delegate<RewardAction> delegate, RewardRecord given)
    : ActivityView(parent, delegate), record(std::move(given)) {
    // These two are working copies that the claims change; `record` keeps the values of the reply.
    rewardState = record.rewardState;
    achievementList = record.achievementList;
    gView = tabPanel::createTabPanelNew(root, {.board = {.style = 2,
                                                         .sTitle = "活动奖励",
                                                         .isBlackRect = true,
                                                         .isNotSecondBottom = true,
                                                         .closeListener = [this] { close(); }},
                                               .tabCfg = {"个人奖励", "成就奖励"},
                                               .tabRowHeight = 76});
    gView->tabPanelGroup->addCreateFunc(1, [this](Group page) { addPersonalTab(page); });
    gView->tabPanelGroup->addCreateFunc(2, [this](Group page) { addAchievementTab(page); });
    // Comes after `gView` is assigned and the builders are registered, since the builder of the
    // first tab reads `gView->area`.
    gView->tabPanelGroup->showTabContent(1);
}

void RewardView::addPersonalTab(Group page) {
    const Rect area = gView->area;
    // Taken in the page's coordinates, so that its bottom can be compared with the other heights
    // on the page.
    const Rect header = addRankHeader(page, area.top() + 55, record.myRank, record.myScore).boundsInParent();
    double bracketsTop = EX_T() + 300;
    if (rewardState == -1) {
        // Under the header, the brackets giving way where the gap is too narrow for the line.
        const Text notYet = uiMod::newText(page, {"尚未开始领奖", 24, "newColor11"});
        notYet.anchor(0.5, 0).at(screenMW(), header.bottom() + 6);
        bracketsTop = std::max(bracketsTop, notYet.boundsInParent().bottom() + 8);
    }
    gameUiMod::createRankRewardView(page,
                                    {.area = Rect::fromEdges(30, bracketsTop, screenW() - 30, screenH() - EX_B() - 100),
                                     .rankList =
                                         [this] {
                                             // The brackets are built once, in place, with their
                                             // ranks narrowed to the `int` that the widget takes.
                                             std::vector<gameUiMod::RankReward> brackets;
                                             for (const auto& bracket : record.personList)
                                                 brackets.push_back({.firstRank = static_cast<int>(bracket.firstRank),
                                                                     .lastRank = static_cast<int>(bracket.lastRank),
                                                                     .award = bracket.award});
                                             return brackets;
                                         }(),
                                     .lineNum = 5,
                                     .awardItemWidth = 90});
    // The brackets end 100 above the bottom inset, which leaves the button's centre in the middle
    // of that strip.
    const Point place{screenMW(), screenH() - EX_B() - 50};
    // A positive state shows the reward as claimed from the start; a claim made here sets it to 1.
    const auto claim = gameUiMod::newClaimButton(page, place, {.normal = 17, .label = {"领取奖励"}}, rewardState > 0);
    // The button is grey before claiming has begun, and for a player without a rank, whatever the
    // state.
    claim.button->setIsGray(rewardState == -1 || record.myRank <= 0);
    claim.button->setOnRelease([this, claim] {
        callAction(&RewardAction::getReward, guard([this, claim] {
            rewardState = 1;
            claim.showClaimed();
        }));
    });
}

void RewardView::addAchievementTab(Group page) {
    const double top = EX_T() + 205;
    // The window is 20 wider than an entry, and each entry starts at 10, so both sides keep a
    // margin of 10. A pitch of 227 leaves a gap of 10 between entries 217 high.
    const Ref<ScrollView> list = makeView<ScrollView>(page, ScrollView::Options{.x = screenMW(),
                                                                                .top = top,
                                                                                .width = itemWidth + 20,
                                                                                .height = screenH() - EX_B() - top - 20,
                                                                                .horizontalScrollDisabled = true});
    // The entries are made as they come near the window.
    ui::stackInReach(list, {.totalMember = static_cast<int>(achievementList.size()),
                            .createItem =
                                [this, list](int index) {
                                    // The stack counts from 1, the achievement list from 0.
                                    return Object(addAchievement(list->getView(), static_cast<std::size_t>(index - 1)));
                                },
                            .pitch = itemHeight + 10,
                            .x = 10});
}

// Every position inside the entry is measured from its upper left corner, because the box is
// anchored there.
Group RewardView::addAchievement(Group content, std::size_t index) {
    const RewardRecord::Achievement& entry = achievementList[index];
    const Group item = display::newGroup(content);
    ui::newSprite9Image({.group = item,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = itemWidth,
                         .height = itemHeight,
                         .anchorX = 0,
                         .anchorY = 0});
    uiMod::createFadeBox(item, {.normal = 40, .width = 628, .height = 47, .alpha = 0.5}).at(itemWidth / 2, 35);
    // Decides the colour of the count alone; the button follows `entry.state`.
    const bool isDone = entry.progress >= entry.maxProgress;
    const Rich title = {{.content = entry.title, .color = "newColor2"},
                        {.content = text::cat("(", entry.progress, "/", entry.maxProgress, ")"),
                         .color = isDone ? "newColor7" : "newColor11"}};
    uiMod::richText(item, title, {.size = 28}).anchor(0, 0.5).at(40, 35);
    const Ref<ScrollView> strip = makeView<ScrollView>(
        item, ScrollView::Options{.left = 30, .top = 90, .width = 462, .height = 90, .verticalScrollDisabled = true});
    // The awards are made as they come near the window.
    ui::stackInReach(strip,
                     {.totalMember = static_cast<int>(entry.rewards.size()),
                      .createItem =
                          [strip, rewards = entry.rewards](int index) {
                              // The awards are held by value, since the strip makes items after
                              // this method has returned. Centres start at 44, half an award, and
                              // go on by 108, so the first award begins at the strip's left edge
                              // and the second is centred on 152.
                              return Object(headMod::newAwardItem(
                                  strip->getView(), {.award = rewards[index - 1], .width = 88, .hideSprite = true}));
                          },
                      .pitch = 88 + 20,
                      .start = 44,
                      .x = 45,
                      .isHorizontal = true});
    const Point place{itemWidth - 100, 135};
    // Here -1 means claimed and 0 not yet claimable, unlike `rewardState`, where -1 means that
    // claiming has not begun.
    const auto claim =
        gameUiMod::newClaimButton(item, place, {.normal = 17, .label = {"领  取"}, .width = 150}, entry.state == -1);
    claim.button->setIsGray(entry.state == 0);
    // Copied, so that the listener does not hold a reference into the list.
    const int id = entry.id;
    claim.button->setOnRelease([this, id, claim] {
        callAction(&RewardAction::getAchievementReward, id, guard([this, id, claim] {
            // The list is changed as well as the button, so that an entry made from it later shows
            // the claim too.
            for (auto& achievement : achievementList)
                if (achievement.id == id) achievement.state = -1;
            claim.showClaimed();
        }));
    });
    return item;
}

void RewardView::close() {
    root.setVisible(false);
    // The remover holds the group and not the view, so it can run whenever the listener gets to
    // it.
    const Group panel = root;
    func::tryCall(record.closeListener, [panel] { panel.remove(); });
}

}
