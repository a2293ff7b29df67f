// Store sections: what the chat keeps between its screens, and the server's conditions for it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"
#include "store/chatMessage.hpp"
#include "store/section.hpp"

namespace gConfigure {

struct NewChat {
    /// What one message costs in a channel.
    struct Cost {
        gEnum::Chat::Channel chatId{};
        AwardTuple consumeProduct;
    };
    std::map<gEnum::Chat::Channel, ChatMessages> msgs;  ///< Oldest first.
    std::optional<ChatNotice> notice;
    ChatTime lastNoticeTime = 0;  ///< Of the newest notice that counts as seen.
    bool isEnter = false;
    std::vector<Cost> chatConsumeConfig;
    std::map<int, ServerStamp> shareCD;           ///< Reference kind -> when it may be shared again.
    std::map<std::string, Json> receiveRedBoxes;  ///< By the text of the envelope's id.
    int chatBoxId = 0;
};
inline NewChat& newChat() { return section<NewChat>(); }

struct OldChat {
    struct {
        int isOpen = 0;
    } crossChatData;
};
inline OldChat& chat() { return section<OldChat>(); }

struct ShieldedUser {
    std::string roleId;
    std::string name;
    int vipLv = 0;
    std::optional<int> areaId;
};

struct Shield {
    std::vector<ShieldedUser> LiaoTianList;
};
inline Shield& shield() { return section<Shield>(); }

/// The last message that a channel accepted.
struct LastMessage {
    Count chatTime = 0;  ///< Seconds of uptime.
    std::string message;
};
inline std::map<int, LastMessage>& chatRepeatCheck() { return field<std::map<int, LastMessage>, chatRepeatCheck>(); }

/// Channel id -> whether the player asked not to confirm the cost of a message again.
inline std::map<int, bool>& isCloseChatCostTip() { return field<std::map<int, bool>, isCloseChatCostTip>(); }

struct FriendSystem {
    int updateChatViewTime = 10;
};
inline FriendSystem& friendSystem() { return section<FriendSystem>(); }

inline int& isOpenCrossActivity() { return field<int, isOpenCrossActivity>(); }

/// The servers that are grouped with this one.
inline std::vector<int>& observatoryGroupAreaIds() { return field<std::vector<int>, observatoryGroupAreaIds>(); }

struct ConditionCfg {
    struct Chat {
        double strengthForLocalChat = 0;
        int chatViewUpdateTime = 15;
        int chatBarUpdateTime = 15;
        std::array<Count, 2> shareCD{};  ///< Seconds between shares of a marriage, and of a feast.
    };
    int oneKeyPaperVIP = 0;
    Chat newChat;
    Json trainOneKey;
};
inline ConditionCfg& conditionCfg() { return section<ConditionCfg>(); }

struct SettingCfg {
    Json qqQun;
};
inline SettingCfg& settingCfg() { return section<SettingCfg>(); }

}  // namespace gConfigure
