/*
 * Shows a small card about a message's sender and carries out the action chosen on it.
 * createRoleTipView stacks an identity block, a grid of buttons and a foot, and draws the frame
 * last, when the total height is known. actionsIn decides from the channel's flags, the moderation
 * settings and a feature switch which buttons appear. A button removes the card and then calls its
 * handler with its own copies of the context and the message. Handlers that make no sense against
 * oneself check for that and answer with a prompt.
 */
#include "scenes/chat/views/roleTipView.hpp"

#include <algorithm>

#include "engine/core/search.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/popupMod.hpp"
#include "host/scenes/writeView.hpp"
#include "launch/screen.hpp"
#include "layer/roleInfoLayer.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/chat/messages.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/routeRtUtils.hpp"
#include "scenes/chat/views/senderLine.hpp"

namespace chat {
namespace {

// Compared with the size of the list before a request is made: with 99 entries one more may be
// added, with 100 it is refused.
constexpr std::size_t shieldLimit = 100;
constexpr int crossAreaType = 1;
/// The scenes from which a player's court may be visited.
constexpr std::string_view visitingScenes[] = {"scenes.throneRoom.throneRoomScene", "scenes.mainCity.main.scene",
                                               "scenes.newTerritory.province.scene", "scenes.friend.scene"};

constexpr double cardWidth = 410;
constexpr double identityHeight = 140;
constexpr double footHeight = 30;
constexpr Size buttonSize{160, 58};
constexpr Size buttonGap{35, 15};
constexpr Insets screenMargin{.left = 90, .top = 140, .right = 90, .bottom = 115};

// ---- Actions

void onWrite(const Context&, const ChatMessage& message) {
    // Mail goes only to players of the current area. For a sender from another one the button does
    // nothing and gives no prompt.
    if (message.areaId != routeRtUtils::getCurAreaId()) return;
    if (chatModel::isOwnMessage(message)) {
        func::prompt("不能给自己发送邮件!");
        return;
    }
    writeView::tryCreateView(
        {.userData = {.vip = message.extra.vip.value_or(0), .name = message.name, .id = message.roleId},
         .isNotRecent = true});
}

void shield(const ChatMessage& message) {
    // Runs when the player confirms, so a full list is reported after the question and not before
    // it.
    if (gConfigure::shield().LiaoTianList.size() >= shieldLimit) {
        func::prompt("人数已满,请移除方可继续屏蔽");
        return;
    }
    const auto onSuccess = [] { func::prompt("屏蔽成功!"); };
    const int vip = message.extra.vip.value_or(0);
    // The switch selects which of two requests is sent. Both take the same five values, so a
    // change to one call belongs in the other too.
    if (logicMod::isKgOn("newShieldUser")) {
        chatModel::actionAddShieldUser({message.areaId, message.roleId, message.name, vip, onSuccess});
    } else {
        chatModel::action4552({message.areaId, message.roleId, message.name, vip, onSuccess});
    }
}

void onShield(const Context& context, const ChatMessage& message) {
    if (chatModel::isOwnMessage(message)) {
        func::prompt("不能屏蔽自己!");
        return;
    }
    // Tested before the question is put, so a player who is already shielded gets a prompt and no
    // second request.
    if (chatModel::isInSheildList(message.roleId, message.areaId)) {
        func::prompt("对方已在您的屏蔽列表中!");
        return;
    }
    Rich warning{{.content = "屏蔽该玩家消息？", .color = "newColor3"}};
    for (const char* line : {"注意：", "1、屏蔽后将无法看到该玩家发送信息", "2、设置中屏蔽列表可取消屏蔽"})
        warning.push_back({.content = line, .yPadding = 5});
    // The listener owns a copy of the message, because it runs after this function has returned.
    popupMod::createPromptBox({.parent = context.overlay,
                               .label = {"屏  蔽"},
                               .container = {.rich = warning, .width = 500, .align = Align::left},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = [message] { shield(message); }});
}

void onReport(const Context& context, const ChatMessage& message) {
    if (chatModel::isOwnMessage(message)) {
        func::prompt("不能举报自己!");
        return;
    }
    // The report box hangs under a group of its own, so that a successful report can take it away
    // by removing that group.
    const Group form = display::newGroup(context.overlay);
    const auto onReported = [form] {
        form.remove();
        func::prompt("举报成功");
    };
    // The room and message are copied, as the player may take any time to fill in the form. The
    // room's id is its pubChatId where one exists and its crossWholeRunId otherwise.
    const auto report = [room = context.room, message, onReported](int reportType, const std::string& remark) {
        chatModel::actionChatReport({.channelId = room.channelId,
                                     .reportType = reportType,
                                     .targetRoleId = message.roleId,
                                     .targetAreaId = message.areaId,
                                     .other = remark,
                                     .msgTime = message.time,
                                     .msg = chatModel::reportedMsg(message),
                                     .id = message.id,
                                     .roomId = room.pubChatId.exists() ? room.pubChatId : room.crossWholeRunId,
                                     .onSuccess = onReported});
    };
    popupMod::createReportBox({.parent = form, .name = chatMod::getShownName(message), .okListener = report});
}

ChatModeration::Sender senderOf(const ChatMessage& message) {
    // A sender without a userNewId is passed on with an empty JSON string in its place, so the
    // callbacks need not deal with an absent value.
    return {.name = message.name, .userNewId = message.userNewId.exists() ? message.userNewId : Json("")};
}

void onBanTalk(const Context& context, const ChatMessage& message) {
    func::tryCall(context.moderation.banTalkCallBack, senderOf(message));
}

void onBlacklist(const Context& context, const ChatMessage& message) {
    func::tryCall(context.moderation.blacklistCallBack, senderOf(message));
}

// The handler is a plain function pointer and can hold no state, so whatever an action needs must
// come from the context or the message.
struct TipAction {
    std::string caption;
    bool isOffered;
    void (*run)(const Context&, const ChatMessage&);
};

// The order here is the order of the buttons on the card. The first entry is offered in any
// channel, so the grid has at least one row. Active moderation withdraws writing and shielding,
// while banning and blacklisting each follow a flag of their own.
std::vector<TipAction> actionsIn(const Context& context) {
    const chatModel::ChannelCfg channel = chatModel::getChannelFlags(context.room.channelId);
    const ChatModeration& moderation = context.moderation;
    return {{"玩家信息", true, onInfo},
            {"写  信", channel.isWrite && !moderation.isOn() && !logicMod::isKgOn("optimize7_1"), onWrite},
            {"举  报", channel.isReport, onReport},
            {"屏蔽玩家", channel.isShield && !moderation.isOn(), onShield},
            {"禁  言", moderation.isShowBanTalk, onBanTalk},
            {"拉  黑", moderation.isShowBlacklist, onBlacklist}};
}

// ---- The card

void addIdentity(Group box, const RoleTipOptions& options) {
    // The centre of the head. Its y is also the height on which the block of text is centred
    // below.
    constexpr Point head{76, 74};
    constexpr double textX = 140;
    const ChatMessage& sender = options.data;
    createSenderHead(box, sender).at(head);

    std::vector<Object> lines{
        uiMod::newText(box, {chatMod::getShownName(sender), 28, "newColor2"}),
        gameUiMod::createAreaTypeText(
            box, {.areaNum = sender.areaId.value_or(0), .sameColor = "newColor3", .differentColor = "newColor11"}),
        uiMod::newText(box, {"编号: " + sender.roleId.string("0"), 22, "newColor4"})};
    // The place is optional, so the block has three or four lines; with four, the spacing turns
    // from 2 to -2 to keep it compact.
    if (options.location) lines.push_back(uiMod::newText(box, {"IP属地 : " + *options.location, 20, "newColor4"}));
    // A line may take 410 - 140 - 20 = 250 in width. Longer names are scaled down so that they
    // stay inside the frame.
    for (const Object& line : lines)
        uiMod::shrinkToFit(line.anchor(0, 0.5).setX(textX), {cardWidth - textX - 20, line.height()});
    const double height = uiMod::layout(lines, {.align = "top", .padding = options.location ? -2.0 : 2.0});
    // Shifts the stacked lines so that their middle meets the head's. A block 100 high moves down
    // by 74 - 50 = 24.
    for (const Object& line : lines) line.moveBy(0, head.y - height / 2);
}

/// Gives the height of the block of buttons.
double addButtons(Group box, Group card, const Context& context, const ChatMessage& message) {
    std::vector<Object> buttons;
    for (const TipAction& action : actionsIn(context)) {
        if (!action.isOffered) continue;
        // Context and message are captured by value, since the references last only until the card
        // is built. The card goes before the handler runs, so a box that the handler opens does
        // not share the overlay with it.
        const auto choose = [card, context, message, run = action.run] {
            card.remove();
            run(context, message);
        };
        buttons.push_back(myWidget::newButton(
            box,
            {.label = {action.caption}, .width = buttonSize.width, .height = buttonSize.height, .onRelease = choose}));
    }
    // The step from one button's centre to the next: 195 across and 73 down.
    const Size pitch{buttonSize.width + buttonGap.width, buttonSize.height + buttonGap.height};
    // The first column's centre is (410 - 195) / 2 = 107.5 and the second's 302.5, which puts the
    // pair in the middle of the card. The first row is centred at 140 + 29 = 169, right below the
    // identity block.
    const int rows = uiMod::gridLayout(buttons, {.numOfLine = 2,
                                                 .x = (cardWidth - pitch.width) / 2,
                                                 .y = identityHeight + buttonSize.height / 2,
                                                 .xPadding = pitch.width,
                                                 .yPadding = pitch.height});
    // The gap after the last row is taken off again: one row gives 58, two give 131 and three give
    // 204.
    return rows * pitch.height - buttonGap.height;
}

Point topLeftOf(const RoleTipOptions& options, double height) {
    // Centres the card on the tapped head, or on the screen when no height is given.
    const double wanted = options.contentY.value_or(screenMH()) - height / 2;
    // The clamp keeps the card 140 from the top and 115 from the bottom. On a screen 1280 high, a
    // card of 301 has its top between 140 and 864, so a head at 100 gives 140 and not -50.5.
    // std::clamp needs its lower bound not to exceed the upper one, so the screen must be at least
    // 255 higher than the card.
    return {options.align == Side::left ? screenMargin.left : screenW() - screenMargin.right - cardWidth,
            std::clamp(wanted, screenMargin.top, screenH() - screenMargin.bottom - height)};
}

}

void onInfo(const Context& context, const ChatMessage& message) {
    // Has three states: it stays empty when the room has no area type and the channel is not a
    // cross one, which leaves the question open for the layer.
    std::optional<bool> isCross;
    if (context.room.areaType) isCross = context.room.areaType == crossAreaType;
    // Comes second because a cross channel overrules whatever the room's area type said.
    if (chatModel::getChannelFlags(context.room.channelId).isCross) isCross = true;
    commonLayer::createRoleInfoLayerNew({.roleId = message.userNewId.exists() ? message.userNewId : message.roleId,
                                         .areaId = message.areaId,
                                         .isCross = isCross,
                                         .isCanVisit = holds(visitingScenes, sceneManager::currentSceneName())});
}

Group createRoleTipView(const Context& context, const RoleTipOptions& options) {
    const Group card = display::newGroup(context.overlay);
    // Made before the box, so it lies beneath it and a tap beside the card closes the card.
    uiMod::createTouchLayer(card, {.hideLabel = true, .onRelease = [card] { card.remove(); }});
    const Group box = display::newGroup(card);
    addIdentity(box, options);
    // Four buttons make two rows and a height of 140 + 131 + 30 = 301.
    const double height = identityHeight + addButtons(box, card, context, options.data) + footHeight;
    // The frame is created after its contents because it needs their height, and is then sent
    // behind them. It swallows touches so that a tap between the buttons does not reach the layer
    // that closes the card.
    ui::newSprite9Image({.group = box,
                         .path = "assets/unpack/box_draw/box_chat_role_info.png",
                         .width = cardWidth,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0})
        .toBack()
        .swallowTouches();
    box.at(topLeftOf(options, height));
    return card;
}

}
