/*
 * Asks the server for another player's summary and shows it as a small card, and builds the menu
 * with an info and a shield button. For the card, btnMessage sends the request, readSummary turns
 * the reply's positional list into named fields, and showCard lays them out. The height of the
 * title block is worked out first, because the card's height, the shift of its content and the
 * title panel all depend on it. The menu is separate: its info button opens the role info layer
 * instead of this card.
 */
#include "lib/func/playerMessage.hpp"

#include <cmath>

#include "config/newMap.hpp"
#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/scenes/writeView.hpp"
#include "launch/screen.hpp"
#include "layer/roleInfoLayer.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/sceneGroup.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/areaBadge.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/texts.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/attributes.hpp"

namespace func {
namespace {

constexpr int bold = 2;
constexpr int titlesInRow = 3;
constexpr double plainCardHeight = 550, titlePanelTop = 930;
/// The card's places are given for a screen whose middle lies here.
constexpr double designMiddle = 667;

// Filled by readSummary alone. War merit and intimacy stay strings because they are shown just as
// they were sent.
struct Summary {
    std::string name, warMerit, intimacy;
    Quadruple attributes;
    int vip = 0;
    std::string mapCode;
    double power = 0;
    std::vector<int> titles;  ///< 0 for an entry that is no title.
};

// The fields are known only by their position in "UM", so the numbers here must follow the order
// of the reply. Attributes and power lose their fraction, cut towards zero.
Summary readSummary(const Json& reply) {
    const Json& values = reply["UM"];
    const auto whole = [&](int position) { return std::trunc(values.nth(position).number()); };
    return {.name = values.nth(1).string(),
            .warMerit = values.nth(2).string(),
            .intimacy = values.nth(3).string(),
            .attributes = {whole(4), whole(5), whole(6), whole(7)},
            .vip = values.nth(8).integer(),
            .mapCode = values.nth(9).string(),
            .power = whole(10),
            .titles = reply["HS"].list([](const Json& entry) { return entry.integer(); })};
}

// Entries that are no title count too, since they keep their place in the grid. Four entries make
// (4 + 2) / 3 = 2 rows and a height of 60 + 60 + 5 = 125; an empty list gives 0, which leaves the
// title panel out.
double titleHeightOf(const std::vector<int>& titles) {
    const int rows = (static_cast<int>(titles.size()) + titlesInRow - 1) / titlesInRow;
    return rows == 0 ? 0 : 60 + 30 * rows + 5 * (rows - 1);
}

// The panel is centred on the middle of the screen's width, and y is its middle too, as addTitles
// shows by passing the top plus half the height.
void addPanel(Group content, double y, double height) {
    ui::newSprite9Image({.group = content,
                         .path = "assets/unpack/box_draw/common_box_xi.png",
                         .width = 540,
                         .height = height,
                         .x = screenMW(),
                         .y = y,
                         .color = Color::black(0.4)});
}

void addNameLine(Group content, const PlayerRef& player, const Summary& summary) {
    constexpr Point badgePlace{200, 500};
    const int ownArea = routeRtUtils::getCurAreaId();
    // A player without an area is on the reader's own server, so the own area fills in for the
    // badge.
    const int area = player.areaType.value_or(ownArea);
    const Group badge = ui::createAreaSmallG(content, area == ownArea, area).at(badgePlace);
    const Text name = ui::newText(content, {.text = summary.name, .size = 28, .color = "color2", .fontType = bold})
                          .anchor(0, 0.5)
                          .at(badgePlace.x + badge.width() - 50, badgePlace.y);
    // A negative level means no VIP icon; level 0 still gets one.
    if (summary.vip < 0) return;
    // Placed by the drawn bounds of the name, so the icon follows names of any length.
    uiMod::layout({headMod::newVIPIcon(content, summary.vip)},
                  {.x = name.boundsInParent().right() + 20, .y = badgePlace.y});
}

void addNumbers(Group content, const PlayerRef& player, const Summary& summary) {
    // The value starts from the measured width of its label, so labels of different lengths need
    // no places of their own.
    const auto add = [&](const std::string& words, const std::string& value, double x, double y) {
        const Text label = ui::newText(
            content, {.text = words, .size = 24, .color = "color1", .x = x, .y = y, .anchorX = 0, .fontType = bold});
        ui::newText(content, {.text = value, .size = 24, .color = "color3", .anchorX = 0, .fontType = bold})
            .at(x + label.width() - 5, y);
    };
    constexpr double left = 130, right = 440;
    const Quadruple& attributes = summary.attributes;
    // This total is the four attributes plus the power that is also shown alone further down.
    add("国力：", numlib::formatYiNZ(attributes.sum() + summary.power), left, 590);
    add("编号：", player.userId.string(), right, 590);
    add("商业：", numlib::formatYiNZ(attributes.business), left, 630);
    add("农业：", numlib::formatYiNZ(attributes.agriculture), right, 630);
    add("政治：", numlib::formatYiNZ(attributes.politics), left, 670);
    add("军事：", numlib::formatYiNZ(attributes.military), right, 670);
    add("势力：", text::number(summary.power), left, 760);
    add("亲密度：", summary.intimacy, right, 760);
    add("战功：", summary.warMerit, left, 870);
    add("地图通关：", mapProgressText(summary.mapCode), right, 870);
}

void addTitles(Group content, const std::vector<int>& titles, double titleHeight) {
    // Ten units less than the room reserved in the card's height.
    const double panelHeight = titleHeight - 10;
    addPanel(content, titlePanelTop + panelHeight / 2, panelHeight);
    Point offset;
    for (int place = 0; const int titleId : titles) {
        // The place is counted before the test below, so an entry without a title leaves its
        // column empty instead of pulling the next title forward.
        const int column = place++ % titlesInRow;
        if (titleId <= 0) continue;
        goodsAwardMod::loadImg(content, {AwardKind::title, titleId, 0, 1}, {.width = 122, .height = 38})
            .at(Point{188.0 + column * 170, titlePanelTop + 29} + offset);
        offset = column == titlesInRow - 1 ? Point{0, offset.y + 43} : offset + Point{20, 0};
    }
}

void showCard(const PlayerRef& player, const Summary& summary, const Fn<void()>& onClose) {
    const double titleHeight = titleHeightOf(summary.titles);
    const auto box = popupMod::createPromptBox({.parent = mainPopupGroup(),
                                                .style = 2,
                                                .label = {"信  息"},
                                                .width = 600,
                                                .height = plainCardHeight + titleHeight,
                                                .closeListener = onClose});
    // Half of the height added for titles is taken off, which moves the content up as the card
    // grows. With a title height of 125 the card is 675 high and the content sits 62.5 higher.
    const Group content = display::newGroup(box).setY(screenMH() - designMiddle - 20 - titleHeight / 2);
    addPanel(content, 505, 87);
    addPanel(content, 633, 150);
    addPanel(content, 765, 88);
    addPanel(content, 869, 88);
    addNameLine(content, player, summary);
    addNumbers(content, player, summary);
    if (titleHeight > 0) addTitles(content, summary.titles, titleHeight);

    // No letter button for a player of another server, nor on the reader's own card.
    if (player.areaType || player.userId.count() == roleRtUtils::getRoleId()) return;
    // The addressee is copied into the closure, because the references passed to showCard may be
    // gone by the time the button is tapped.
    const auto write = [box, addressee = writeView::UserData{summary.vip, summary.name, player.userId}] {
        writeView::tryCreateView({.userData = addressee, .isNotRecent = true});
        box->close();
    };
    myWidget::newButton(box, {.label = {"写  信"}, .onRelease = write}).at(screenMW() + 172, box->frame.bottom() - 6);
}

void addMenuButton(Group menu, const std::string& picture, const std::string& label, double x, Fn<void()> onRelease) {
    const Group button =
        myWidget::newButton(
            menu, {.defaultFile = "assets/scene/chat/chat_1/" + picture, .bounds = {200, 100}, .onRelease = onRelease})
            .at(x, screenMH());
    ui::newText(menu, {.text = label, .size = 28, .color = "newColor4"}).at(x, button.boundsInParent().bottom() + 20);
}

}

std::string mapProgressText(std::string_view code) {
    if (code.empty()) return "";
    const char kind = code.front();
    // Characters two and three hold the map, so at least three are needed. In "3102" they are
    // "10"; whatever follows is ignored.
    const std::optional<Count> map = code.size() >= 3 ? text::toWhole(code.substr(1, 2)) : std::nullopt;
    const std::string lead = std::string(1, kind) + "-";
    // Without a readable map, or with a kind outside 1 to 3, only the lead remains: "2" gives
    // "2-".
    if (!map || kind < '1' || kind > '3') return lead;
    const auto& maps = newMap::mapData().chapters;
    // For kind 3, a map that the chapter table lacks is shown as the number of chapters.
    return text::cat(lead, kind == '3' && !maps.contains(*map) ? maps.length() : *map);
}

void btnMessage(const PlayerRef& player, Fn<void()> onClose) {
    // A player with an area is asked for by another command, which carries that area along with
    // the id.
    dataNetMod::callFunc({
        .data = player.areaType ? command("1304", {{"AreaType", player.areaType}, {"UserID", player.userId}})
                                : roleCommand("4553", {{"sideUserId", player.userId}}),
        .isSend = true,
        .funcCallBack = func::whileOnThisScreen(
            [player, onClose](const Json& reply) { showCard(player, readSummary(reply), onClose); }),
    });
}

void showBtnPrompt(const BtnPromptOptions& options) {
    constexpr double buttonInset = 250;
    const Group menu = display::newGroup(options.group).setName("shieldMessage");
    popupMod::createPromptBox(
        {.parent = menu, .style = 5, .y = screenMH() + 30, .closeListener = [menu] { menu.remove(); }});

    // With both buttons, each stands 250 from its side of the screen; the info button alone takes
    // the middle.
    const bool hasShield = options.btnNum >= 2;
    addMenuButton(menu, "xinxi_default.png", "信息", hasShield ? buttonInset : screenMW(),
                  [roleId = options.userID] { commonLayer::createRoleInfoLayerNew({.roleId = roleId}); });
    if (!hasShield) return;
    addMenuButton(menu, "pinbi_default.png", "屏蔽", screenW() - buttonInset, [menu, options] {
        // The listener runs before the menu is removed, and the options are held by copy, so they
        // outlive the caller's.
        tryCall(options.shieldListener, options.userID, options.userName, options.userVip);
        menu.remove();
    });
}

}
