/*
 * Turns chat records from the wire into messages, keeps a bounded list of them for each channel,
 * and answers questions about senders, shields, red envelopes and union read times. A record is
 * decoded first, which moves its time to the server's clock; a merge then compares that time with
 * one end of the stored list and adds what lies beyond it. The merges rely on lists that run
 * oldest first. Channel lists live in the shared chat configuration, while the two union times go
 * to a storage file and are compared only with each other.
 */
#include "modules/chat/messages.hpp"

#include <algorithm>
#include <ranges>

#include "engine/core/search.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/storageMod.hpp"
#include "net/netModule.hpp"
#include "net/routeRtUtils.hpp"

namespace chatModel {
namespace {

using Type = ChatMessage::Type;

// These names are the keys under which the times are saved, so renaming one loses touch with the
// value already in the file.
constexpr std::string_view lastUnionMsgKey = "chatLastUnionMsgTime", lastUnionVisitKey = "lastEnterUnionChatTime";

// One table serves both directions: readExtra fills these fields from the wire and toJson writes
// them back. A number added to ChatExtra but not here would be neither read nor sent.
constexpr std::pair<std::string_view, std::optional<int> ChatExtra::*> extraNumbers[] = {
    {"vip", &ChatExtra::vip},
    {"logo", &ChatExtra::logo},
    {"title", &ChatExtra::title},
    {"headWearId", &ChatExtra::headWearId},
    {"chatBoxId", &ChatExtra::chatBoxId},
    {"level", &ChatExtra::level},
    {"segment", &ChatExtra::segment},
    {"schoolStar", &ChatExtra::schoolStar},
    {"activityBadge", &ChatExtra::activityBadge},
    {"bgType", &ChatExtra::bgType},
};

/// These numbers end up in the paths of pictures, so nothing else will do: no fraction, no sign, no other text.
std::optional<int> wholeNumber(const Json& value) {
    // An empty optional compares as less than 0, so the dereference after it is reached only with
    // a value. -1 fails the first test; 3.5 fails the second even if its integer reading is 3.
    const std::optional<int> whole = value.optInteger();
    return whole >= 0 && *whole == value.number() ? whole : std::nullopt;
}

// Some fields carry JSON as text inside the record. Text that does not parse becomes a null value,
// so the readers find their fields absent instead of failing.
Json parseField(const Json& encoded) { return netModule::parseSent(encoded.string()).value_or(Json()); }

ChatExtra readExtra(const Json& block) {
    ChatExtra extra{.isDisplayVip = block["isDisplayVip"].optBoolean(),
                    .isRef = block["isRef"].optBoolean(),
                    .refCode = block["refCode"].optString()};
    for (const auto& [key, field] : extraNumbers) extra.*field = wholeNumber(block[key]);
    return extra;
}

// A pair is [text, colour]; without a colour the segment keeps the default of ChatSegment.
ChatSegment readSegment(const Json& pair) { return {pair[0].string(), pair[1].string(ChatSegment().color)}; }

RedBox readRedBox(const Json& block) {
    return {.redBoxId = block["redBoxId"],
            .propId = wholeNumber(block["propId"]).value_or(0),
            .redBoxSkinId = wholeNumber(block["redBoxSkinId"]).value_or(0),
            .msg = block["msg"].string(),
            .endTime = timelib::UTCToServer(UnixStamp(block["endTime"].count()))};
}

// Ids are kept as raw JSON, so their cost is the length of their written form: 12345 counts 5, and
// null counts nothing.
std::size_t lengthOf(const Json& value) { return value.isNull() ? 0 : value.dump().size(); }

std::size_t footprintOf(const ChatMessages& messages) {
    std::size_t total = 0;
    for (const ChatMessage& message : messages) total += footprint(message);
    return total;
}

// Only player messages and red envelopes are held against the shield list. Of the other types,
// just systemLine is kept off the bar.
bool isForChatBar(const ChatMessage& message, Channel channelId) {
    if (message.msgType == Type::player || message.msgType == Type::redBox) return !isShielded(message, channelId);
    return message.msgType != Type::systemLine;
}

}

ChatMessage decodeMsgData(const Json& wire) {
    ChatMessage message{.areaId = wire["AreaId"].optInteger(),
                        .roleId = wire["UserId"],
                        .name = wire["Nick"].string(),
                        .id = wire["Id"],
                        .userNewId = wire["UserNewId"],
                        .msgType = wire["Type"].as(Type::none),
                        .time = fromUTC(wire["Time"].number()),
                        .extra = readExtra(parseField(wire["Extra"])),
                        .msg = wire["Msg"].string()};
    // A record without a ChatId leaves the message's channel at its default.
    if (const auto chatId = wire["ChatId"].optInteger()) message.chatId = static_cast<Channel>(*chatId);
    // For these types Msg is itself encoded: a list of segments here, an object for a red
    // envelope. Other types use the plain string read above.
    if (message.msgType == Type::system || message.msgType == Type::systemLine) {
        message.segments = parseField(wire["Msg"]).list(readSegment);
    } else if (message.msgType == Type::redBox) {
        message.redBox = readRedBox(parseField(wire["Msg"]));
    }
    // This comes last because it needs the text, the segments and the envelope already filled in.
    chatMod::keepShown(message);
    return message;
}

// An estimate by length, not by capacity, so spare room in strings and vectors is not counted. A
// new field of variable length has to be added here, or the byte limit will not see it.
std::size_t footprint(const ChatMessage& message) {
    std::size_t size = sizeof message + message.name.size() + message.msg.size() + message.redBox.msg.size() +
                       message.extra.refCode.value_or("").size() + lengthOf(message.roleId) + lengthOf(message.id) +
                       lengthOf(message.userNewId) + lengthOf(message.redBox.redBoxId);
    for (const ChatSegment& segment : message.segments)
        size += sizeof segment + segment.text.size() + segment.color.size();
    return size;
}

std::size_t trimOldest(ChatMessages& messages) {
    // The count runs from the newest backwards and stops at the first message that does not fit.
    // With 1003 short messages it keeps 1000 and drops 3 from the front; a newest message above
    // the byte limit by itself empties the list.
    const std::size_t kept = newestThatFit(messages);
    const std::size_t dropped = messages.size() - kept;
    messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(dropped));
    return dropped;
}

