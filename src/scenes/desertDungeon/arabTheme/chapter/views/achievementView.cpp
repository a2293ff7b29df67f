/*
 * Draws one box per achievement level in a scrolling list on a board, and sends the claim of a
 * level's rewards to the scene. The constructor only builds the board; load then stores the id and
 * the player's chapter, which addLevel reads while the list draws its rows. heightOf serves the
 * list, the boxes and the scroll sum alike, so the three agree on where a level stands. A claimed
 * box is updated in place through the listener handed over with the claim, without another load.
 */
#include "scenes/desertDungeon/arabTheme/chapter/views/achievementView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"

namespace desertDungeon::arabChapter {
namespace {

// awardRow and awardGap are distances from one icon's start to the next, so the grid is given what
// is left after the 90 of the icon: 105 - 90 = 15 across and 110 - 90 = 20 down.
constexpr double boxWidth = 690, titleHeight = 60, awardRow = 110, awardIcon = 90, awardGap = 105;
constexpr int awardsInRow = 4;
constexpr double listGap = 15;

}

AchievementView::AchievementView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    gView = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .sTitle = "成就奖励", .alpha = 0.6, .closeListener = [this] { root.remove(); }});
}

// Rounds the rewards up to full rows of four: 5 rewards give (5 + 3) / 4 = 2 rows and 60 + 2 * 110
// + 20 = 300. A level without rewards still gets one row, 190, which leaves room for the claim
// button.
double AchievementView::heightOf(const AchievementLevel& level) {
    const int rows = std::max<int>(1, (static_cast<int>(level.rewards.size()) + awardsInRow - 1) / awardsInRow);
    return titleHeight + rows * awardRow + 20;
}

Object AchievementView::addLevel(const AchievementLevel& level) {
    const double height = heightOf(level);
    const Group box = display::newGroup();
    uiMod::createRegularNinePatchImage(
        box, {.imgPath = "assets/unpack/box_new/box_bg_3.png", .width = boxWidth, .height = height})
        .anchor(0.5, 0)
        .at(screenMW(), 0);
    const bool isReached = curChapterId >= level.needValue;
    uiMod::richText(box, {{.content = level.title, .size = 24, .color = "newColor1"},
                          {.content = text::cat("(", curChapterId, "/", level.needValue, ")"),
                           .size = 24,
                           .color = isReached ? "newColor7" : "newColor11"}})
        .anchor(0, 0.5)
        .at(screenMW() - boxWidth / 2 + 30, titleHeight / 2 + 6);
    headMod::newAwardGrid(box, level.rewards,
                          {.item = {.width = awardIcon},
                           .numOfLine = awardsInRow,
                           .gap = awardGap - awardIcon,
                           .rowGap = awardRow - awardIcon})
        .setAnchorChildren(false)
        .at(screenMW() - boxWidth / 2 + 80, titleHeight + awardRow / 2);
    // Level with the first row of rewards, however many rows follow.
    const Point corner{screenMW() + boxWidth / 2 - 110, titleHeight + awardRow / 2};
    const auto claim = gameUiMod::newClaimButton(box, corner, {.normal = 17, .label = {"领  取"}}, level.isGeted);
    if (!level.isGeted) {
        claim.button->setIsGray(!isReached, true);
        // The level is captured by value, so its number and rewards are still at hand when the
        // reply comes. The button turns to claimed in the listener, not on the tap itself.
        claim.button->setOnRelease([this, level, claim] {
            const auto listener = guard([this, level, claim] {
                claim.showClaimed();
                gameUiMod::createCongratulationView({.parent = gView, .tAward = level.rewards});
            });
            callAction(&Action::getAchievement, id, level.needValue, level.rewards, Fn<void()>(listener));
        });
    }
    return box;
}

void AchievementView::load(const AchievementData& data) {
    if (!gView) return;
    // Both fields must be set before the list is made, since addLevel reads them.
    id = data.id;
    curChapterId = data.curChapterId;
    // One copy of the levels, which the rows share however many there are.
    const auto shared = std::make_shared<const std::vector<AchievementLevel>>(data.achievementList);
    const std::vector<AchievementLevel>& levels = *shared;
    const double top = gView->area.top() + 20;
    const double height = gView->area.bottom() - top;
    // The list counts its rows from 1, hence index - 1 in both callbacks. They hold the shared
    // levels themselves, because rows can be drawn after load has returned.
    const auto list =
        ui::drawScrollList({.parent = gView->content,
                            .left = 0,
                            .top = top,
                            .width = screenW(),
                            .height = height,
                            .totalMember = static_cast<int>(levels.size()),
                            .addY = listGap,
                            .heightOf = [shared](int index) { return heightOf((*shared)[index - 1]); },
                            .drawViewG = [this, shared](int index) { return addLevel((*shared)[index - 1]); }});
    // The first level still to claim stands at the top, within the list's ends; the list makes only the levels near
    // it, since it knows the heights of those above.
    const auto first = std::ranges::find_if(levels, [](const AchievementLevel& level) { return !level.isGeted; });
    // With every level claimed the list stays at its start.
    if (first == levels.end() || !list) return;
    // offset becomes the height of all that lies above the first unclaimed level: after two
    // claimed levels of one row it is 2 * (190 + 15) = 410.
    double offset = 0, total = 0;
    for (auto level = levels.begin(); level != levels.end(); ++level) {
        if (level == first) offset = total;
        total += heightOf(*level) + listGap;
    }
    // Stops the scroll at the list's end: five levels of 190 make a total of 1025, so in a height
    // of 800 the limit is 225 and an offset of 410 is cut to that. A list shorter than its window
    // gives 0.
    const double limit = std::max(0.0, total - height);
    list->list->setContentPosition({0, -std::min(offset, limit)});
}

}
