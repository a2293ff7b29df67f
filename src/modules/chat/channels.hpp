// The fixed vocabulary of chat: its channels, which of them are shown together, and the commands that serve each.
#pragma once

#include <span>

#include "config/gEnum/chat.hpp"
#include "engine/core/basics.hpp"

namespace chatModel {

using gEnum::Chat::Channel;

struct ChannelCfg {
    Channel enum_{};
    std::string name;
    std::string folder;  ///< The caption of its tab.
    /// The badge before a message on the chat bar.
    std::string smallIcon;
    std::string newSmallIcon;
    /// What the tip card of a sender offers.
    bool isShield = false;
    bool isWrite = false;
    bool isReport = false;
    bool isCross = false;  ///< It mixes the players of several servers.
    bool isShowTitle = false;
    bool isShowSchoolStar = false;
    bool isNoChatId = false;  ///< It is one room, whatever `pubChatId` says.
};

/// Null for a channel without a row.
const ChannelCfg* getChannelCfg(Channel channelId);
/// For those who read only the flags: a channel without a row has none set.
ChannelCfg getChannelFlags(Channel channelId);

inline constexpr int defaultScheme = 1, friendScheme = 6;
/// The channels in the order of their tabs; none for a number that is no scheme.
std::span<const Channel> getChannelScheme(int schemeType = defaultScheme);

struct ChannelSwitch {
    bool isOpen = true;
    std::string text{};  ///< Why not; "&" breaks the line.
};
ChannelSwitch isChannelSwitchOpened(Channel channelId);

/// Whether the player asked not to confirm the cost of a message again.
bool getIsCloseChatCostTip(Channel channelId);
void setIsCloseChatCostTip(Channel channelId, bool isClosed = false);

// ---- Routes

struct CommandPair {
    std::string send;
    std::string receive;
};
/// Null for a channel without commands of its own.
const CommandPair* newServerChannel(Channel channelId);
/// The channels that the old chat server serves at this moment.
std::vector<Channel> getOldReportChannel();
bool isOldServerChannel(Channel channelId);
/// Neither of the two routes above serves it.
bool isRequestPublicServer(Channel channelId);

// ---- Red envelopes and emoji

/// Empty for a channel without red envelopes.
std::vector<int> getRedBoxShowRedBoxPropIds(Channel channelId);
/// The highest skin id.
constexpr int getRedBoxMaxId() { return 6; }
/// The art of the flap with which an envelope of that skin opens.
constexpr int getAnimateResourcePathId(int redBoxSkinId = 0) { return redBoxSkinId == 2 ? 2 : 0; }

struct EmojiKey {
    std::string key;
    int order = 0;
};
std::vector<EmojiKey> getSortedEmojiKeys();
/// A paid emoji that the player has not unlocked.
bool isEmojiLocked(const std::string& key);

}
