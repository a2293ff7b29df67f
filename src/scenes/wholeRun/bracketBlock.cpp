/*
 * Draws one bracket from the top down: a title, then the awards, then a box behind them. Each
 * helper takes the y at which it starts and returns the y at which it ends, and that chain gives
 * the box its height.
 */
#include "scenes/wholeRun/bracketBlock.hpp"

#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "lib/func/itemDetails.hpp"
#include "lib/ui/nineSlice.hpp"
#include "store/union.hpp"

namespace wholeRun {
namespace {

constexpr double middle = bracketWidth / 2;
constexpr double titleHeight = 48, padding = 20, positionLabelRoom = 60;
constexpr double iconWidth = 82, iconGap = 10, iconPitch = iconWidth + iconGap;
constexpr int iconsInRow = 5;

// Gives an empty function for other kinds of award, which the caller tests for. The award is
// captured by value because the tap comes later.
Fn<void()> detailOf(const AwardTuple& award) {
    if (award.bigType == AwardKind::item) return [award] { func::createTreasureDetailView(award.smallType); };
    if (award.bigType == AwardKind::title) return [award] { func::titleInfoView(award.smallType); };
    return {};
}

// Both fill the block from `top` down, and give the y at which they end.

double addAwards(Group block, const Awards& awards, double top) {
    // Only items and titles open a detail when tapped.
    const auto addDetail = [](const Widget<headMod::AwardItem>& icon, int) {
        if (const Fn<void()> showDetail = detailOf(icon->award())) uiMod::touchDelegate(icon, showDetail);
    };
    // The grid is placed by the centre of its first icon: 250 - 92 * 4 / 2 = 66, which leaves 25
    // free on both sides of a full row.
    headMod::newAwardGrid(block, awards,
                          {.item = {.width = iconWidth, .hideSprite = true, .touchDisabled = true},
                           .numOfLine = iconsInRow,
                           .gap = iconGap,
                           .rowGap = iconGap,
                           .dress = addDetail})
        .setAnchorChildren(false)
        .at(middle - iconPitch * (iconsInRow - 1) / 2, top + iconWidth / 2);
    // Rounds up to whole rows: 7 awards make 2 rows and a height of 2 * 92 - 10 = 174, as no gap
    // follows the last row.
    const auto rows = static_cast<double>((std::ssize(awards) + iconsInRow - 1) / iconsInRow);
    return top + rows * iconPitch - iconGap;
}

double addAwardsByPosition(Group block, const std::vector<Awards>& byPosition, double top) {
    for (int position = 0; const Awards& awards : byPosition) {
        const Point labelPlace{middle, top + positionLabelRoom / 2 + 2};
        // Positions count from 1, hence the increment before the lookup. A position without a name
        // gets an empty label and still shows its awards.
        const auto* name = nth(gConfigure::unionPositionNames, ++position);
        uiMod::createFadeBox(block, {.normal = 14, .width = 220, .height = 34}).at(labelPlace);
        uiMod::newText(block, {name ? *name : "", 22}).at(labelPlace);
        // Each position starts where the last one ended. From 48, five awards start at 108 and end
        // at 190, so the next label sits at 222.
        top = addAwards(block, awards, top + positionLabelRoom);
    }
    return top;
}

}

Group newBracketBlock(Group parent, int kind, const Race::Prize& bracket) {
    const Group block = display::newGroup(parent);
    gameUiMod::createTitleWithLine(block, {.style = 2, .label = {bracketTitle(bracket)}, .width = bracketWidth})
        .at(middle, titleHeight / 2 - 4);
    const double bottom = kind == gConfigure::unionRaceId
                              ? addAwardsByPosition(block, bracket.awardByPosition, titleHeight)
                              : addAwards(block, bracket.award, titleHeight + padding);
    // Drawn last because its height depends on the awards, then sent behind them. Awards that end
    // at 150 give a height of 122, so the box ends at 170.
    ui::newSprite9Image({.group = block,
                         .path = "assets/unpack/box_draw/kuang_box9.png",
                         .width = bracketWidth,
                         .height = bottom + padding - titleHeight,
                         .y = titleHeight,
                         .anchorX = 0,
                         .anchorY = 0})
        .toBack();
    return block;
}

}
