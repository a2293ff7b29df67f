/*
 * Shows the full-screen card of a player in two steps. The constructor draws the background and
 * the close button, so the card can be closed before any player is known. load then fills the
 * empty `content` group with column, social buttons, figure, declaration and tabs. Boxes opened
 * from those parts go into `root`, above `content`. The layout hangs on two lines, the bottom of
 * the top bar and the top of the desk.
 */
#include "layer/playerCard/playerInfoLayer.hpp"

#include <algorithm>

#include "host/controllers/capitalVisitController.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "layer/playerCard/collectionTabs.hpp"
#include "layer/playerCard/infoColumn.hpp"
#include "layer/playerCard/socialRow.hpp"
#include "lib/func/layout.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace playerInfoLayer {
namespace {

const std::string art = "assets/scene/playerInfoLayer/";
constexpr double figureX = 200, columnX = 566;
/// The room that figure and column share above the desk.
constexpr double stageHeight = 950;

double topBarBottom() { return EX_T() + 100; }
// Centres the stage between bar and desk. With the bar ending at 100 and the desk at 1110 it
// starts at 130. With the desk at 990 only 890 are free, so it starts at 70 and overlaps bar and
// desk by 30 each.
double stageTop() { return (topBarBottom() + deskTop() - stageHeight) / 2; }

}

Card::Card(Group parent) : View(parent) {
    const auto board =
        gameUiMod::createNewBoardBgNew(root, {.style = 1, .bgPath = "assets/unpack/bg/player_info_bg.jpg"});
    board->topBgGroup.setVisible(false);
    board->btnClose.remove();
    const Group ground = board->gPanelBg;
    imgMod::newImage(ground, art + "player_info_top1.png").anchor(0.5, 0).at(screenMW(), 0);
    imgMod::newImage(ground, art + "player_info_screen.png").anchor(0.5, 0).at(columnX, stageTop());
    imgMod::newImage(ground, art + "player_info_top2.png").anchor(0.5, 0).at(screenMW(), EX_T());
    imgMod::newImage(root, "assets/unpack/box_new/top_board.png").anchor(0.5, 0).at(screenMW(), EX_T());

    // Made before the close button, so whatever load adds later stays beneath the button.
    content = display::newGroup(root);
    myWidget::newButton(root,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [this] { root.remove(); }})
        .at(screenW() - 50, EX_T() + 50);
}

void Card::load(LoadParams params) {
    UserInfo& info = params.userInfo;
    // Has to come first: the column, the social buttons and the visit button all read the area
    // from `info`.
    if (!info.areaId) info.areaId = params.areaId;

    createInfoColumn(content, root, info).at(columnX, stageTop() + 24);
    createSocialBtnView(content,
                        {.card = root, .player = info, .isCross = params.isCross, .funcFlower = params.funcFlower})
        .at(columnX, stageTop() + stageHeight - 100);
    const Group figure = headMod::createRoleWholeBody_role_half(content, {.headMark = info.headMark, .style = 4})
                             .at(figureX, deskTop() - 400);
    if (!info.declaration.empty()) addDeclaration(info.declaration, {figureX, figure.boundsInParent().top() + 10});
    createTabView(content, root, info);

    // The visit button needs the feature switched on, the caller's consent and a player other than
    // oneself.
    if (logicMod::isKgOn("visitBeijing") && params.isCanVisit && info.userId != roleRtUtils::getRoleGuid()) {
        addVisitButton(info, {screenW() - 90, deskTop() + 4});
    }
}

void Card::addDeclaration(const std::string& declaration, Point place) {
    // Anchored at its foot, so `place.y` is its lower edge. With the bar ending at 100, a bubble
    // 300 high stands no higher than y = 400, even if the figure's head is at 350. A touch hides
    // it and uncovers the figure.
    const Group bubble =
        gameUiMod::createBubbleBox(
            content, {.style = 2, .label = {.text = declaration, .width = 290}, .xDir = 2, .isAnimated = false})
            .anchor(0.5, 1);
    // A long one covers the figure rather than leave the screen.
    bubble.at(place.x, std::max(place.y, topBarBottom() + bubble.height()));
    uiMod::touchDelegate(bubble, {.onPress = [bubble](const Touch&) { bubble.setVisible(false); }});
}

void Card::addVisitButton(const UserInfo& info, Point place) {
    // Holds a copy of `info`, since load's parameters are gone by the time of a tap. The parent is
    // read from `root` before the removal of the card is asked for.
    const auto visit = [this, info] {
        capitalVisitController::gotoVisitBeijing(
            {.parent = root.parent(), .userId = info.userId, .name = info.name, .areaId = info.areaId});
        func::delayToRemove(root);
    };
    myWidget::newButton(content, {.defaultFile = art + "fan.png", .label = {"拜 访", 26}, .onRelease = visit})
        .at(place);
}

}
