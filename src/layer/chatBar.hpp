// The one-line strip at the foot of a screen: it shows a channel's newest message and opens the chat overlay.
#pragma once

#include "engine/core/timer.hpp"
#include "host/kit/widget.hpp"
#include "modules/chat/requests.hpp"
#include "modules/navigation/params/chat.hpp"
#include "scenes/frame/polls.hpp"

namespace commonLayer {

struct ChatBarOptions {
    int style = 1;  ///< 1 to 7; only the first has the union's red dot.
    int schemeType = 1;
    /// The scheme's first channel, unless this one is in the scheme.
    std::optional<gEnum::Chat::Channel> channelId{};
    std::vector<std::string> t_folder{};
    Json crossWholeRunId{};
    Json pubChatId{};

    double leftPos = 0;        ///< Shifts the line to the right.
    bool isBottomWood = true;  ///< Style 4 stands on a wooden strip.
    /// At x 0 the bar is centred on the screen. `y` is its middle, near the bottom edge unless given.
    double x = 0;
    std::optional<double> y{};

    // For the overlay.
    ChatHeight heightStyle = ChatHeight::full;
    std::optional<double> defineHeight{};
    ChatModeration moderation{};
    std::optional<int> level{};
    std::optional<int> segment{};

    /// The overlay has closed. Never called for a channel that is switched off.
    Fn<void()> closeListener{};
};

struct ChatBarLook;

class ChatBar : public ChatOpener {
public:
    using Channel = gEnum::Chat::Channel;

    ChatBar(Group parent, ChatBarOptions options);

    void openChatScene(std::optional<Channel> firstChannel = {});
    void onChatSceneClose(Channel lastChannel, const std::optional<ChatMessage>& lastMessage) override;
    /// Keeps whichever message is newer, or with `isClean` only the given one. Without a notice the old one goes.
    void checkMessageAndNotice(const std::optional<ChatMessage>& newMessage, const std::optional<ChatNotice>& newNotice,
                               bool isClean);

private:
    void startSchedule(bool isImmediate);
    void update();
    void onPolled(Channel polled, const chatModel::Received& received);
    void updateRedDot() const;

    void addFrame();
    void refreshContent() const;
    Group newLine(Channel lineChannel) const;

    const ChatBarOptions options;
    const ChatBarLook& look;
    Channel channelId;
    const bool isOpen;
    bool isActive = false;  ///< False while the overlay is up, which polls for itself.
    std::optional<ChatMessage> message;
    std::optional<ChatNotice> notice;
    Poll polling{Pace::overlapping};

    Group content;
    Object redDot;
};

Widget<ChatBar> createChatBar(Group parent, const ChatBarOptions& options = {});

}