ChatExtra newExtraTable() {
    ChatExtra extra{.vip = roleRtUtils::getRoleVipLv(),
                    .logo = roleRtUtils::getRoleHeadID(),
                    .title = roleRtUtils::getRoleTitle().integer(),
                    .headWearId = roleRtUtils::getRoleHeadBoxID(),
                    .isDisplayVip = roleRtUtils::getRoleVipDisplay()};
    // With the switch off the field stays empty, and toJson leaves it out.
    if (logicMod::isKgOn("tanabataBubble")) extra.chatBoxId = roleRtUtils::getRoleChatBoxID();
    return extra;
}

Json toJson(const ChatExtra& extra) {
    Json block = {{"isDisplayVip", extra.isDisplayVip}, {"isRef", extra.isRef}, {"refCode", extra.refCode}};
    for (const auto& [key, field] : extraNumbers) block.set(key, extra.*field);
    return block;
}

// Shifts by the server's zone in seconds, and toUTC is the exact reverse: with a zone of 28800,
// 1000 becomes 29800 and back.
ChatTime fromUTC(double utcSeconds) { return utcSeconds + static_cast<double>(timelib::serverTimeZone()); }
double toUTC(ChatTime time) { return time - static_cast<double>(timelib::serverTimeZone()); }

// This is the stored list itself, not a copy, so the merges change it in place.
ChatMessages& getChannelMsgs(Channel channelId) { return getNewChatData().msgs[channelId]; }

void cleanChannelMsgs(Channel channelId) { getChannelMsgs(channelId).clear(); }

ChatMessages mergeNewer(Channel channelId, ChatMessages messages) {
    ChatMessages& stored = getChannelMsgs(channelId);
    if (!stored.empty()) {
        // A time equal to the last stored one counts as already held. If the list ends at 100,
        // then of 90, 100 and 105 only 105 stays.
        std::erase_if(messages, [&](const ChatMessage& message) { return message.time <= stored.back().time; });
    }
    // Trimming the batch alone first makes the returned list true: what is left fits by itself, so
    // the second trim, which works from the front, can reach only messages stored before.
    trimOldest(messages);
    stored.insert(stored.end(), messages.begin(), messages.end());
    trimOldest(stored);
    return messages;
}

