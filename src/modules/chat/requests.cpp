// Entering, sending, fetching and sharing.
#include "modules/chat/requests.hpp"

#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/messages.hpp"
#include "modules/navigation/chatGuards.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "net/routeRtUtils.hpp"

namespace chatModel {
namespace {

/// One operation under its name on each of the three routes.
struct Operation {
    // A pointer to member, so that route can take the send or the receive name out of whichever
    // pair the channel has.
    std::string CommandPair::*paired;
    std::string_view onPublicServer;
    std::string_view onOldServer;
};
constexpr Operation sending{&CommandPair::send, "Chat.SendPub", "ChatSend"};
constexpr Operation fetching{&CommandPair::receive, "Chat.ReceivePub", "ChatGet"};
// Differs from fetching only on the old server. On the other routes both use the same command, and
// the Type field tells them what to return.
constexpr Operation polling{&CommandPair::receive, "Chat.ReceivePub", "ChatGetLast"};

Json publicRoomId(const Room& room) {
    // A channel that is a single room, or a room without a public id, is addressed by the
    // channel's own number.
    const bool isOneRoom = room.pubChatId.isNull() || getChannelFlags(room.channelId).isNoChatId;
    return isOneRoom ? Json(room.channelId) : room.pubChatId;
}

/// Adds the command's name and the room's id, and sends the record by the channel's route.
void route(const Operation& operation, const Room& room, NetParams params) {
    params.isSend = true;
    // The order of the tests decides: a channel with its own command pair takes that route even if
    // it would also pass the public server test, and the old server gets what remains.
    if (const CommandPair* pair = newServerChannel(room.channelId)) {
        params.data.set("cmd", pair->*operation.paired).set("Id", room.crossWholeRunId);
        dataNetMod::callNewServer(std::move(params));
    } else if (isRequestPublicServer(room.channelId)) {
        params.data.set("cmd", operation.onPublicServer).set("Id", publicRoomId(room));
        dataNetMod::callNewServer(std::move(params));
    } else {
        params.data.set("cmd", operation.onOldServer).set("Id", room.crossWholeRunId);
        dataNetMod::callFunc(std::move(params));
    }
}

// The request's area and role come first, and the player's own fill in for those left out.
Json commonFields(const Room& room, std::optional<Count> roleId, ChatTime lastTime) {
    return {{"ChatId", room.channelId},
            {"AreaId", room.areaId.value_or(routeRtUtils::getCurAreaId())},
            {"UserId", roleId.value_or(roleRtUtils::getRoleId())},
            {"LastTime", lastTime == 0 ? 0 : toUTC(lastTime)},
            {"Time", timelib::getCurrentStamp().seconds}};
}

/// Also keeps the notice. The old chat server answers without a `Body`. Of a longer list than a channel keeps, only the
/// newest messages are read: the others would be dropped at once.
Received receive(const Json& reply) {
    const Json& body = reply.has("Body") ? reply["Body"] : reply;
    Received received{.isNoPermission = body["Permit"].isTruthy()};
    const Json::Array& wire = body["MsgList"].items();
    // Taken from the end, as the list runs oldest first: of 1200 messages, reading starts at index
    // 200. The min also keeps the iterator within a shorter or empty list.
    const auto kept = std::min(wire.size(), LOOK_HISTORY_MAX);
    received.messages.reserve(kept);
    for (auto message = wire.end() - static_cast<std::ptrdiff_t>(kept); message != wire.end(); ++message)
        received.messages.push_back(decodeMsgData(*message));
    // A reply without a notice leaves the stored one as it was.
    if (const Json& notice = body["Notice"]; notice.isTruthy()) {
        received.notice = {notice["Msg"].string(), notice["Time"].number(), notice["Nick"].string()};
        getNewChatData().notice = received.notice;
    }
    return received;
}

// Latest and newer messages join the end of the channel's list, older ones its start. The result
// is what the channel really took, which can be less than the reply held.
ChatMessages storeFetched(Channel channelId, TypeGet typeGet, const ChatMessages& messages) {
    switch (typeGet) {
        case TypeGet::latest:
        case TypeGet::newer: return mergeNewer(channelId, messages);
        case TypeGet::older: return mergeOlder(channelId, messages);
    }
    // Reached only by a value outside the three cases, whose messages are handed back without
    // being stored.
    return messages;
}

void storeEnterReply(const Json& body) {
    constexpr std::size_t wholeTuple = 4;
    gConfigure::NewChat& chat = getNewChatData();
    // The reply is the whole picture, so both collections are emptied and rebuilt; otherwise
    // entries of an earlier session would linger.
    chat.receiveRedBoxes.clear();
    // A copy, because the time inside is rewritten to the server's clock before the entry is
    // stored. An entry without that item is stored unchanged.
    for (Json entry : body["ReceiveRedBoxes"]) {
        if (Json* time = nth(entry.editItems(), 2)) *time = fromUTC(time->number());
        chat.receiveRedBoxes[entry[0].string()] = entry;
    }
    chat.chatConsumeConfig.clear();
    for (const Json& row : body["chatConsumeConfig"]) {
        // A row without a complete product is skipped, so getConsumeProduct finds no cost for that
        // channel and sending there takes nothing.
        if (row["consumeProduct"].size() < wholeTuple) continue;
        chat.chatConsumeConfig.push_back({row["chatId"].as(Channel{}), readAward(row["consumeProduct"])});
    }
}

void takeSendCost(Channel channelId) {
    if (std::optional<AwardTuple> cost = getConsumeProduct(channelId)) {
        // The cost is a copy, so the configuration keeps its positive count. A cost of 5 is booked
        // as an award of -5.
        cost->num = -cost->num;
        goodsAwardMod::Award({*cost});
    }
}

}

void actionChatEnter(const EnterRequest& request) {
    // Entering is asked for once; later calls succeed at once from what the store holds.
    if (getNewChatData().isEnter) return func::tryCall(request.onSuccess);
    const auto onReply = [request](const Json& reply) {
        getNewChatData().isEnter = true;
        if (!reply.has("Body")) return;
        // Filled before the callback runs, so that the caller already finds the costs and the
        // received envelopes.
        storeEnterReply(reply["Body"]);
        func::tryCall(request.onSuccess);
    };
    dataNetMod::callNewServer(
        {.data = roleCommand("Chat.Enter"), .isSend = true, .funcCallBack = onReply, .errorAfter = request.onFail});
}

void actionChatSend(const SendRequest& request) {
    // While the switch is on, nothing is sent and the prompt is the only response; onSuccess does
    // not run.
    if (logicMod::isKgOn("closeChatSend")) {
        func::prompt("聊天系统暂时关闭");
        return;
    }
    Json fields = commonFields(request.room, request.roleId, request.lastTime);
    fields.merge({{"AreaType", request.room.areaType},
                  {"FriendId", request.room.friendId},
                  {"Nick", request.name.value_or(roleRtUtils::getRoleName())},
                  {"Type", request.msgType},
                  {"Msg", request.msg},
                  {"Extra", toJson(request.extra).dump()}});
    const auto onReply = [channelId = request.room.channelId, onSuccess = request.onSuccess](const Json& reply) {
        takeSendCost(channelId);
        Received received = receive(reply);
        // The caller gets only what the channel newly took, so a screen that appends these does
        // not show an already stored message twice.
        received.messages = mergeNewer(channelId, received.messages);
        // Speaking in the cross channel uses up one horn item, unless the reply refuses
        // permission.
        if (!received.isNoPermission && channelId == Channel::CHANNEL_CROSS)
            propMod::addPropNumber(crossHornPropId, -1);
        func::tryCall(onSuccess, received);
    };
    route(sending, request.room, {.data = fields, .funcCallBack = onReply});
}

// Loads a stretch of a channel's messages and stores it. The direction in typeGet goes to the
// server and also decides which end of the list the reply joins, so the two cannot disagree.
void actionChatGet(const GetRequest& request) {
    Json fields = commonFields(request.room, request.roleId, request.lastTime);
    fields.merge({{"AreaType", request.room.areaType}, {"FriendId", request.room.friendId}, {"Type", request.typeGet}});
    const auto onReply = [request](const Json& reply) {
        Received received = receive(reply);
        received.messages = storeFetched(request.room.channelId, request.typeGet, received.messages);
        func::tryCall(request.onSuccess, received);
    };
    // onError serves both an error reply and a network failure, while onErrorAfter is passed on as
    // a separate stage.
    route(fetching, request.room,
          {.data = fields,
           .noLoading = request.noLoading,
           .noShowErr = request.noShowErr,
           .isNotPrint = true,
           .nLoadingType = request.nLoadingType,
           .funcCallBack = onReply,
           .errorCallBack = [onError = request.onError](const Json&) { func::tryCall(onError); },
           .errorAfter = request.onErrorAfter,
           .netErrorCallBack = request.onError});
}

// Polls for the newest messages and hands them over without merging them into the channel, so a
// caller that wants them kept has to store them itself.
void actionChatGetLast(const GetLastRequest& request) {
    Json fields = commonFields(request.room, request.roleId, request.lastTime);
    fields.set("FilterTypes", request.filterTypes);
    // The old server has a command of its own for this, so only the other routes need the type
    // spelled out.
    if (!isOldServerChannel(request.room.channelId)) fields.set("Type", TypeGet::latest);
    const auto onReply = [onSuccess = request.onSuccess](const Json& reply) {
        Received received = receive(reply);
        // receive has already put the notice in the store; here it is only withheld from the
        // caller.
        received.notice.reset();
        // The shield list applies here in every channel, without the channel test that isShielded
        // makes.
        std::erase_if(received.messages,
                      [](const ChatMessage& message) { return isInSheildList(message.roleId, message.areaId); });
        func::tryCall(onSuccess, received);
    };
    // Runs in the background: no loading sign, no error pop-up and no failure callback, so a
    // failed poll passes unnoticed by the caller.
    route(polling, request.room,
          {.data = fields, .noLoading = true, .noShowErr = true, .isNotPrint = true, .funcCallBack = onReply});
}

void actionShare(const ShareRequest& request) {
    const Json fields = {{"chatId", request.channelId},
                         {"shareType", request.refType},
                         {"msg", request.msg},
                         {"extra", toJson(request.extra).dump()}};
    const auto onReply = [request](const Json& reply) {
        const std::optional<Count> coolDown = reply["Body"]["cd"].optCount();
        // Without a cooldown in the reply, no time is recorded and onSuccess is not run.
        if (!coolDown) return;
        // Stored as the moment when sharing opens again, one for each share type: at stamp 1000 a
        // cooldown of 30 gives 1030.
        logicMod::setShareColdTime(static_cast<int>(request.refType), timelib::getCurrentStamp() + *coolDown);
        func::tryCall(request.onSuccess);
    };
    dataNetMod::callNewServer({.data = roleCommand("chat.Share", fields),
                               .isSend = true,
                               .funcCallBack = onReply,
                               .errorCallBack = [request](const Json&) { func::tryCall(request.onFail); }});
}

void actionPrivateShare(const PrivateShareRequest& request) {
    // The player's own sender block is the base and the request's extra is merged into it, so
    // callers pass only what is particular to the share. actionShare, in contrast, sends the extra
    // just as given.
    const Json fields = {{"shareParam", request.shareParam},
                         {"privateId", request.privateId},
                         {"shareType", request.shareType},
                         {"msg", request.msg},
                         {"extra", toJson(newExtraTable()).merge(request.extra).dump()}};
    // The reply's content is not used: its arrival alone means success.
    dataNetMod::callNewServer({.data = roleCommand("Chat.PrivateShare", fields),
                               .isSend = true,
                               .funcCallBack = [request](const Json&) { func::tryCall(request.onSuccess); },
                               .errorCallBack = [request](const Json&) { func::tryCall(request.onFail); }});
}

}
