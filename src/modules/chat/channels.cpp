/*
 * Answers what the rest of chat asks about a channel: its display row, its place in a tab scheme,
 * whether it is open, and which route carries its messages. Rows and schemes are read from a JSON
 * config module into one shared table object, while commands, switch keys and envelope items are
 * fixed maps in the code. Switches, locks and player choices are looked up at each call, so those
 * answers can change during a session. The routing questions build on each other: the public
 * server gets whatever has neither its own commands nor a place on the old server's list.
 */
#include "modules/chat/channels.hpp"

#include <algorithm>

#include "config/emoji.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/search.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/chat.hpp"
#include "store/looks.hpp"
#include "store/union.hpp"

namespace chatModel {
namespace {

using enum Channel;

ChannelCfg readChannel(const Json& row) {
    const std::string folder = "assets/unpack/other_new/";
    // One badge name yields both icons: "x" becomes "chat_tip_x.png" and "new_chat_tip_x.png" in
    // the same folder.
    const std::string badge = "chat_tip_" + row["badge"].string() + ".png";
    // The flag list is read once and kept inside the lambda, then searched for each field below. A
    // flag that is not listed is simply false.
    const auto has = [flags = row["flags"].strings()](std::string_view flag) { return holds(flags, flag); };
    return {.enum_ = row["enum"].as(Channel{}),
            .name = row["name"].string(),
            .folder = row["folder"].string(),
            .smallIcon = folder + badge,
            .newSmallIcon = folder + "new_" + badge,
            .isShield = has("isShield"),
            .isWrite = has("isWrite"),
            .isReport = has("isReport"),
            .isCross = has("isCross"),
            .isShowTitle = has("isShowTitle"),
            .isShowSchoolStar = has("isShowSchoolStar"),
            .isNoChatId = has("isNoChatId")};
}

std::vector<Channel> readScheme(const Json& ids) {
    return ids.list([](const Json& id) { return id.as(Channel{}); });
}

struct Tables {
    Tables() {
        const Json& data = dataModule("config/chatChannels");
        channelCfg = data["channelCfg"].list(readChannel);
        for (const auto& [number, ids] : data["channelScheme"].byId()) channelScheme[number] = readScheme(ids);
    }

    std::vector<ChannelCfg> channelCfg;
    std::map<int, std::vector<Channel>> channelScheme;
};
// `getChannelCfg` and `getChannelScheme` hand out pointers and spans into these tables, so they
// must not be kept beyond the life of this state.
ModuleState<Tables> tables{"scenes.chat.model", Until::restart};

const CommandPair roomCommands{"Chat.Send", "Chat.Receive"};
// A channel listed here leaves the public server route, because `isRequestPublicServer` tests for
// a row. The last two channels send with commands of their own but share one receive command.
const std::map<Channel, CommandPair> commandPairs = {
    {CHANNEL_FRIEND, {"YouBang.SentMsg", "YouBang.GetDetailesMsg"}},
    {CHANNEL_CROSS_WHOLE_RUN, roomCommands},
    {CHANNEL_UNION_ACMEWAR_DIVISION, roomCommands},
    {CHANNEL_UNION_ACMEWAR_BATTLE, roomCommands},
    {CHANNEL_DESERT_DUNGEON_TEAM, roomCommands},
    {CHANNEL_ENLIGHTENMENTGARDEN, {"Enlightenment.Talk", "Chat.ReceivePub"}},
    {CHANNEL_DRILLGROUND_SEASON, {"Chat.PaidToChat", "Chat.ReceivePub"}},
};

/// The other channels are always open.
const std::map<Channel, std::string_view> switchKeys = {
    {CHANNEL_NORMAL, "newChatNormalOpen"},
    {CHANNEL_UNION, "newChatUnionOpen"},
    {CHANNEL_FAMILY, "newChatFamilyOpen"},
    {CHANNEL_CROSS, "newChatCrossOpen"},
    {CHANNEL_CROSS_SCHOOL, "newChatCrossSchoolOpen"},
    {CHANNEL_PIRATE, "newChatPirateOpen"},
};

const std::map<Channel, std::vector<int>> redBoxProps = {
    {CHANNEL_NORMAL, {166, 167, 168}},
    {CHANNEL_UNION, {169, 170, 171}},
    {CHANNEL_CROSS, {227, 228, 229}},
};

}

const ChannelCfg* getChannelCfg(Channel channelId) { return findBy(tables->channelCfg, &ChannelCfg::enum_, channelId); }

// Returns a copy, with a default row standing in for a missing one, so the caller needs no null
// check.
ChannelCfg getChannelFlags(Channel channelId) {
    const ChannelCfg* row = getChannelCfg(channelId);
    return row ? *row : ChannelCfg{};
}

std::span<const Channel> getChannelScheme(int schemeType) {
    const auto* channels = lookUp(tables->channelScheme, schemeType);
    return channels ? *channels : std::span<const Channel>();
}

ChannelSwitch isChannelSwitchOpened(Channel channelId) {
    const auto* key = lookUp(switchKeys, channelId);
    // The switch is tested before the family lock, so a family channel that is both switched off
    // and locked shows the maintenance text.
    if (key && !logicMod::isKgOn(*key)) return {false, "当前聊天频道维护中，请稍候重试"};
    if (channelId == CHANNEL_FAMILY && gConfigure::family().familyLock == 1) {
        return {false, "家族功能已锁定&请等待官方开启!"};
    }
    return {};
}

bool getIsCloseChatCostTip(Channel channelId) {
    // A channel for which nothing was ever set reads as false, and the confirmation is still
    // shown.
    return valueOr(gConfigure::isCloseChatCostTip(), static_cast<int>(channelId));
}

void setIsCloseChatCostTip(Channel channelId, bool isClosed) {
    gConfigure::isCloseChatCostTip()[static_cast<int>(channelId)] = isClosed;
}

const CommandPair* newServerChannel(Channel channelId) { return lookUp(commandPairs, channelId); }

std::vector<Channel> getOldReportChannel() {
    // A non-zero state takes the pirate and cross battle channels off the old server. As they have
    // no row in `commandPairs`, `isRequestPublicServer` then becomes true for them.
    if (logicMod::getKgState("pirateCrossBattleNewChat") != 0) return {CHANNEL_CROSS_SCHOOL};
    return {CHANNEL_CROSS_SCHOOL, CHANNEL_PIRATE, CHANNEL_CROSS_BATTLE};
}

bool isOldServerChannel(Channel channelId) { return holds(getOldReportChannel(), channelId); }

// The remainder of the other two routes, so a channel added to either of them leaves this one
// without a change here.
bool isRequestPublicServer(Channel channelId) { return !newServerChannel(channelId) && !isOldServerChannel(channelId); }

std::vector<int> getRedBoxShowRedBoxPropIds(Channel channelId) { return valueOr(redBoxProps, channelId); }

std::vector<EmojiKey> getSortedEmojiKeys() {
    std::vector<EmojiKey> keys;
    for (const auto& [key, entry] : emoji::all()) keys.push_back({key, entry.order});
    // Sorts by `order` alone. The sort is not stable, so emoji with equal orders may come out in
    // any sequence.
    std::ranges::sort(keys, {}, &EmojiKey::order);
    return keys;
}

bool isEmojiLocked(const std::string& key) {
    const gConfigure::PayEmoji* paid = lookUp(gConfigure::payEmojiUnlockList(), key);
    // An emoji missing from the paid list counts as free, hence not locked.
    return paid && paid->isUnlock == 0;
}

}
