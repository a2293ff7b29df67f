// Chat messages on their way from the wire into the store, and the questions that screens ask about them.
#pragma once

#include <functional>
#include <iterator>

#include "store/chat.hpp"

namespace chatModel {

using gEnum::Chat::Channel;

inline gConfigure::NewChat& getNewChatData() { return gConfigure::newChat(); }
inline const gConfigure::ConditionCfg::Chat& getNewChatCfg() { return gConfigure::conditionCfg().newChat; }

// ---- The wire

ChatMessage decodeMsgData(const Json& wire);
/// The player's own sender block, which is the same in every channel.
ChatExtra newExtraTable();
/// Leaves out what is absent.
Json toJson(const ChatExtra& extra);

ChatTime fromUTC(double utcSeconds);
double toUTC(ChatTime time);

// ---- A channel's messages

/// History is no longer loaded once a channel holds this many messages, and a channel keeps no more than this: the
/// newest, however many the polls bring.
inline constexpr std::size_t LOOK_HISTORY_MAX = 1000;
/// Nor more than this of them in bytes. A thousand messages as long as their screens show take less.
inline constexpr std::size_t LOOK_HISTORY_BYTES = std::size_t{2} << 20;
/// What a message takes, its record with what it holds; what stands beyond the record is counted by its length.
std::size_t footprint(const ChatMessage& message);
/// How many of the newest rows (oldest first) fit in `room` messages and `bytes` bytes, each by the footprint of its
/// message: a list of messages, or the rows of a screen that shows them.
template <class Rows, class MessageOf = std::identity>
std::size_t newestThatFit(const Rows& rows, MessageOf messageOf = {}, std::size_t room = LOOK_HISTORY_MAX,
                          std::size_t bytes = LOOK_HISTORY_BYTES) {
    std::size_t kept = 0;
    for (auto row = std::rbegin(rows); row != std::rend(rows); ++row) {
        const std::size_t size = footprint(std::invoke(messageOf, *row));
        if (kept == room || size > bytes) break;
        bytes -= size;
        ++kept;
    }
    return kept;
}
/// Drops the oldest of a list, oldest first, until it keeps no more than `LOOK_HISTORY_MAX` messages and
/// `LOOK_HISTORY_BYTES` bytes; says how many went.
std::size_t trimOldest(ChatMessages& messages);

/// Oldest first.
ChatMessages& getChannelMsgs(Channel channelId);
void cleanChannelMsgs(Channel channelId);
/// Each stores those that lie strictly beyond its end of the list, so that overlapping replies add nothing twice, and
/// gives back those that it keeps, the oldest going once the channel is full in count or in bytes.
ChatMessages mergeNewer(Channel channelId, ChatMessages messages);
ChatMessages mergeOlder(Channel channelId, ChatMessages messages);
std::optional<ChatMessage> getChannelMsgForChatBar(Channel channelId);

/// What one message costs there, if anything.
std::optional<AwardTuple> getConsumeProduct(Channel channelId);

// ---- Senders

/// The same role on the same server.
bool isOwnMessage(const ChatMessage& message);
/// Whether the shield list applies to the channel.
bool getIsJudgeBanChatChannel(Channel channelId);
/// An entry without an area id matches nobody.
bool isInSheildList(const Json& roleId, std::optional<int> areaId);
/// The two above together.
bool isShielded(const ChatMessage& message, Channel channelId);

bool isInReceiveRedBoxList(const Json& redBoxId);

// ---- The union channel's red dot, by two times of the per-server file

/// The player has seen the union's messages up to this time.
ChatTime getLastUnionSeenTime();
void setLastUnionSeenTime(ChatTime time);
/// The newest union message that the chat bar has met.
ChatTime getLastUnionMsgTime();
void setLastUnionMsgTime(ChatTime time);
bool hasUnseenUnionMsg();

}
