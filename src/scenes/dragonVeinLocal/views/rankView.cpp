/*
 * Draws the score ranking: the player's own rank and score on top, then a scrolling table, then a
 * note on the reward limit. The view works from the record it is given and sends no request
 * itself. Table rows are drawn by a callback by place, with the first three places set apart by
 * height, colour and a bar. rankText is shared with the reward window.
 */
#include "scenes/dragonVeinLocal/views/rankView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"

namespace dragonVeinLocal {
namespace {

// Column positions are measured from the left edge of a row, not of the screen.
constexpr double rowWidth = 670, medalRowHeight = 80, rowHeight = 60;
constexpr double placeX = 70, nameX = 200, scoreX = 600;
const char* const medalColours[] = {"newColor17", "newColor18", "newColor7"};

}

// The special values are tested before the limit. With a limit of 100, rank 100 gives "100" in the
// highlight colour and rank 101 gives "100+" in the plain one.
std::pair<std::string, std::string> rankText(Count myRank, Count limitRank) {
    if (myRank == -1 || myRank == -2) return {"-", "newColor11"};
    if (myRank == 0) return {"未上榜", "newColor11"};
    if (myRank > limitRank) return {text::cat(limitRank) + "+", "newColor11"};
    return {text::cat(myRank), "newColor7"};
}

RankView::RankView(Group parent, const RankRecord& person) : View(parent) {
    // Everything stands on the panel, and its close ends the whole view: nothing of the ranking stays over the screen
    // that opened it, nor takes its taps.
    auto panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2, .sTitle = "积分榜", .closeListener = [root = root] { root.remove(); }},
               .tabCfg = {"个人排行"}});
    const Rect area = panel->area;
    const Group page = panel->tabPanelGroup->root;
    const auto [rank, colour] = rankText(person.myRank, person.limitRank);
    const Group line = display::newGroup(page).at(screenMW(), area.top() + 50);
    imgMod::newImage(line, "assets/unpack/box_draw/classify_bg_box_new.png").setSize({rowWidth, 70});
    const Rich mine = {{.content = "我的排名: "},
                       {.content = rank, .color = colour},
                       {.content = "    我的积分: "},
                       {.content = text::cat(person.myScore), .color = "newColor7"}};
    uiMod::richText(line, mine, {.size = 28}).anchor(0.5, 0.5);
    // The rest of the layout hangs on headY. The table starts at headY + 30 and is cut by 100, so
    // it ends 70 above the area's bottom and leaves room for the note at 40.
    const double headY = area.top() + 115, left = screenMW() - rowWidth / 2;
    for (const auto& [title, x] :
         std::vector<std::pair<std::string, double>>{{"排名", placeX}, {"玩家", nameX + 60}, {"积分", scoreX - 40}})
        uiMod::richText(page, {{.content = title}}, {.size = 28, .color = "newColor5", .isBold = true})
            .anchor(0.5, 0.5)
            .at(left + x, headY);
    // The row callback holds its own copy of the rows, so it does not depend on the caller's
    // record staying alive.
    const auto ranks = std::make_shared<const std::vector<RankRecord::Row>>(person.ranks);
    ui::drawTableList(
        {.parent = page,
         .left = left,
         .top = headY + 30,
         .width = rowWidth,
         .height = area.bottom() - headY - 100,
         .totalMember = static_cast<int>(ranks->size()),
         .rowHeight = rowHeight,
         .resetRowHeight = [](int index) -> std::optional<double> { return index <= 3 ? medalRowHeight : rowHeight; },
         .drawViewG = [ranks](int place) -> Object {
             // Places count from 1, so place 1 reads element 0.
             const RankRecord::Row& row = (*ranks)[static_cast<std::size_t>(place - 1)];
             const bool isMedal = place <= 3;
             // Must agree with resetRowHeight above: 80 for places 1 to 3 and 60 after them.
             // Otherwise the contents, centred at half the height, would sit off the middle of
             // their row.
             const double height = isMedal ? medalRowHeight : rowHeight;
             const std::string colour = isMedal ? medalColours[place - 1] : "newColor1";
             Group group = display::newGroup();
             if (isMedal) {
                 const Image bar =
                     imgMod::newImage(group, "assets/unpack/box_bar/rank_bar_new_" + text::cat(place) + ".png")
                         .anchor(0, 0)
                         .setSize({rowWidth, height});
                 gameUiMod::markPlace(bar, group, place, {placeX, height / 2});
             } else {
                 imgMod::newImage(group, "assets/unpack/other_new/divide_line.png")
                     .anchor(0.5, 1)
                     .at(rowWidth / 2, height);
                 uiMod::newText(group, {text::cat(place), 26, "newColor1"}).at(placeX, height / 2);
             }
             const Text name = uiMod::newText(group, {row.name, 26, colour}).setAnchorX(0).at(nameX, height / 2);
             // The name is anchored at its left edge, so a name 120 wide puts the icon at 200 +
             // 120 + 50 = 370. A title takes this spot before a VIP level, and with both 0 it
             // stays empty.
             const double after = name.x() + name.width() + 50;
             if (row.title != 0)
                 headMod::newTitleIcon(group, row.title, 0).at(after, height / 2);
             else if (row.vip != 0)
                 headMod::newVIPIcon(group, row.vip).at(after, height / 2);
             // Anchored at the right edge, so scores of different lengths line up at their end.
             uiMod::newText(group, {numlib::formatYiNZ(row.score), 26, colour}).setAnchorX(1).at(scoreX, height / 2);
             return group;
         },
         .isMsg = "尚未有圣上登上排行榜"});
    uiMod::newText(page,
                   {"*进入排行榜前" + text::cat(person.limitRank) + "名的玩家，将获得丰厚奖励！", 22, "newColor3"})
        .at(screenMW(), area.bottom() - 40);
}

}
