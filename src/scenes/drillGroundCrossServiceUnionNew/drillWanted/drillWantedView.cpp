/*
 * Shows the wanted players as a scrolling list, with a button below to issue a new warrant. The
 * constructor builds the board and asks the scene for the data; reloadView then redraws the whole
 * list whenever data comes. If a player id was passed in to be highlighted, drawRow marks that row
 * and notes its index in lightIndex, and reloadView scrolls to it.
 */
#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/drillWantedView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/func/areas.hpp"
#include "lib/ui/lists.hpp"
#include "net/routeRtUtils.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"
#include "store/union.hpp"

namespace drillGround::drillWanted {
namespace {

// pitch is the distance between the tops of neighbouring rows, 270, and must agree with the addY
// given to the list.
constexpr double rowWidth = 660, rowHeight = 260, rowGap = 10, pitch = rowHeight + rowGap;
constexpr Millis scrollTime = 200;
constexpr int blinks = 3;

}

// Gives the distance to scroll so that row index, counted from 1, comes to the top, without going
// past the end. With 10 rows of 270 in a height of 800, row 5 gives 1080, while row 10 would need
// 2430 and is held to 1900. A list that fits gives 0.
double scrollFor(int index, int count, double rowPitch, double listHeight) {
    const double wanted = (index - 1) * rowPitch;
    const double longest = std::max(0.0, count * rowPitch - listHeight);
    return std::clamp(wanted, 0.0, longest);
}

DrillWantedView::DrillWantedView(Group parent, Delegate<Action> delegate, std::optional<Json> showLightId)
    : ActivityView(parent, delegate), showLightId(std::move(showLightId)) {
    board = gameUiMod::createNewBoardBgNew(root, {.style = 2,
                                                  .sTitle = "校场通缉令",
                                                  .isNotBottom = false,
                                                  .isLongBottom = true,
                                                  .closeListener = action(&Action::goBack)});
    area = board->area;
    gContent = display::newGroup(board->getOnBgGroup());
    listArea = display::newGroup(gContent);
    myWidget::newButton(board->bottomBox, {.normal = 18, .label = {"发布通缉令"}, .onRelease = action(&Action::wanted)})
        .at(board->bottomArea.center());
    // Comes last, since reloadView draws into listArea and measures by area.
    callAction(&Action::enter, guard([this](const BaseInfo& info) { reloadView(info); }));
}

void DrillWantedView::reloadView(const BaseInfo& info) {
    if (!listArea) return;
    listArea.removeChildren();
    // Forgets the row of the former list; otherwise a reload without the highlighted player would
    // still scroll to the old index.
    lightIndex.reset();
    const auto players = info.playerList;
    const auto list = ui::drawScrollList({.parent = listArea,
                                          .left = screenMW() - rowWidth / 2,
                                          .top = area.top() + 10,
                                          .width = rowWidth,
                                          .height = area.height - 20,
                                          .totalMember = static_cast<int>(players->size()),
                                          .addY = rowGap,
                                          .drawViewG = [this, players](int index) -> Object {
                                              return drawRow((*players)[static_cast<std::size_t>(index - 1)], index);
                                          },
                                          .isMsg = true});
    // lightIndex is set by drawRow, so it can be read only after the list has been drawn. The
    // height must be the one given to the list above.
    if (lightIndex && list && list->list) {
        const double y = scrollFor(*lightIndex, static_cast<int>(players->size()), pitch, area.height - 20);
        // Negative because the content moves up: row 3 of a long list goes to y -540.
        list->list->scrollToPosition({.y = -y, .time = scrollTime});
    }
}

Group DrillWantedView::drawRow(const WantedPlayer& player, int index) {
    const Group row = display::newGroup();
    imgMod::newImageRect(row, "assets/unpack/box_draw/minister_list_box.png", rowWidth, rowHeight)
        .at(rowWidth / 2, rowHeight / 2);
    // Without a showLightId no row is lit and the list stays at its top.
    if (showLightId && *showLightId == player.id) {
        const Image light = imgMod::newImageRect(row, "assets/unpack/box_draw/whole_run_2.png", rowWidth, rowHeight)
                                .at(rowWidth / 2, rowHeight / 2);
        // Starts invisible and leaves it to the animation to show the frame.
        light.setAlpha(0);
        animations::apply18({.target = light, .recycle = blinks});
        lightIndex = index;
    }
    uiMod::createLine(row, {.width = rowWidth - 60}).at(rowWidth / 2, 70);
    component::createHeadView(row,
                              {.headId = player.headId, .gradeId = player.gradeId, .headWearId = player.headWearId})
        .at(100, 150);
    uiMod::newText(row, {"【" + func::createAreaTxt(player.areaId) + "】" + player.name, 26, "newColor3"})
        .anchor(0, 0.5)
        .at(30, 36);
    const std::string lines[] = {"所在联盟：" + player.unionName,
                                 text::cat("已扣积分：", player.curReduceScore, "/", player.maxReduceScore),
                                 text::cat("被通缉次数：", player.times)};
    // i counts the lines, which puts them at 110, 152 and 194.
    for (int i = 0; const std::string& line : lines)
        uiMod::newText(row, {line, 22}).anchor(0, 0.5).at(200, 110 + 42.0 * i++);
    const bool isOwnUnion = player.unionId == gConfigure::union_().info.id;
    const bool isOwnServer = player.areaId == routeRtUtils::getCurAreaId();
    // No button for the player's own row, nor for members of the same union on the same server.
    // Both must match: an equal union id from another server still gets the button.
    if (player.isSelf != 1 && (!isOwnUnion || !isOwnServer)) {
        myWidget::newButton(row, {.normal = 17,
                                  .label = {"抓 捕"},
                                  .width = 150,
                                  .onRelease = action(&Action::catchNpc, player.id, player.gradeId)})
            .at(rowWidth - 100, 170);
    }
    return row;
}

}
