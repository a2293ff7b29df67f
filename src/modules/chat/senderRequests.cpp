// The requests about another player: reporting, shielding, his location and his princes.
#include "host/models/marriageModel.hpp"
#include "lib/func/calls.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/requests.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "net/routeRtUtils.hpp"
#include "store/chat.hpp"
#include "store/settings/prince.hpp"

namespace chatModel {
namespace {

/// The `type` of both shield commands that adds a player to the list.
constexpr int addToShieldList = 1;

// Both shield commands end here, so the client's list grows only once the server has answered. The
// entry and the callback are captured by value, because the reply comes after the caller's request
// may be gone.
Fn<void(const Json&)> keepShield(gConfigure::ShieldedUser user, Fn<void()> onSuccess) {
    return [user, onSuccess](const Json&) {
        // The player joins the list before the caller hears of it, so a screen that redraws in
        // `onSuccess` already finds him there.
        gConfigure::shield().LiaoTianList.push_back(user);
        func::tryCall(onSuccess);
    };
}

// The id comes from the caller, not from the reply. Sex, image, star level and nobility fall back
// to 1, the same values that `PrinceData` starts with.
PrinceData readPrince(const std::string& princeId, const Json& details) {
    PrinceData prince{.princeId = princeId,
                      .sex = details["boyOrGirl"].integer(1),
                      .imageIndex = details["imageNum"].integer(1),
                      .name = details["name"].string(),
                      .aptitude = details["starLv"].integer(1),
                      .nobility = details["nobilityLv"].integer(1),
                      .attributes = readQuadruple(details["attribute"]),
                      .father = {.roleId = details["fatherUserId"].count(),
                                 .name = details["fatherName"].string(),
                                 .strength = details["fatherStrength"].number()},
                      .marriageState = details["marriageState"].integer()};
    // The level is looked up by star level. Without a row for that star level `lv` stays empty, so
    // a reader has to test it before use.
    if (const auto* aptitude = gSetting::prince().factor.find(details["starLv"].integer())) prince.lv = aptitude->lv;
    return prince;
}

}

// The channel decides which server gets the report. The request has no failure callback, so its
// caller hears only of a success.
void actionChatReport(const ReportRequest& request) {
    // These fields are common to both servers. The reporter's area and role default to the
    // player's own, while the target's ids are sent just as the caller gave them.
    NetParams params{.data = {{"ChatId", request.channelId},
                              {"AreaId", request.areaId.value_or(routeRtUtils::getCurAreaId())},
                              {"UserId", request.roleId.value_or(roleRtUtils::getRoleId())},
                              {"Other", request.other},
                              {"Type", request.reportType},
                              {"MsgTime", request.msgTime},
                              {"TargetId", request.targetRoleId},
                              {"TargetAreaId", request.targetAreaId},
                              {"Time", timelib::getCurrentStamp().seconds}},
                     .isSend = true,
                     .funcCallBack = [onSuccess = request.onSuccess](const Json&) { func::tryCall(onSuccess); }};
    // An old-server channel sends the common fields alone. The quoted message, its id and its room
    // go only with the new server's command.
    if (isOldServerChannel(request.channelId)) {
        params.data.set("cmd", "ChatReport");
        dataNetMod::callFunc(std::move(params));
    } else {
        params.data.merge(
            {{"cmd", "Chat.Report"}, {"Msg", request.msg}, {"Id", request.id}, {"RoomId", request.roomId}});
        dataNetMod::callNewServer(std::move(params));
    }
}

// The result is meant for `ReportRequest::msg`, and its shape depends on the message: plain text
// for every type but a red envelope, and an object for that one.
Json reportedMsg(const ChatMessage& message) {
    if (message.msgType != ChatMessage::Type::redBox) return message.msg;
    const RedBox& redBox = message.redBox;
    return {{"redBoxId", redBox.redBoxId},
            {"propId", redBox.propId},
            {"redBoxSkinId", redBox.redBoxSkinId},
            {"msg", redBox.msg},
            {"endTime", redBox.endTime.seconds}};
}

// The command takes a list of users, and this sends a list of one. The local entry is built
// beforehand but stored only by `keepShield`.
void actionAddShieldUser(const ShieldRequest& request) {
    const Json user = {{"roleId", request.shieldUserId}, {"areaId", request.areaId}};
    const Json fields = {{"userList", Json::array({user})}, {"type", addToShieldList}};
    // The list keeps the id as a string, while the server receives it in the form in which the
    // caller passed it.
    const gConfigure::ShieldedUser entry{request.shieldUserId.string(), request.userName, request.userVip,
                                         request.areaId};
    dataNetMod::callNewServer({.data = roleCommand("Chat.AddOrRelieveShield", fields),
                               .isSend = true,
                               .funcCallBack = keepShield(entry, request.onSuccess)});
}

void action4552(const LegacyShieldRequest& request) {
    const gConfigure::ShieldedUser entry{request.userId.string(), request.userName, request.userVip, request.areaId};
    dataNetMod::callFunc({.data = roleCommand("4552", {{"sideUserId", request.userId}, {"type", addToShieldList}}),
                          .isSend = true,
                          .funcCallBack = keepShield(entry, request.onSuccess),
                          .errorAfter = request.onFail});
}

void actionRequestLocation(const Json& id, Fn<void(const std::optional<std::string>& location)> funcCallBack) {
    // One handler serves every ending. A reply without `Body.location` gives an empty optional,
    // which is how the caller learns that there is no location.
    const auto answer = [funcCallBack](const Json& reply) {
        func::tryCall(funcCallBack, reply["Body"]["location"].optString());
    };
    // Success, a server error and a network failure each have a callback of their own, and all
    // three must lead to `answer`, or a caller that waits for the location would wait for ever.
    // The network failure brings no reply, so an empty one is passed in.
    dataNetMod::callNewServer({.data = command("Basic.GetLocation", {{"id", id}}),
                               .isSend = true,
                               .noShowErr = true,
                               .funcCallBack = answer,
                               .errorCallBack = answer,
                               .netErrorCallBack = [answer] { answer({}); }});
}

void actionRequestChatPrince(const std::string& princeId, Fn<void(const PrinceData&)> onSuccess) {
    // The id is captured along with the callback, since `readPrince` needs it when the details
    // arrive.
    marriageModel::request_viewPrinceDetail(princeId, [princeId, onSuccess](const Json& details) {
        func::tryCall(onSuccess, readPrince(princeId, details));
    });
}

}
