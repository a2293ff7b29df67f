/*
 * Lists past draws in a scrolling board that closes by removing its own root. The drawing is left
 * to a row function handed to the scroll list, which calls it with an index and shows the group
 * that it returns. With no draws the same board holds a list of zero members.
 */
#include "scenes/artifacts/views/recordView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"

namespace artifacts {

RecordView::RecordView(Group parent, const std::vector<HistoryItem>& data) : View(parent) {
    const Widget<gameUiMod::Board> board = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .sTitle = "奖励记录", .closeListener = [this] { root.remove(); }});
    const Rect area = board->area;
    // The draws are copied into the closure, because rows may be drawn after the constructor's
    // reference has ended. Indexes start at 1, so index 1 reads data[0].
    const auto drawRow = [this, data](int index) -> Object {
        const HistoryItem& item = data[static_cast<std::size_t>(index - 1)];
        const Group row = display::newGroup(root);
        ui::newSprite9Image({.group = row,
                             .path = "assets/unpack/box_draw/minister_list_box.png",
                             .width = 660,
                             .height = 234,
                             .anchorX = 0,
                             .anchorY = 0});
        uiMod::newText(row, {item.time, 22, "newColor1"}).anchor(1, 0.5).at(630, 35);
        uiMod::newText(row, {text::cat("获得神器：", item.name), 26, "newColor3"}).anchor(0, 0.5).at(30, 35);
        uiMod::createLine(row, {.normal = 12, .width = 610}).at(330, 68);
        imgMod::newImage(row, "assets/unpack/box/debris_bg.png").setScale(0.85).at(110, 150);
        imgMod::newImage(row, text::cat("assets/unpack/icon/artifact/", item.id, ".png")).setScale(0.4).at(110, 150);
        return row;
    };
    // The list starts 10 below the area's top and is 20 shorter, which leaves 10 free at either
    // end.
    ui::drawScrollList({.parent = board->content,
                        .x = screenMW(),
                        .top = area.top() + 10,
                        .width = 660,
                        .height = area.height - 20,
                        .totalMember = static_cast<int>(data.size()),
                        .addY = 10,
                        .drawViewG = drawRow,
                        .isMsg = true});
}

}
