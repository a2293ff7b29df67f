/*
 * Shows a panel with the number of moves and a scrolling list of past rewards. create builds the
 * board, writes the count in the top 60 units and hands the rest of the area to the list, which
 * asks addRecord for its rows. Nothing is requested or changed here, and closing removes the whole
 * root group.
 */
#include "scenes/9YearSilkroad/views/historicalRecordsView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/ui/lists.hpp"

namespace silkRoad::historicalRecordsView {
namespace {

constexpr double rowWidth = 680, rowHeight = 170, iconWidth = 80, iconPitch = 95;
constexpr Point firstIcon{60, 105};
// With a pitch of 95 from x = 60, the seventh icon stands at 60 + 6 * 95 = 630, still inside the
// 680 wide row. Changing the pitch or the row width means checking this number again.
constexpr int mostIcons = 7;
constexpr double countLineHeight = 60;

Object addRecord(Group parent, const RewardRecord& record) {
    const Group row = display::newGroup(parent);
    uiMod::newText(row, {"获得道具:", 24, "newColor2"}).anchor(0, 0.5).at(20, 25);
    uiMod::newText(row, {record.strDate, 24, "newColor1"}).anchor(1, 0.5).at(rowWidth - 20, 25);
    imgMod::newImage(row, "assets/unpack/other_new/divide_line.png").at(rowWidth / 2, 50);
    // One line across the row; more than it holds scroll across in their place.
    headMod::newAwardGrid(row, record.rewards,
                          {.item = {.width = iconWidth},
                           .numOfLine = std::max<int>(1, static_cast<int>(record.rewards.size())),
                           .gap = iconPitch - iconWidth,
                           .mostColumns = mostIcons})
        .setAnchorChildren(false)
        .at(firstIcon);
    return row;
}

}

Group create(Group parent, const LookBack& sData) {
    const Group root = display::newGroup(parent);
    const auto board = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .sTitle = "奖励记录", .alpha = 0.6, .closeListener = [root] { root.remove(); }});
    const Rect area = board->area;
    uiMod::newText(root, {text::cat("寻路次数: ", sData.pathNums), 26, "newColor1"})
        .anchor(0, 0.5)
        .at(area.left() + 40, area.top() + countLineHeight / 2);
    // The row callback shares ownership of this copy, so it does not depend on sData, which is
    // only borrowed. List positions count from 1, hence index - 1.
    const auto records = std::make_shared<std::vector<RewardRecord>>(sData.getRewardlist);
    ui::drawTableList({.parent = root,
                       .x = area.center().x,
                       .top = area.top() + countLineHeight,
                       .width = rowWidth,
                       .height = area.height - countLineHeight - 10,
                       .totalMember = static_cast<int>(records->size()),
                       .rowHeight = rowHeight,
                       .drawViewG = [root, records](int index) { return addRecord(root, (*records)[index - 1]); },
                       .isMsg = "暂无奖励记录"});
    return root;
}

}
