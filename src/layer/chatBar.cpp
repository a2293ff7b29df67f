#include "layer/chatBar.hpp"

#include "engine/core/search.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "layer/chatBarLooks.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/textChecks.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/chat/messages.hpp"
#include "modules/navigation/convertMod.hpp"

namespace commonLayer {
namespace {

using gEnum::Chat::Channel;

constexpr auto maskPath = "assets/unpack/mask/chat_mask_2.png";
constexpr double aboveBottom = 55;
constexpr double aboveBottomOnWood = 70;
constexpr Size woodSize{750, 25};
constexpr double leftMargin = 24;
/// Left free of text at the right end, for the red dot or the arrow.
constexpr double rightMargin = 60;
constexpr double iconGap = 5;
constexpr double newIconShift = -5;
constexpr double emojiSize = 50;
/// Far more than the bar can show, even when most of them are markup.
constexpr int mostCharacters = 200;

Channel firstChannelOf(const ChatBarOptions& options) {
    const auto scheme = chatModel::getChannelScheme(options.schemeType);
    if (holds(scheme, options.channelId)) return *options.channelId;
    return scheme.empty() ? Channel::CHANNEL_NORMAL : scheme.front();
}

std::string asOneLine(std::string_view words) {
    return common::subStringUTF8(func::replaceFormatChar(words), 1, mostCharacters);
}

Object newBackground(Group parent, const ChatBarLook& look) {
    if (look.picture.empty())
        return uiMod::createFadeBox(parent,
                                    {.normal = look.fadeBox, .width = look.size.width, .height = look.size.height});
    const Image picture = imgMod::newImage(parent, look.picture);
    return look.size == Size{} ? picture : picture.setSize(look.size);
}

Group newPlayerLine(Group parent, const ChatMessage& message, const ChatBarLook& look) {
    const Group line = display::newGroup(parent);
    const Text name = uiMod::newText(line, {chatMod::getShownName(message) + ": ", look.textSize, look.colors.name});
    const Group words = chatMod::createRichText(line, asOneLine(message.msg),
                                                {.contentAnchorY = 0.5,
                                                 .size = look.textSize,
                                                 .textColor = look.colors.text,
                                                 .compulsoryRefColor = look.colors.reference,
                                                 .emojiWidth = emojiSize,
                                                 .emojiHeight = emojiSize,
                                                 .refTouchDisabled = true,
                                                 .refDisabled = !message.extra.isRef.value_or(false),
                                                 .refIncluded = message.extra.refCode});
    uiMod::layout({name, words});
    return line;
}

Group newSystemLine(Group parent, std::vector<ChatSegment> segments, const ChatBarLook& look) {
    for (ChatSegment& segment : segments) segment.text = asOneLine(segment.text);
    return chatMod::createSystemMessageRichText(parent, segments, {.size = look.textSize});
}

/// Of equal times the first wins.
std::optional<ChatMessage> newestOf(const ChatMessages& messages, Channel channelId) {
    std::optional<ChatMessage> newest;
    for (const ChatMessage& message : messages) {
        if (!chatModel::isShielded(message, channelId) && (!newest || message.time > newest->time)) newest = message;
    }
    return newest;
}

}

ChatBar::ChatBar(Group parent, ChatBarOptions given)
    : ChatOpener(parent),
      options(std::move(given)),
      look(chatBarLook(options.style)),
      channelId(firstChannelOf(options)),
      isOpen(chatModel::isChannelSwitchOpened(channelId).isOpen) {
    addFrame();
    if (isOpen) {
        message = chatModel::getChannelMsgForChatBar(channelId);
        isActive = true;
        startSchedule(true);
    }
    refreshContent();
}

// ---- The overlay

void ChatBar::openChatScene(std::optional<Channel> firstChannel) {
    const ChatParams params{.chatBar = this,
                            .schemeType = options.schemeType,
                            .channelId = firstChannel.value_or(channelId),
                            .t_folder = options.t_folder,
                            .pubChatId = options.pubChatId,
                            .crossWholeRunId = options.crossWholeRunId,
                            .heightStyle = options.heightStyle,
                            .defineHeight = options.defineHeight,
                            .moderation = options.moderation,
                            .level = options.level,
                            .segment = options.segment};
    if (convertMod::showOverlay(Scene::OVERLAY_CHAT, params) == convertMod::Result::started) isActive = false;
}

void ChatBar::onChatSceneClose(Channel lastChannel, const std::optional<ChatMessage>& lastMessage) {
    channelId = lastChannel;
    isActive = true;
    if (!isOpen) return;
    startSchedule(false);
    checkMessageAndNotice(lastMessage, {}, true);
    updateRedDot();
    func::tryCall(options.closeListener);
}

// ---- Polling

void ChatBar::startSchedule(bool isImmediate) {
    polling.start(
        root, chatModel::getNewChatCfg().chatBarUpdateTime * 1000.0, [this] { update(); },
        isImmediate ? Poll::First::atOnce : Poll::First::afterPeriod);
}

void ChatBar::update() {
    if (!isActive) return;
    chatModel::actionChatGetLast({
        .room = {.channelId = channelId, .pubChatId = options.pubChatId, .crossWholeRunId = options.crossWholeRunId},
        .lastTime = message ? message->time : 0,
        .onSuccess =
            guard([this, polled = channelId](const chatModel::Received& received) { onPolled(polled, received); }),
    });
}

void ChatBar::onPolled(Channel polled, const chatModel::Received& received) {
    if (polled == Channel::CHANNEL_UNION && !received.messages.empty()) {
        chatModel::setLastUnionMsgTime(received.messages.back().time);
        updateRedDot();
    }
    const std::optional<ChatMessage> newest = newestOf(received.messages, polled);
    if (!newest) return;
    checkMessageAndNotice(newest, received.notice, received.isNoPermission);
    channelId = newest->chatId.value_or(channelId);
}

void ChatBar::checkMessageAndNotice(const std::optional<ChatMessage>& newMessage,
                                    const std::optional<ChatNotice>& newNotice, bool isClean) {
    if (isClean) message.reset();
    if (newMessage && (!message || newMessage->time > message->time)) message = newMessage;
    if (!newNotice || newNotice->time <= chatModel::getNewChatData().lastNoticeTime) {
        notice.reset();
    } else if (!notice || newNotice->time > notice->time) {
        notice = newNotice;
    }
    refreshContent();
}

// ---- Drawing

void ChatBar::addFrame() {
    const bool isOnWood = look.hasWood && options.isBottomWood;
    root.at(options.x, options.y.value_or(screenH() - (isOnWood ? aboveBottomOnWood : aboveBottom)));
    const Object background = newBackground(root, look).at(screenMW(), 0);
    uiMod::touchDelegate(background, [this] { openChatScene(); });
    const Rect frame = background.boundsInParent();

    if (isOnWood)
        imgMod::newImageRect(root, "assets/unpack/other_new/chat_botoom_wood.png", woodSize.width, woodSize.height)
            .at(screenMW(), frame.bottom() + woodSize.height / 2);
    const Point rightEnd{frame.right() - rightMargin / 2, 0};
    if (look.hasRedDot)
        redDot = imgMod::newImage(root, "assets/unpack/other/point.png").at(rightEnd).setScale(0.7).setVisible(false);
    if (look.hasArrow && options.heightStyle == ChatHeight::half)
        imgMod::newImage(root, "assets/unpack/other_new/arrow4.png").at(rightEnd);

    const Size window{frame.width - rightMargin, frame.height};
    const Size mask = display::pictureSize(maskPath).value_or(window);
    content = display::newGroup(root).at(frame.left(), 0);
    content.setMask({.path = maskPath,
                     .x = window.width / 2,
                     .xScale = window.width / mask.width,
                     .yScale = window.height / mask.height});
}

void ChatBar::updateRedDot() const { redDot.setVisible(chatModel::hasUnseenUnionMsg()); }

void ChatBar::refreshContent() const {
    content.removeChildren();
    const Channel spoken = message ? message->chatId.value_or(channelId) : channelId;
    const Channel lineChannel = notice ? Channel::CHANNEL_NORMAL : spoken;
    const chatModel::ChannelCfg* row = chatModel::getChannelCfg(lineChannel);
    if (!row) return;
    const Image icon = imgMod::newImage(content, look.hasNewIcon ? row->newSmallIcon : row->smallIcon);
    const double left = leftMargin + options.leftPos + (look.hasNewIcon ? newIconShift : 0);
    uiMod::layout({icon, newLine(lineChannel)}, {.x = left, .padding = iconGap});
}

Group ChatBar::newLine(Channel lineChannel) const {
    const ChatBarLook::Colors& colors = look.colors;
    if (notice)
        return uiMod::richText(content,
                               {{.content = "大学士: ", .color = colors.noticeLabel}, {asOneLine(notice->msg)}},
                               {.size = look.textSize, .color = colors.notice});
    if (!message)
        return uiMod::richText(content, {{"静候圣上开启Orvane盛世"}}, {.size = look.textSize, .color = colors.other});
    switch (message->msgType) {
        case ChatMessage::Type::player: return newPlayerLine(content, *message, look);
        case ChatMessage::Type::redBox:
            return chatMod::createRedBoxRichText(content, *message,
                                                 {.fontSize = look.textSize,
                                                  .contentColor = colors.other,
                                                  .redBoxColor = colors.reference,
                                                  .isCross = lineChannel == Channel::CHANNEL_CROSS});
        case ChatMessage::Type::system:
        case ChatMessage::Type::systemLine: return newSystemLine(content, message->segments, look);
        default: return {};
    }
}

Widget<ChatBar> createChatBar(Group parent, const ChatBarOptions& options) {
    return makeView<ChatBar>(parent, options);
}

}
