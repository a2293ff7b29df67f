/*
 * Lists a player's past draws on a framed board, under a bar with the total number of draws. The
 * constructor places the bar and the scroll list inside the frame's `area`, and the list calls
 * `addRecord` for the card of a draw. A card computes its own height from the number of its
 * prizes, so cards may differ in height.
 */
#include "old_scenes/fairyland/awardRecord.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"

namespace fairyland {
namespace {

constexpr double cardWidth = 680;
constexpr int prizesInRow = 5;
constexpr double prizePitch = 120, prizeWidth = 96;

}

AwardRecordView::AwardRecordView(Group parent, const History& history) : View(parent) {
    const auto frame = gameUiMod::createNewBoardBgNew(root, {.style = 2, .sTitle = "历史记录"});
    const Rect area = frame->area;
    const Group top = frame->getOnBgGroup();
    imgMod::newImageRect(top, "assets/unpack/box_new/board_msg_box_2.png", cardWidth, 60)
        .at(screenMW(), area.top() + 40);
    uiMod::newText(top, {text::cat("累计抽奖次数：", history.lotteryTimes), 26, "newColor2"})
        .at(screenMW(), area.top() + 40);
    // A copy, which the drawing callback captures in turn, so that cards drawn later do not depend
    // on `history`.
    const std::vector<Record> records = history.recordList;
    // The list begins 90 below the top of the area and is 100 shorter than it, which leaves 10
    // free at the bottom. The index of the callback counts from 1.
    ui::drawScrollList({.parent = top,
                        .x = screenMW(),
                        .top = area.top() + 90,
                        .width = cardWidth,
                        .height = area.bottom() - area.top() - 100,
                        .totalMember = static_cast<int>(records.size()),
                        .addY = 12,
                        .drawViewG = [this, records](int index) { return addRecord(records[index - 1]); },
                        .isMsg = true});
}

Object AwardRecordView::addRecord(const Record& record) {
    // Rounds up to whole rows: 5 prizes give (5 + 4) / 5 = 1 row, 6 give 2 and a card of 90 + 240
    // = 330. A draw without prizes would give 0, so the minimum of 1 keeps the card at 210.
    const int rows = std::max<int>(1, (static_cast<int>(record.awardList.size()) + prizesInRow - 1) / prizesInRow);
    const double height = 90 + rows * prizePitch;
    const Group card = display::newGroup(root);
    ui::newSprite9Image({.group = card,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = cardWidth,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0});
    uiMod::newText(card, {record.isTen == 0 ? "单抽获得" : "十连获得", 24, "newColor2"}).anchor(0, 0.5).at(30, 34);
    uiMod::newText(card, {record.time, 20, "newColor4"}).anchor(1, 0.5).at(cardWidth - 30, 34);
    imgMod::newImage(card, "assets/unpack/other_new/divide_line.png").at(cardWidth / 2, 66);
    // The dividing line is at 66, and half a step more, 126, is where the grid is placed. This
    // offset and the card height both build on `prizePitch`, so a change to it carries through to
    // both.
    headMod::newAwardGrid(card, record.awardList,
                          {.item = {.width = prizeWidth},
                           .numOfLine = prizesInRow,
                           .gap = prizePitch - prizeWidth,
                           .rowGap = prizePitch - prizeWidth})
        .setAnchorChildren(false)
        .at(90, 66 + prizePitch / 2);
    return card;
}

}
