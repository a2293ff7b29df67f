/*
 * Builds the ranking board in one pass in the constructor: three headings, a list with one row per
 * member, and a note below. The list gets a callback for a row's height and one for its drawing,
 * and both take a place that counts from 1. The rows come out in the order received; nothing is
 * sorted here.
 */
#include "scenes/commonDungeon/views/rankView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/texts.hpp"

namespace commonDungeon {
namespace {

// The three x offsets count from the middle of the list. Headings and rows both use them, so a
// column moves as a whole; with a width of 690 they must stay within 345 to either side.
constexpr double headerHeight = 60, rowHeight = 80, medalRowHeight = 100, listWidth = 690;
constexpr int medalRows = 3;
constexpr double rankX = -260, nameX = 0, valueX = 240;

}

DungeonRankView::DungeonRankView(Group parent, const std::vector<RankRow>& rankList, const std::string& txtName)
    : View(parent) {
    const auto board = gameUiMod::createNewBoardBgNew(root, {.style = 2, .sTitle = "排行榜", .isNotBottom = false});
    const Rect area = board->area;
    const Group heads = display::newGroup(board->content).at(screenMW(), area.top() + headerHeight / 2);
    // The first pair is spelt out because bare braces have no type of their own; the others take
    // its type.
    for (const auto& [title, x] :
         {std::pair{std::string("排名"), rankX}, {txtName + "成员", nameX}, {std::string("造成伤害"), valueX}})
        uiMod::newText(heads, {title, 26, "newColor2"}).anchor(0.5, 0.5).at(x, 0);
    // One copy of the ranking, which the rows share however long it is.
    const auto rows = std::make_shared<const std::vector<RankRow>>(rankList);
    // The 50 taken off the height leaves a strip for the note, which sits in its middle, 25 above
    // the bottom.
    ui::drawTableList(
        {.parent = board->content,
         .x = screenMW(),
         .top = area.top() + headerHeight,
         .width = listWidth,
         .height = area.height - headerHeight - 50,
         .totalMember = static_cast<int>(rows->size()),
         .rowHeight = rowHeight,
         .resetRowHeight = [](int index) -> std::optional<double> {
             return index <= medalRows ? std::optional<double>(medalRowHeight) : std::nullopt;
         },
         .drawViewG = [rows](int index) -> Object {
             const RankRow& row = (*rows)[static_cast<std::size_t>(index - 1)];
             // Must agree with the height given by `resetRowHeight`, or the content would sit off
             // the row's middle: 50 for places 1 to 3, 40 below them.
             const double height = index <= medalRows ? medalRowHeight : rowHeight;
             const Group line = display::newGroup({});
             const Group centre = display::newGroup(line).at(listWidth / 2, height / 2);
             if (index <= medalRows) {
                 imgMod::newImageRect(centre, text::cat("assets/unpack/box_bar/rank_bar_new_", index, ".png"),
                                      listWidth, height - 8);
                 // The medal that real bars carry; the painted ones are plain, so the place would not show.
                 imgMod::newKitImage(centre, "badge").at(rankX, 0);
             } else if (index < static_cast<int>(rows->size())) {
                 // Rows with a picture need no divider and the last row has nothing to divide
                 // from, so of five rows only the fourth gets a line.
                 uiMod::createLine(centre, {.width = listWidth - 20}).at(0, height / 2 - 1);
             }
             uiMod::newText(centre, {text::cat(index), 26, index <= medalRows ? "newColor1" : "newColor4"})
                 .anchor(0.5, 0.5)
                 .at(rankX, 0);
             uiMod::newText(centre, {row.memberName, 26, "newColor4"}).anchor(0.5, 0.5).at(nameX, 0);
             const Text value = uiMod::newText(centre, {numlib::formatYiWanNZNew(row.value), 26, "newColor4"})
                                    .anchor(0.5, 0.5)
                                    .at(valueX, 0);
             ui::setRestoreNumber(value, toCount(row.value));
             return line;
         },
         .isMsg = "暂无排行榜数据"});
    uiMod::newText(board->content, {"*排行榜每日活动结束后清空", 22, "newColor11"})
        .anchor(0.5, 0.5)
        .at(screenMW(), area.bottom() - 25);
}

}
