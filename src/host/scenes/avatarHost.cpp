/*
 * Shows a rank list on a board and carries the avatar challenge panel on it. Control runs in a
 * circle: open fetches, the reply builds a board, and both the refresh button and the panel's
 * callback fetch again, passing the current board along. That board is removed only once a usable
 * reply has come, so the old ranking stays visible while waiting.
 */
#include "host/scenes/avatarHost.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/sceneGroup.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/lists.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/avatarChallenge/view.hpp"

namespace avatarHost {
namespace {

constexpr double rowHeight = 60;

// Declared ahead because show and fetch call each other.
void fetch(const std::string& cmd, const std::string& title, Group previous);

void show(const Json& body, const std::string& cmd, const std::string& title) {
    const Widget<gameUiMod::Board> board = gameUiMod::createNewBoardBgNew(
        mainPopupGroup(), {.style = 2, .sTitle = title, .isBlackRoundRect = true, .isNotBottom = false});
    const Rect area = board->area;
    // The rows are copied into shared storage because body is only a reference to the reply, while
    // the list keeps its drawing callback and may ask for rows later.
    const auto rows = std::make_shared<Json>(body["rankList"]);
    // The list keeps 20 units clear above and below: an area 800 high gives a list 760 high,
    // starting 20 down.
    ui::drawTableList(
        {.parent = board->getOnBgGroup(),
         .x = screenMW(),
         .top = area.y + 20,
         .width = 680,
         .height = area.height - 40,
         .totalMember = static_cast<int>(rows->size()),
         .rowHeight = rowHeight,
         .drawViewG = [rows](int index) -> Object {
             const Group row = display::newGroup();
             const Json& entry = rows->nth(index);
             // An entry without a rank shows its row index instead.
             uiMod::newText(row, {text::cat(entry["rank"].count(index)), 24, "newColor2"}).at(60, rowHeight / 2);
             uiMod::newText(row, {entry["name"].string(), 24, "newColor1"}).anchor(0, 0.5).at(130, rowHeight / 2);
             uiMod::newText(row, {func::createAreaTxt(entry["areaId"].integer(1)), 22, "newColor1"})
                 .at(420, rowHeight / 2);
             uiMod::newText(row, {numlib::formatYiWanNZNew(entry["score"].number()), 24, "newColor7"})
                 .at(590, rowHeight / 2);
             return row;
         },
         .isMsg = true});
    // The panel stands above the ranking; its entry goes where the host keeps it. A completed purchase is followed by
    // the block as the server now has it, so that the entry opens what he holds and never offers the gift again.
    const Group panel = avatarChallengeView::create([cmd, title, board] {
        // The player may have closed the board before the panel calls back; the test then keeps
        // the ranking from opening again.
        if (board) fetch(cmd, title, board);
    });
    board.insert(panel);
    const Json& block = body["avatarChallenge"];
    // The block is mapped before the entrance and its animation are created. Those calls receive
    // neither the block nor the panel, so they rely on what earlier calls left in the module; keep
    // this order.
    avatarChallengeView::mapModelData(block);
    const auto entrance = avatarChallengeView::createButtnonEntrance();
    // Beside the refresh button, clear of the ranking's scores.
    entrance.at(screenW() - 90, board->bottomArea.y + board->bottomArea.height / 2);
    avatarChallengeView::createAvatarChallengeAni();
    entrance->displayRedPoint(block["redPoint"].integer());
    myWidget::newButton(
        board->bottomBox,
        {.normal = 18, .label = {"刷新榜单"}, .onRelease = [cmd, title, board] { fetch(cmd, title, board); }})
        .at(screenMW(), board->bottomArea.y + board->bottomArea.height / 2);
}

void fetch(const std::string& cmd, const std::string& title, Group previous) {
    dataNetMod::callNewServer({.data = roleCommand(cmd),
                               .isSend = true,
                               .funcCallBack = func::whileOnThisScreen([cmd, title, previous](const Json& reply) {
                                   // A reply without a body leaves the previous board in place.
                                   if (!reply["Body"].exists()) return;
                                   previous.remove();
                                   show(reply["Body"], cmd, title);
                               })});
}

}

// The first fetch has no board to replace, hence the empty group.
void open(const std::string& cmd, const std::string& title) { fetch(cmd, title, {}); }

}
