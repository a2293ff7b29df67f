// What the chat overlay is opened with. It also takes `afterFunc` of `CommonParams`.
#pragma once

#include "engine/display/view.hpp"
#include "store/chatMessage.hpp"

/// The chat bar, as the overlay knows it.
class ChatOpener : public View {
public:
    /// The overlay has gone: the channel that it showed last, and that channel's newest message for the bar.
    virtual void onChatSceneClose(gEnum::Chat::Channel channelId, const std::optional<ChatMessage>& message) = 0;

protected:
    using View::View;
};

/// The buttons that the host of a room finds on a sender's tip card.
struct ChatModeration {
    struct Sender {
        std::string name;
        Json userNewId;
    };

    bool isOn() const { return isShowBanTalk || isShowBlacklist; }

    bool isShowBanTalk = false;
    Fn<void(const Sender&)> banTalkCallBack{};
    bool isShowBlacklist = false;
    Fn<void(const Sender&)> blacklistCallBack{};
};

enum class ChatHeight { full = 1, half = 2 };

struct ChatParams {
    Ref<ChatOpener> chatBar{};
    int schemeType = 1;
    /// The channel shown first; where the scheme lacks it, the tab `showTabId`.
    std::optional<gEnum::Chat::Channel> channelId{};
    int showTabId = 1;
    std::vector<std::string> t_folder{};  ///< Tab captions by position in the scheme, in place of the usual ones.
    Json pubChatId{};
    Json crossWholeRunId{};

    // The half-height panel.
    ChatHeight heightStyle = ChatHeight::full;
    std::optional<double> defineHeight{};  ///< Half the screen otherwise.
    ChatModeration moderation{};

    // A friend.
    std::string sNick{};
    Json friendId{};
    std::optional<int> areaId{};
    std::optional<int> areaType{};

    // The player's season rank, which the messages sent from tabs carry.
    std::optional<int> level{};
    std::optional<int> segment{};
};

/// For a scene that wants to know when the chat above it closes.
class ChatUnderlay {
public:
    virtual void onCloseChat() = 0;

protected:
    ~ChatUnderlay() = default;
};
