/*
 * Draws an envelope in the message list from its skin, kind, greeting and state. The constructor
 * lays out the fixed parts and ends with setShowState, which can be called again later to swap the
 * state picture. Parts off the centre are multiplied by `facing`, so they move to the other side
 * along with the mirrored background.
 */
#include "scenes/chat/views/redBoxItem.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/func/layout.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/chat/messages.hpp"

namespace chat {
namespace {

const std::string art = "assets/scene/chat/chat_1/";
constexpr int officialProp = 0, firstVipProp = 227, lastVipProp = 229;
constexpr double greetingWidth = 250, greetingShift = 8, stampAboveEdge = 24;
constexpr int longestGreeting = 21;

bool isVipEnvelope(int propId) { return propId >= firstVipProp && propId <= lastVipProp; }

// A skin takes precedence over the kind. Without one, props 227 to 229 use box_red1 to box_red3,
// and other props share box_red1.
std::string backgroundPath(const RedBox& redBox) {
    if (redBox.redBoxSkinId != 0) return text::cat(art, "box_red_skin_", redBox.redBoxSkinId, ".png");
    return text::cat(art, "box_red", isVipEnvelope(redBox.propId) ? redBox.propId - firstVipProp + 1 : 1, ".png");
}

RedBoxState stateOf(const RedBox& redBox) {
    // Expiry is tested first, so an envelope that was taken also shows as expired once its time is
    // up. At exactly endTime it has expired.
    if (timelib::getCurrentStamp() >= redBox.endTime) return RedBoxState::expired;
    return chatModel::isInReceiveRedBoxList(redBox.redBoxId) ? RedBoxState::taken : RedBoxState::open;
}

}

RedBoxItem::RedBoxItem(Group parent, const RedBox& redBox, Side side)
    : View(parent), facing(side == Side::left ? 1 : -1) {
    background = imgMod::newImage(root, backgroundPath(redBox)).setXScale(facing);
    addStamp(redBox.propId);
    // The greeting moves 8 towards the side given by `facing`, but stays in the middle on a skin.
    greeting = uiMod::newText(
                   root, {chatMod::clipped(redBox.msg, longestGreeting), 22, "newColor2", greetingWidth, Align::center})
                   .at(redBox.redBoxSkinId == 0 ? facing * greetingShift : 0, -background.height() / 4);
    // Must come last, as it places the state by the background's height and works on the greeting.
    setShowState(stateOf(redBox));
}

void RedBoxItem::addStamp(int propId) const {
    if (propId != officialProp && !isVipEnvelope(propId)) return;
    imgMod::newImage(root,
                     propId == officialProp ? art + "img_guanfang.png" : text::cat(art, "decorate_", propId, ".png"))
        .at(facing * background.width() * 0.3, background.height() / 2 - stampAboveEdge);
}

void RedBoxItem::setShowState(RedBoxState state) {
    stateImage.remove();
    stateImage = imgMod::newImage(root, text::cat(art, "red_state_", state, ".png"))
                     .setXScale(facing)
                     .setY(background.height() / 6);
    if (state == RedBoxState::expired) {
        for (const Object& part : {Object(background), Object(stateImage), Object(greeting)}) func::setGray(part);
    }
    // The new state picture was added on top, so the greeting has to be raised above it again.
    greeting.toFront();
}

}
