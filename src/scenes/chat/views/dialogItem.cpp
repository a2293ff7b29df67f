/*
 * Turns one chat message into a display group, chosen by its type: a boxed announcement with a
 * horn, a small system line, or a player's message. Player messages and red boxes share
 * addPlayerMessage, which settles the side, adds a bubble or an envelope and then the sender line.
 * Text is laid out before its background, because the background takes its size from the text, and
 * is then sent to the back. Touch handlers keep copies of the message and listener, since they run
 * long after the item was built.
 */
#include "scenes/chat/views/dialogItem.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/debugLog.hpp"
#include "lib/func/calls.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/chat/messages.hpp"
#include "modules/navigation/logicMod.hpp"
#include "scenes/chat/views/redBoxItem.hpp"
#include "scenes/chat/views/senderLine.hpp"

namespace chat {
namespace {

using Type = ChatMessage::Type;

constexpr double systemTextWidth = 600;
constexpr double hornWidth = 56, hornLeft = 40, hornToText = 40;

// The two names are picture files without folder and extension. `padding` is added to the text's
// height, and `leastHeight` applies when the sum is smaller.
struct AnnouncementLook {
    std::string_view horn, box;
    double width, padding, leastHeight;
};
constexpr AnnouncementLook plainLook{"laba", "chat_notice_3", 706, 20, 75};
constexpr AnnouncementLook grandLook{"laba1", "chat_notice_4", 716, 70, 114};
constexpr int grandBgType = 2;

constexpr double bubbleTop = nameLineY + 25, redBoxTop = nameLineY + 35;
constexpr double textWidth = 500, emojiSide = 60;
constexpr Size bubblePadding{80, 50}, smallestBubble{180, 99};

void addAnnouncement(Group item, const ChatMessage& message) {
    // Any other background type gets the plain look.
    const AnnouncementLook& look = message.extra.bgType == grandBgType ? grandLook : plainLook;
    const Group words = chatMod::createSystemMessageRichText(item, message.segments, {.width = systemTextWidth});
    // In the grand look, text 30 high gives 100 and is raised to 114, while text 60 high gives 130
    // and keeps it.
    const double height = std::max(words.height() + look.padding, look.leastHeight);
    // The horn's centre lies at x = 40 + 28 = 68, so the words start at 108.
    const Point hornAt{hornLeft + hornWidth / 2, height / 2};

    uiMod::createRegularNinePatchImage(item,
                                       {text::cat("assets/unpack/box_draw/", look.box, ".png"), look.width, height})
        .at(screenMW(), height / 2)
        .toBack();
    imgMod::newImageRect(item, "assets/unpack/other/moji.png", hornWidth, hornWidth).setAlpha(0.3).at(hornAt);
    const Image horn = imgMod::newImage(item, text::cat("assets/unpack/other_new/", look.horn, ".png")).at(hornAt);
    // Without a loaded picture there is no width to divide by. A horn 112 wide is scaled by 0.5.
    if (horn) horn.setScale(hornWidth / horn.width());
    words.anchor(0, 0.5).at(hornAt.x + hornToText, hornAt.y);
}

void addSystemLine(Group item, const ChatMessage& message) {
    constexpr double padding = 20;
    const Group words =
        chatMod::createSystemMessageRichText(item, message.segments, {.width = systemTextWidth, .size = 20});
    const Shape ground = display::newRect(item, words.width() + padding, words.height() + padding).toBack();
    uiMod::setFillColor(ground, "newColor15");
    // Half its own height as y puts the ground's top at the item's zero line; the words are then
    // centred on it.
    ground.setAlpha(0.5).at(screenMW(), ground.height() / 2);
    words.anchor(0.5, 0.5).at(ground.position());
}

void addSpeech(Group item, const ChatMessage& message, Side side, const ItemListeners& listeners) {
    const auto onRef = [message, onRef = listeners.onRef](chatMod::Reference kind, const chatMod::RefParams& params) {
        func::tryCall(onRef, message, kind, params);
    };
    const Group words = chatMod::createRichText(item, chatMod::getShownText(message.msg),
                                                {.width = textWidth,
                                                 .contentAnchorY = 0.5,
                                                 .textColor = "newColor4",
                                                 .emojiWidth = emojiSide,
                                                 .emojiHeight = emojiSide,
                                                 .onRef = onRef,
                                                 .refDisabled = !message.extra.isRef.value_or(false),
                                                 .refIncluded = message.extra.refCode});

    // With the switch at 0, everybody gets bubble 0, whatever the message carries; so does a
    // message without a bubble id.
    const int skin = logicMod::getKgState("tanabataBubble") == 0 ? 0 : message.extra.chatBoxId.value_or(0);
    // Words of 60 by 40 would need 140 by 90 and get the smallest bubble, 180 by 99. Words of 300
    // by 80 get 380 by 130.
    const Image bubble = uiMod::createRegularNinePatchImage(
        item, {.imgPath = text::cat("assets/unpack/box/chat_box/chat_bubble_", skin, ".png"),
               .width = std::max(words.width() + bubblePadding.width, smallestBubble.width),
               .height = std::max(words.height() + bubblePadding.height, smallestBubble.height),
               .cornerWidth = 56,
               .cornerHeight = 40,
               .bottomCorner = Size{70, 45}});
    // One picture serves both sides and is mirrored on the left. Its centre is set half a height
    // below bubbleTop, so the top edge stays fixed however tall the text is.
    bubble.setXScale(side == Side::left ? -1 : 1).setY(bubbleTop + bubble.height() / 2).toBack();
    placeFromEdge(bubble, side, contentInset);
    // The words take their place from the bubble, so this has to follow placeFromEdge.
    words.at(bubble.x(), bubble.y() - 2);
}

void addRedBox(Group item, const ChatMessage& message, Side side, const ItemListeners& listeners) {
    const Ref<RedBoxItem> envelope = makeView<RedBoxItem>(item, message.redBox, side);
    const Group picture = envelope.root();
    // The shift is measured from the picture's real top: with a top at -40 and a target of 70, it
    // moves down by 110.
    placeFromEdge(picture.moveBy(0, redBoxTop - picture.boundsInParent().top()), side, contentInset);
    uiMod::touchDelegate(picture, [message, envelope, onRedBox = listeners.onRedBox] {
        func::tryCall(onRedBox, message,
                      guard(envelope, [envelope](RedBoxState state) { envelope->setShowState(state); }));
    });
}

void addPlayerMessage(Group item, const ChatMessage& message, Channel channelId, const ItemListeners& listeners) {
    // An NPC is ruled out first, so its messages stand on the left without the ownership test.
    const Side side = !message.isNpc() && chatModel::isOwnMessage(message) ? Side::right : Side::left;
    // The two builders share one signature, so the type just selects which of them runs.
    const auto addBody = message.msgType == Type::redBox ? addRedBox : addSpeech;
    addBody(item, message, side, listeners);
    addSenderLine(item, message, channelId, side, [message, side, onRelease = listeners.onRelease](double headY) {
        func::tryCall(onRelease, message, side, headY);
    });
}

}

Group createDialogItem(Group parent, const ChatMessage& data, Channel channelId, const ItemListeners& listeners) {
    const Group item = display::newGroup(parent);
    switch (data.msgType) {
        case Type::system: addAnnouncement(item, data); break;
        case Type::player:
        case Type::redBox: addPlayerMessage(item, data, channelId, listeners); break;
        case Type::systemLine: addSystemLine(item, data); break;
        // An unknown type is logged and still returns a group, though an empty one, so the caller
        // has an item for every message.
        default: DLog("error msgType :" + (data.msgType == Type::none ? "nil" : text::cat(data.msgType)));
    }
    return item;
}

}