ChatMessages mergeOlder(Channel channelId, ChatMessages messages) {
    ChatMessages& stored = getChannelMsgs(channelId);
    if (!stored.empty()) {
        std::erase_if(messages, [&](const ChatMessage& message) { return message.time >= stored.front().time; });
    }
    // Older ones find room only below the newest that the channel keeps.
    const std::size_t room = LOOK_HISTORY_MAX - std::min(stored.size(), LOOK_HISTORY_MAX);
    // Both subtractions are unsigned, and the min keeps them from wrapping when the channel is at
    // or over a limit.
    const std::size_t bytes = LOOK_HISTORY_BYTES - std::min(footprintOf(stored), LOOK_HISTORY_BYTES);
    // The newest of the older batch are chosen because they adjoin the stored list, so no gap
    // opens. With 990 stored, a batch of 30 short messages gives its last 10.
    const std::size_t kept = newestThatFit(messages, std::identity{}, room, bytes);
    messages.erase(messages.begin(), messages.end() - static_cast<std::ptrdiff_t>(kept));
    stored.insert(stored.begin(), messages.begin(), messages.end());
    return messages;
}

std::optional<ChatMessage> getChannelMsgForChatBar(Channel channelId) {
    // Walks back from the newest and returns a copy of the first that passes, which outlives later
    // trimming of the list.
    for (const ChatMessage& message : getChannelMsgs(channelId) | std::views::reverse) {
        if (isForChatBar(message, channelId)) return message;
    }
    return std::nullopt;
}

std::optional<AwardTuple> getConsumeProduct(Channel channelId) {
    const auto* cost = findBy(getNewChatData().chatConsumeConfig, &gConfigure::NewChat::Cost::chatId, channelId);
    return cost ? std::optional(cost->consumeProduct) : std::nullopt;
}

// The role id came as raw JSON, a number or a string, so both sides are compared as text.
bool isOwnMessage(const ChatMessage& message) {
    return message.areaId == routeRtUtils::getCurAreaId() &&
           message.roleId.string() == std::to_string(roleRtUtils::getRoleId());
}

bool getIsJudgeBanChatChannel(Channel channelId) {
    return holds(gEnum::Chat::channels, channelId) && channelId != Channel::CHANNEL_ENLIGHTENMENTGARDEN;
}

bool isInSheildList(const Json& roleId, std::optional<int> areaId) {
    // Without this check, a message that lacks an area could equal a shield entry that lacks one
    // too.
    if (roleId.isNull() || !areaId) return false;
    return std::ranges::any_of(gConfigure::shield().LiaoTianList, [&](const gConfigure::ShieldedUser& user) {
        return user.areaId == areaId && user.roleId == roleId.string();
    });
}

bool isShielded(const ChatMessage& message, Channel channelId) {
    return getIsJudgeBanChatChannel(channelId) && isInSheildList(message.roleId, message.areaId);
}

// Only the presence of the key counts. Keys are the ids as text, the form in which the enter reply
// and a settled grab store them.
bool isInReceiveRedBoxList(const Json& redBoxId) {
    return getNewChatData().receiveRedBoxes.contains(redBoxId.string());
}

void setLastUnionSeenTime(ChatTime time) { storageMod::readExtraSidFile().set(lastUnionVisitKey, time); }

ChatTime getLastUnionSeenTime() { return storageMod::readExtraSidFile()[lastUnionVisitKey].number(); }

ChatTime getLastUnionMsgTime() { return storageMod::readExtraSidFile()[lastUnionMsgKey].number(); }

void setLastUnionMsgTime(ChatTime time) { storageMod::readExtraSidFile().set(lastUnionMsgKey, time); }

// Equal times count as seen: seen 500 with newest 500 gives false, with newest 501 true.
bool hasUnseenUnionMsg() { return getLastUnionSeenTime() < getLastUnionMsgTime(); }

}
