/*
 * Builds the writing strip as one row whose parts depend on the channel, with the emoji picker
 * directly beneath. Text goes from the field through `onSend` and the send gates to the
 * `sendInputString` listener. Sending does not start the cool-down here: the owner calls
 * `limitButton`, which empties the field and counts down on the send button. The picker writes
 * into the same field.
 */
#include "scenes/chat/views/inputView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/imgMod.hpp"
#include "layer/emojiLayer.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/messages.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/chat/views/metrics.hpp"
#include "scenes/chat/views/sendGates.hpp"

namespace chat {
namespace {

constexpr Count SEND_CD = 5;
constexpr const char* sendLabel = "发  送";
constexpr double rowY = nInputShrinkHeight / 2, rowMargin = 18, rowGap = 10;
constexpr double boxHeight = 51, hornWidth = 60, costIconWidth = 40, pickerMargin = 5;

/// The more stands beside the field, the narrower it is.
double fieldWidth(Channel channelId) {
    // The first match decides, so a channel with a product to pay gets 360 even if it is the cross
    // channel. One that matches nothing gets the full 453.
    constexpr double narrow = 270, medium = 360, wide = 453;
    if (chatModel::getConsumeProduct(channelId)) return medium;
    if (channelId == Channel::CHANNEL_CROSS) return narrow;
    return channelId == Channel::CHANNEL_NORMAL || channelId == Channel::CHANNEL_UNION ? medium : wide;
}

/// A small number at the foot of an icon.
Text addCounter(Group icon, Label label) {
    constexpr double y = 22;
    uiMod::createFadeBox(icon, {.width = hornWidth, .height = 22}).setY(y);
    return uiMod::newText(icon, label).setY(y);
}

}

InputView::InputView(Group parent, Context surroundings, Listeners given)
    : View(parent), context(std::move(surroundings)), listeners(std::move(given)) {
    // Starts at the strip's own top left corner and is made first, so it lies beneath the controls
    // and reaches below the strip.
    uiMod::createMaskLayer(root, {.alpha = 0.01}).setSize(screenW(), screenH()).anchor(0, 0).at(0, 0);
    imgMod::newKitImage(root, "beam").setSize(screenW(), nInputShrinkHeight).anchor(0, 0);

    const Channel channelId = context.room.channelId;
    std::vector<Object> row;
    if (channelId == Channel::CHANNEL_CROSS) row.push_back(addHornCounter());
    if (const auto cost = chatModel::getConsumeProduct(channelId)) row.push_back(addCost(*cost));
    row.push_back(addField(fieldWidth(channelId)));
    row.push_back(myWidget::newButton(
        root, {.defaultFile = "assets/unpack/button/btn_emoji_2.png", .onRelease = listeners.onEmojiRelease}));
    // Offered only where the channel has envelope items and moderation is off.
    if (!chatModel::getRedBoxShowRedBoxPropIds(channelId).empty() && !context.moderation.isOn()) {
        row.push_back(addRedBoxButton());
    }
    sendButton = myWidget::newButton(root, {.normal = 17, .label = {sendLabel}, .onRelease = [this] { onSend(); }});
    row.push_back(sendButton);
    // The row is placed in one go after the optional parts are known, ending 18 short of the
    // screen's right edge and centred at y 40 in the strip of 80.
    uiMod::layout(row, {.align = "right", .x = screenW() - rowMargin, .y = rowY, .padding = rowGap});

    emojiView = commonLayer::createEmojiLayer(root, [this](const std::string& key) {
                    field->insertEmoji(key);
                }).at(screenMW(), nInputShrinkHeight + commonLayer::emojiLayerSize.height / 2);
}

Object InputView::addHornCounter() {
    const Group counter = display::newGroup(root);
    const Image horn = imgMod::newImage(counter, "assets/unpack/other_new/laba.png");
    // The check keeps a missing image from being measured. An image 120 wide would be scaled by
    // 0.5 to fit 60.
    if (horn) horn.setScale(hornWidth / horn.width());
    hornCount = addCounter(counter, {.size = 18});
    // Needs `hornCount`, which the line above has just set.
    refreshState();
    return counter;
}

Object InputView::addCost(const AwardTuple& cost) const {
    const Group counter = display::newGroup(root);
    goodsAwardMod::loadImg(counter, cost, {.width = costIconWidth, .itemBgType = 0});
    addCounter(counter, {text::number(cost.num), 15});
    return counter;
}

Object InputView::addField(double width) {
    const Group box = display::newGroup(root);
    gameUiMod::createInputBox(box, 5, width, boxHeight);
    // The text area is smaller than its drawn box: a width of 270 leaves 230 by 41 inside 270 by
    // 51.
    field = chatMod::createTextField(box, {.width = width - 40,
                                           .height = boxHeight - 10,
                                           .holder = "点击这里输入信息",
                                           .size = 24,
                                           .color = "newColor1",
                                           .onBegan = guard([this](const std::string&) { listeners.onInputOpen(); }),
                                           .onEditing = guard([this](const std::string&) { field->checkRef(); }),
                                           .onEnd = guard([this](const std::string&) { listeners.onInputClose(); })});
    return box;
}

Object InputView::addRedBoxButton() {
    const auto button = myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_send_red.png"});
    // Set after creation because the listener is handed the button itself.
    button->setOnRelease([this, button] { listeners.onRedBoxRelease(button); });
    return button;
}

void InputView::refreshState() const {
    // An unknown number counts as none. Owning 3 shows "1/3" in `color15`, and owning none shows
    // "1/0" in `color8`.
    const Count owned = propMod::getPropNumber(chatModel::crossHornPropId).value_or(0);
    uiMod::setFontColor(hornCount.setText(text::cat("1/", owned)), owned >= 1 ? "color15" : "color8");
}

double InputView::getHeight() const { return nInputShrinkHeight + commonLayer::emojiLayerSize.height + pickerMargin; }

void InputView::onSend() {
    // Only the share box inserts references, so one that was typed here is never a link.
    const std::string codeText = field->getCodeText().text;
    // The text is read once and captured, so what is sent is what the gates were given, even if
    // the field changes before they let it through.
    passSendGates(context, codeText, guard([this, codeText] { listeners.sendInputString(codeText, false); }));
}

// The end time must be set before the first `showCoolDown`. The old clock is cancelled so that a
// repeated call leaves one running, and the direct call shows the count without waiting a second
// for the first tick.
void InputView::limitButton() {
    coolDownEnd = timelib::getCurrentStamp() + SEND_CD;
    coolDownClock.cancel();
    coolDownClock = timer::every(sendButton, 1000, [this] { showCoolDown(); });
    showCoolDown();
    cleanText();
}

void InputView::showCoolDown() {
    // Worked out from the server's time rather than by counting ticks, so a late tick still shows
    // the right number. It runs from 5 down to 1; at 0 the label and colour return and the clock
    // stops itself.
    const Count left = coolDownEnd - timelib::getCurrentStamp();
    sendButton->setText(left > 0 ? text::cat(left) : sendLabel);
    sendButton->setIsGray(left > 0);
    if (left <= 0) coolDownClock.cancel();
}

}
