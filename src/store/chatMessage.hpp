// The records of chat: a decoded message with its sender block, and a notice.
#pragma once

#include "config/gEnum/chat.hpp"
#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"

/// Seconds on the server clock with their fraction, by which the servers tell the messages of one second apart.
using ChatTime = double;

/// The `Extra` of a message. Another player's client wrote it, so what is not of the expected type is absent.
struct ChatExtra {
    // The sender block.
    std::optional<int> vip{};
    std::optional<int> logo{};  ///< The head id.
    std::optional<int> title{};
    std::optional<int> headWearId{};
    std::optional<bool> isDisplayVip{};
    std::optional<int> chatBoxId{};

    // From the screen that sent it.
    std::optional<bool> isRef{};
    std::optional<std::string> refCode{};
    std::optional<int> level{};
    std::optional<int> segment{};

    // From the server.
    std::optional<int> schoolStar{};
    std::optional<int> activityBadge{};
    std::optional<int> bgType{};
};

/// A piece of a system message.
struct ChatSegment {
    std::string text{};
    /// As it came: a name with "newColor" in it, or the number of a "color".
    std::string color = "newColor1";
};

struct RedBox {
    Json redBoxId{};
    int propId = 0;  ///< 0 is an official envelope.
    int redBoxSkinId = 0;
    std::string msg{};  ///< The greeting.
    ServerStamp endTime{};
};

/// Ids keep the form that they have on the wire, and compare as text.
struct ChatMessage {
    enum class Type { none, system, player, redBox, systemLine };

    bool isNpc() const { return roleId.string("0") == "0"; }

    std::optional<int> areaId{};
    Json roleId{};
    std::string name{};
    std::optional<gEnum::Chat::Channel> chatId{};
    Json id{};
    Json userNewId{};
    Type msgType = Type::none;
    ChatTime time = 0;
    ChatExtra extra{};

    /// The text as it was sent; in a player's message, chat markup.
    std::string msg{};
    /// What that text decodes to in the two kinds of system message, and in a red envelope.
    std::vector<ChatSegment> segments{};
    RedBox redBox{};
};

using ChatMessages = std::vector<ChatMessage>;

struct ChatNotice {
    std::string msg{};
    ChatTime time = 0;  ///< It is shown until then.
    std::string name{};
};
