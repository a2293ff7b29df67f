/*
 * Draws the spin history on a board: the total number of spins on a plate at the top, and below it
 * a scrolling list with one framed row per spin. The constructor does all the setup and hands the
 * list a function that builds a row from its number. The height of a row follows from how many
 * awards the spin gave.
 */
#include "scenes/battlePass/views/recordView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"

namespace battlePass {
namespace {

constexpr double rowWidth = 660, firstRowBox = 234, furtherRow = 110, plateHeight = 70;
constexpr double itemWidth = 104, itemPitch = 124, itemRowPitch = 120, firstItemY = 145;
constexpr int perRow = 5;

}

RecordView::RecordView(Group parent, const WagerLog& data) : View(parent) {
    const Widget<gameUiMod::Board> board = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .sTitle = "奖励记录", .closeListener = [this] { root.remove(); }});
    const Rect area = board->area;
    imgMod::newImageRect(board->content, "assets/unpack/box_new/board_msg_box_2.png", rowWidth, plateHeight)
        .anchor(0.5, 0)
        .at(screenMW(), area.top() + 10);
    uiMod::newText(board->content, {text::cat("累计抽奖次数：", data.lotteryTimes), 26, "newColor3"})
        .at(screenMW(), area.top() + 10 + plateHeight / 2);
    const std::vector<WagerRow> rows = data.rows;
    // Holds its own copy of the rows, so it does not depend on `data` outliving the constructor.
    // Rows are numbered from 1, hence the - 1 on the index.
    const auto drawRow = [rows](int index) -> Object {
        const WagerRow& record = rows[static_cast<std::size_t>(index - 1)];
        // Rounded up, and at least one: 7 awards give (7 + 4) / 5 = 2 lines and a frame 234 + 110
        // = 344 high, while a spin without awards keeps the height of one line.
        const int lines = std::max<int>(1, static_cast<int>((record.awardList.size() + perRow - 1) / perRow));
        const Group row = display::newGroup({});
        ui::newSprite9Image({.group = row,
                             .path = "assets/unpack/box_draw/minister_list_box.png",
                             .width = rowWidth,
                             .height = firstRowBox + furtherRow * (lines - 1),
                             .anchorX = 0,
                             .anchorY = 0});
        uiMod::newText(row, {record.spinType == SpinType::single ? "单抽获得" : "十连获得", 26, "newColor3"})
            .anchor(0, 0.5)
            .at(30, 35);
        uiMod::newText(row, {record.time, 22, "newColor1"}).anchor(1, 0.5).at(rowWidth - 30, 35);
        uiMod::createLine(row, {.normal = 12, .width = 610}).at(rowWidth / 2, 68);
        // Centre of the first icon: 330 - 124 * 4 / 2 = 82. Five icons of 104 then run from 30 to
        // 630, in line with the margins of the heading.
        const double left = rowWidth / 2 - itemPitch * (perRow - 1) / 2;
        headMod::newAwardGrid(row, record.awardList,
                              {.item = {.width = itemWidth, .hideSprite = true},
                               .numOfLine = perRow,
                               .gap = itemPitch - itemWidth,
                               .rowGap = itemRowPitch - itemWidth})
            .setAnchorChildren(false)
            .at(left, firstItemY);
        return row;
    };
    ui::drawScrollList({.parent = board->content,
                        .x = screenMW(),
                        .top = area.top() + plateHeight + 20,
                        .width = rowWidth,
                        .height = area.height - plateHeight - 30,
                        .totalMember = static_cast<int>(rows.size()),
                        .addY = 10,
                        .drawViewG = drawRow,
                        .isMsg = true});
}

}
