// The requests of chat. A reply reaches the store before its caller hears of it, and every callback is optional.
#pragma once

#include "store/attributes.hpp"
#include "store/chatMessage.hpp"

namespace chatModel {

using gEnum::Chat::Channel;

/// The item that a message in the cross-server channel uses up.
inline constexpr int crossHornPropId = 137;

/// Where a conversation takes place. The ids go to the server as they are given.
struct Room {
    Channel channelId = Channel::CHANNEL_NORMAL;
    Json pubChatId{};        ///< The room of an activity's public channel.
    Json crossWholeRunId{};  ///< The team or room of a channel with commands of its own.
    Json friendId{};
    std::optional<int> areaId{};  ///< The current server's otherwise.
    std::optional<int> areaType{};
};

/// What sending, fetching and polling hand on.
struct Received {
    bool isNoPermission = false;
    ChatMessages messages{};  ///< The new ones alone.
    std::optional<ChatNotice> notice{};
};

// ---- Reading and writing

struct EnterRequest {
    Fn<void()> onSuccess{};
    Fn<void()> onFail{};
};
/// Only the first success of a login needs the server.
void actionChatEnter(const EnterRequest& request);

struct SendRequest {
    Room room{};
    ChatTime lastTime = 0;  ///< Of the newest stored message.
    std::string msg{};
    ChatMessage::Type msgType = ChatMessage::Type::player;
    ChatExtra extra{};
    /// The player's own otherwise.
    std::optional<Count> roleId{};
    std::optional<std::string> name{};
    Fn<void(const Received&)> onSuccess{};
};
/// Takes the channel's cost once the server has answered.
void actionChatSend(const SendRequest& request);

/// With any other value the server's messages are handed on whole, and none is stored.
enum class TypeGet { latest = 1, newer = 2, older = 3 };

struct GetRequest {
    Room room{};
    ChatTime lastTime = 0;
    TypeGet typeGet = TypeGet::newer;
    std::optional<Count> roleId{};
    std::optional<bool> noLoading{};
    std::optional<bool> noShowErr{};
    int nLoadingType = 0;
    Fn<void(const Received&)> onSuccess{};
    Fn<void()> onError{};
    Fn<void()> onErrorAfter{};
};
void actionChatGet(const GetRequest& request);

struct GetLastRequest {
    Room room{};
    ChatTime lastTime = 0;
    std::vector<ChatMessage::Type> filterTypes{ChatMessage::Type::systemLine};  ///< The server leaves these out.
    std::optional<Count> roleId{};
    Fn<void(const Received&)> onSuccess{};
};
/// The chat bar's silent poll. It stores no message, and hands on neither the notice nor what shielded senders say.
void actionChatGetLast(const GetLastRequest& request);

// ---- Sharing

struct ShareRequest {
    Channel channelId = Channel::CHANNEL_NORMAL;
    std::string msg{};
    ChatExtra extra{};
    gEnum::Chat::Reference refType{};
    Fn<void()> onSuccess{};
    Fn<void()> onFail{};
};
void actionShare(const ShareRequest& request);

struct PrivateShareRequest {
    std::string msg{};
    Json extra{};  ///< Written over the player's sender block.
    gEnum::Chat::Reference shareType{};
    Json privateId{};
    Json shareParam{};
    Fn<void()> onSuccess{};
    Fn<void()> onFail{};
};
void actionPrivateShare(const PrivateShareRequest& request);

// ---- About a sender

struct ReportRequest {
    Channel channelId = Channel::CHANNEL_NORMAL;
    std::optional<int> areaId{};
    std::optional<Count> roleId{};
    int reportType = 0;
    Json targetRoleId{};
    std::optional<int> targetAreaId{};
    std::string other{};  ///< The player's remark.
    ChatTime msgTime = 0;
    Json msg{};  ///< See `reportedMsg`.
    Json id{};
    Json roomId{};
    Fn<void()> onSuccess{};
};
void actionChatReport(const ReportRequest& request);
/// What a report quotes of a message: a player's text, or the record of a red envelope.
Json reportedMsg(const ChatMessage& message);

struct ShieldRequest {
    std::optional<int> areaId{};
    Json shieldUserId{};
    std::string userName{};
    int userVip = 0;
    Fn<void()> onSuccess{};
};
/// Shields while the switch "newShieldUser" is on.
void actionAddShieldUser(const ShieldRequest& request);

struct LegacyShieldRequest {
    std::optional<int> areaId{};  ///< Not sent, but the entry matches nobody without it.
    Json userId{};
    std::string userName{};
    int userVip = 0;
    Fn<void()> onSuccess{};
    Fn<void()> onFail{};
};
/// Shields while it is off.
void action4552(const LegacyShieldRequest& request);

/// `id` is the sender's `userNewId`. It always calls back, with nothing when the request fails.
void actionRequestLocation(const Json& id, Fn<void(const std::optional<std::string>& location)> funcCallBack);

struct PrinceData {
    struct Father {
        Count roleId = 0;
        std::string name{};
        double strength = 0;
    };
    std::string princeId{};
    int sex = 1;
    int imageIndex = 1;
    std::string name{};
    std::optional<int> lv{};
    int aptitude = 1;  ///< The star level.
    int nobility = 1;
    Quadruple attributes{};
    Father father{};
    int marriageState = 0;  ///< 1 is already matched.
};
void actionRequestChatPrince(const std::string& princeId, Fn<void(const PrinceData&)> onSuccess);

}
