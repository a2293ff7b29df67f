/*
 * Draws the ranking page from top to bottom: the player's own line, the column heads, and a table
 * of all ranked players. The own line is written once, when the page is built, while table rows
 * are drawn on demand from the shared ranking. The heads and the rows use the same column
 * positions, so moving a column means changing one constant.
 */
#include "scenes/chess/rank/rankView.hpp"

#include <array>

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/ui/lists.hpp"

namespace chess {
namespace {

constexpr double ownLineHeight = 70, headsHeight = 56;
constexpr double placeX = 90, nameX = 250, pointsX = 610;
constexpr double podiumRowHeight = 80, rowHeight = 60;
constexpr std::array podiumColors{"newColor8", "newColor5", "newColor1"};

// The first three places get 80, the others 60, so five players take 3 * 80 + 2 * 60 = 360. The
// table and `newRow` both ask here, which keeps a row's content centred in the space it is given.
double heightOf(int place) { return nth(podiumColors, place) ? podiumRowHeight : rowHeight; }

void addOwnLine(Group page, double width, const Rank& rank) {
    const Point middle{width / 2, ownLineHeight / 2};
    uiMod::createRegularNinePatchImage(
        page, {.imgPath = "assets/unpack/box_draw/classify_bg_box_new.png", .width = width, .height = ownLineHeight})
        .at(middle);
    const Rich line = {{.content = "我的排名："},
                       myRankSegment(rank),
                       {.xPadding = 100},
                       {.content = "我的积分："},
                       {.content = text::cat(rank.myPoint), .color = "newColor3"}};
    uiMod::richText(page, line).at(middle);
}

void addColumnHeads(Group page) {
    // The heads are centred at 70 + 28 = 98, and the table begins below them at 126.
    const double y = ownLineHeight + headsHeight / 2;
    uiMod::newText(page, {"排名", 26, "newColor2"}).at(placeX, y);
    uiMod::newText(page, {"玩家", 26, "newColor2"}).anchor(0, 0.5).at(nameX, y);
    uiMod::newText(page, {"分数 ", 26, "newColor2"}).at(pointsX, y);
}

// A row carries no rank of its own: `place` is its position in the list, counted from 1. The
// pictures are added before the texts, so that the number lies on top of its badge.
Object newRow(Group page, double width, int place, const Rank::Row& player) {
    const Group row = display::newGroup(page);
    const double y = heightOf(place) / 2;
    const auto* podiumColor = nth(podiumColors, place);
    const std::string color = podiumColor ? *podiumColor : "newColor4";
    if (podiumColor) {
        imgMod::newImage(row, text::cat("assets/unpack/box_bar/rank_bar_new_", place, ".png")).at(width / 2, y);
        imgMod::newKitImage(row, "badge").at(placeX, y);
    } else {
        imgMod::newImage(row, "assets/unpack/other_new/divide_line.png").at(width / 2, rowHeight - 2);
    }
    uiMod::newText(row, {text::cat(place), 26, color}).at(placeX, y);
    // The name is anchored at its left edge, so its width leads to where the icon goes: a name 120
    // wide puts the icon at 250 + 120 + 44 = 414.
    const Text name = uiMod::newText(row, {player.name, 26, color}).anchor(0, 0.5).at(nameX, y);
    if (player.vip != 0 && player.isDisplayVip)
        headMod::newVIPIcon(row, player.vip, 0.8).at(nameX + name.width() + 44, y);
    uiMod::newText(row, {text::cat(player.point), 26, color}).at(pointsX, y);
    return row;
}

}

// `myRank` is empty when the reply gave no positive rank.
RichSegment myRankSegment(const Rank& rank) {
    if (!rank.myRank) return {.content = "未上榜", .color = "newColor19"};
    return {.content = text::cat(*rank.myRank), .color = "newColor3"};
}

void addRankView(Group parent, Rect area, std::shared_ptr<const Rank> shared) {
    const Rank& rank = *shared;
    const Group page = display::newGroup(parent).at(area.x, area.y);
    addOwnLine(page, area.width, rank);
    addColumnHeads(page);
    // The rows are read where the visit keeps them, as they come into sight.
    const auto drawRow = [page, area, shared](int place) {
        // The number of rows is fixed when the table is built, but the list is read later. Should
        // it have become shorter by then, the row is left blank. Holding `shared` keeps the
        // ranking alive for as long as the table may draw.
        const Rank::Row* player = nth(shared->ranks, place);
        return player ? newRow(page, area.width, place, *player) : Object(display::newGroup(page));
    };
    ui::drawTableList({.parent = page,
                       .left = 0,
                       .top = ownLineHeight + headsHeight,
                       .width = area.width,
                       .height = area.height - ownLineHeight - headsHeight,
                       .totalMember = static_cast<int>(rank.ranks.size()),
                       .rowHeight = rowHeight,
                       .resetRowHeight = heightOf,
                       .drawViewG = drawRow,
                       .isMsg = "暂无排行榜数据"});
}

}
