/*
 * Shows a season's achievements as a ladder that is climbed from the bottom, and claims their
 * rewards. The constructor sets up the fixed parts, and `load` fills `contentG` with the rows, the
 * score and the one-key button. The view's own copy of `achievementData` is what rows, button and
 * red point are all drawn from, so each successful claim updates that copy first and redraws
 * afterwards. A single claim replaces one row, while the one-key claim runs `load` again. The
 * constructor hides the hall's single top view and `close` brings it back, so the view has to be
 * left through `close`.
 */
#include "scenes/annualTop/views/awardView.hpp"

#include "engine/core/text.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/layout.hpp"
#include "lib/ui/stack.hpp"
#include "scenes/annualTop/views/seasonClock.hpp"

namespace annualHall {
namespace {

constexpr double rowPitch = 210;
// An icon every 95 units, each 80 wide, leaves a gap of 15.
constexpr double iconWidth = 80, iconPitch = 95;
constexpr int mostLineIcons = 4;
constexpr double listWidth = 680;

double listTop() { return EX_T() + 260; }
// What is left between the list's top and the 220 units kept above the bottom edge for the score
// and the button. With a screen height of 1280 and both edge insets 0, the list runs from 260 to
// 1060 and is 800 high.
double listHeight() { return screenH() - EX_B() - 220 - listTop(); }

}

AwardView::AwardView(Group parent, Delegate<Action> delegate, AchievementData data, Json shownYear, int season)
    : ActivityView(parent, delegate),
      achievementData(std::move(data)),
      year(std::move(shownYear)),
      seasonIndex(season) {
    callAction(&Action::setSingleTopViewVisible, false);
    uiMod::createMaskLayer(root, {.alpha = 0.01});
    imgMod::newImage(root, text::cat("assets/unpack/bg/annual_season", seasonIndex, "_bg.jpg"))
        .at(screenMW(), screenMH());
    imgMod::newImage(root, "assets/scene/annual/season_reward_title.png").at(screenMW(), EX_T() + 110);
    addSeasonClock(root, achievementData.endStamp).at(screenMW(), EX_T() + 200);
    // Everything `load` rebuilds goes in this group; the background, title, clock and close button
    // stay outside it and survive a reload. It is made before the close button, which therefore
    // lies above the content.
    contentG = display::newGroup(root);
    myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_close20.png", .onRelease = [this] { close(); }})
        .at(screenW() - 50, EX_T() + 50);
    load();
}

void AwardView::load() {
    contentG.removeChildren();
    const auto& list = achievementData.achievement.list;
    const int count = static_cast<int>(list.size());
    const Ref<ScrollView> scroll = makeView<ScrollView>(contentG, ScrollView::Options{.x = screenMW(),
                                                                                      .top = listTop(),
                                                                                      .width = listWidth,
                                                                                      .height = listHeight(),
                                                                                      .horizontalScrollDisabled = true,
                                                                                      .friction = 0.9});
    const double contentHeight = rowPitch * count;
    // The last entry stands at the top, the first at the bottom; the rows are made as they come near the window.
    ui::stackInReach(scroll, {.totalMember = count,
                              .createItem =
                                  [this, scroll, count](int fromTop) {
                                      // Turns a place counted from the top into an entry's 1-based
                                      // index: of 10 entries, place 1 gives entry 10 and place 10
                                      // gives entry 1.
                                      return Object(addEntryRow(scroll->getView(), count + 1 - fromTop, 0));
                                  },
                              .pitch = rowPitch,
                              .isScrollHeightSet = false});
    // Set by hand from the full count, since the stack is told not to do it and the rows are not
    // all made yet.
    scroll->setScrollHeight(contentHeight);
    // The list opens at the first claimable entry, else at the last claimed one, else at entry 1
    // at the bottom.
    int target = 1;
    const auto firstWith = [&list](int state) {
        for (int index = 1; index <= std::ssize(list); ++index)
            if (list[index - 1].state == state) return index;
        // Indexes count from 1, which leaves 0 free to mean that no entry has this state.
        return 0;
    };
    const auto lastWith = [&list](int state) {
        for (int index = std::ssize(list); index >= 1; --index)
            if (list[index - 1].state == state) return index;
        return 0;
    };
    if (const int claimable = firstWith(AchievementEntry::claimable)) {
        target = claimable;
    } else if (const int claimed = lastWith(AchievementEntry::claimed)) {
        target = claimed;
    }
    // Puts the target's row at the lower edge of the window. With 10 entries, a window of 800 and
    // target 3, the offset is 2100 - 800 - 420 = 880; the window then ends at 1680, just where the
    // row of entry 3 ends. Near the top the result would turn negative, as for target 9 with -380,
    // and is held at 0; a list shorter than the window gives 0 as well.
    const double offset = std::max(0.0, contentHeight - listHeight() - rowPitch * (target - 1));
    scroll->scrollToPosition({.y = -offset, .time = 0});

    const double bottom = screenH() - EX_B() - 150;
    uiMod::richText(contentG,
                    {{.content = "赛季霸榜值："},
                     {.content = text::cat(achievementData.achievement.currentProgress), .color = "newColor7"}},
                    {.size = 24})
        .at(screenMW(), bottom - 40);
    // The button belongs to `contentG`, so each `load` makes a new one and the member has to be
    // set again before `refreshOneKey` uses it.
    oneKeyButton =
        myWidget::newButton(contentG, {.normal = 17, .label = {"一键领取奖励"}, .width = 240, .onRelease = [this] {
                                           callAction(&Action::getAchievementOneKey, year, seasonIndex,
                                                      guard([this](const Achievement& achievement) {
                                                          // Stored before `load`, which draws rows, score and
                                                          // scroll position from it.
                                                          achievementData.achievement = achievement;
                                                          load();
                                                      }));
                                       }});
    oneKeyButton.at(screenMW(), bottom + 40);
    refreshOneKey();
}

Group AwardView::addEntryRow(Group list, int index, double y) {
    const Group row = display::newGroup(list).at(0, y);
    const AchievementEntry& entry = achievementData.achievement.list[index - 1];
    // Progress alone decides the look of the node, its text and the line; the entry's `state`
    // decides the box, the ticks and the claim button.
    const bool isReached = achievementData.achievement.currentProgress >= entry.maxProgress;
    const double nodeX = 80, nodeY = 60;
    // The line leads down to the entry before this one, which entry 1 does not have. It starts at
    // 112 and is 130 long, so it ends at 242, short of the next node at 210 + 60 = 270. The dots
    // of an unreached entry stand at 130, 160, 190 and 220.
    if (index > 1) {
        if (isReached) {
            display::newRect(row, 8, rowPitch - 80)
                .setFillColor(Color::rgb(0xe8b54a))
                .anchor(0.5, 0)
                .at(nodeX, nodeY + 52);
        } else {
            for (int dot = 0; dot < 4; ++dot)
                display::newCircle(row, 4).setFillColor(Color::rgb(0x9a8a78)).at(nodeX, nodeY + 70 + dot * 30);
        }
    }
    imgMod::newImage(row, isReached ? "assets/unpack/other_new/design_7.png" : "assets/unpack/other_new/design_6.png")
        .at(nodeX, nodeY);
    uiMod::newText(row, {text::cat("霸榜：", entry.maxProgress), 20, isReached ? "newColor2" : "newColor1"})
        .at(nodeX, nodeY + 34);
    const bool isClaimable = entry.state == AchievementEntry::claimable;
    imgMod::newImageRect(
        row, isClaimable ? "assets/unpack/box_new/info_box11.png" : "assets/unpack/box_new/info_box10.png", 520, 150)
        .anchor(0, 0.5)
        .at(150, nodeY + 20);
    // One line in the box; more than it holds beside the button scroll across in their place.
    Fn<void(const Widget<headMod::AwardItem>& icon, int index)> tick;
    if (entry.state == AchievementEntry::claimed) {
        tick = [](const Widget<headMod::AwardItem>& icon, int) {
            imgMod::newImage(icon, "assets/unpack/other_new/new_union_battle_check.png").at(20, 20);
        };
    }
    // The grid is asked for at least one column, even when an entry has no rewards.
    headMod::newAwardGrid(row, entry.rewards,
                          {.item = {.width = iconWidth},
                           .numOfLine = std::max<int>(1, static_cast<int>(entry.rewards.size())),
                           .gap = iconPitch - iconWidth,
                           .dress = tick,
                           .mostColumns = mostLineIcons})
        .setAnchorChildren(false)
        .at(210, nodeY + 20);
    if (isClaimable) {
        myWidget::newButton(
            row, {.defaultFile = "assets/unpack/button/btn_get.png",
                  .onRelease =
                      [this, index, row, y] {
                          const Count maxProgress = achievementData.achievement.list[index - 1].maxProgress;
                          callAction(&Action::getAchievement, year, seasonIndex, maxProgress,
                                     guard([this, index, row, y] {
                                         // The state must change before the row is made again: the
                                         // new row then gets ticks on its icons and no claim
                                         // button, and `refreshOneKey` counts one claimable entry
                                         // less.
                                         achievementData.achievement.list[index - 1].state = AchievementEntry::claimed;
                                         // The parent is read while the row is still in it, as the
                                         // new row needs the same list.
                                         const Group list = row.parent();
                                         row.remove();
                                         addEntryRow(list, index, y);
                                         refreshOneKey();
                                     }));
                      }})
            .at(560, nodeY + 20);
    }
    return row;
}

bool AwardView::hasClaimable() const {
    for (const AchievementEntry& entry : achievementData.achievement.list)
        if (entry.state == AchievementEntry::claimable) return true;
    return false;
}

void AwardView::refreshOneKey() {
    const bool isGray = !hasClaimable();
    // Look and function change together: the button is gray and disabled exactly when no entry is
    // claimable.
    func::setGray(oneKeyButton, isGray);
    oneKeyButton->setEnabled(!isGray);
}

void AwardView::close() {
    // The season's reward red point stays lit if something is still claimable. The answer comes
    // from the local copy, which already includes the claims made in this view.
    callAction(&Action::setRedPoint, RedPointQuery{.year = year, .seasonIndex = seasonIndex, .key = "rewardRedPoint"},
               hasClaimable());
    callAction(&Action::setSingleTopViewVisible, true);
    root.remove();
}

}
