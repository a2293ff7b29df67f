/*
 * Draws the gift buttons and carries out their claims. Each button reads the shared award state
 * when it needs it and keeps no copy, so its look changes only when `refresh` is called. A claim
 * goes to the layer's model, the reward is then shown in a pop-up or an effect, and the button is
 * redrawn once that closes.
 */
#include "layer/binding/giftButtons.hpp"

#include "engine/core/text.hpp"
#include "host/kit/effectMod.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/func/prompt.hpp"

namespace bindingGiftLayer {
namespace {

using gConfigure::awardPackageState;
using layerModel::AccountReward;
using enum gConfigure::AccountAward;

constexpr Millis lightTurnTime = 15000, shakeRest = 500;
constexpr double stateTextY = 84;

}

// The order of creation is the order of layers: background, lights, button, text. Only the button
// lies in `shaken`, so the rest stands still while it shakes.
GiftButton::GiftButton(Group parent, AccountReward type) : View(parent), type(type) {
    imgMod::newImage(root, giftArt + "official/btn_bg.png");
    lights = display::newGroup(root);
    shaken = display::newGroup(root);
    // The state is read at the tap, so one handler stays right after the gift has become due or
    // has been claimed.
    myWidget::newButton(shaken,
                        {.defaultFile = giftArt + (isBinding() ? "official/btn_bind.png" : "official/btn_realname.png"),
                         .onRelease = [this] { state() == claimable ? claim() : preview(); }});
    uiMod::createFadeBox(root, {.width = 190, .height = 38}).at(0, stateTextY);
    stateText = uiMod::newText(root, {"", 24}).at(0, stateTextY);
    refresh();
}

gConfigure::AccountAward GiftButton::state() const {
    return isBinding() ? awardPackageState().bindingAward : awardPackageState().realNameAward;
}

// Can be called again at any time: it takes away the old lights and stops the old shaking before
// it starts new ones, which would otherwise pile up.
void GiftButton::refresh() {
    const char* giftName = isBinding() ? "绑定礼包" : "实名礼包";
    stateText.setText(state() == claimed ? "已领取" : giftName);
    uiMod::setFontColor(stateText, state() == claimed ? "newColor3" : "newColor1");

    lights.removeChildren();
    // A shake stopped halfway could leave the button tilted, so the rotation is reset too.
    tween::cancel(shaken.setRotation(0));
    if (state() != claimable) return;
    // Two copies of the light turn in opposite directions, a full turn in 15 seconds each.
    for (const double turn : {360, -360}) {
        tween::to(imgMod::newImage(lights, giftArt + "btn_effect.png").setScale(0.8),
                  {.time = lightTurnTime, .rotation = turn, .iterations = tween::endless});
    }
    shake();
}

// Repeats itself through callbacks: a shake, half a second of rest, the next shake. The rest is a
// tween without a change, put on `shaken` so that the cancel in `refresh` ends the loop during the
// pause as well.
void GiftButton::shake() const {
    const auto restAndRepeat = [this] { tween::to(shaken, {.time = shakeRest, .onComplete = [this] { shake(); }}); };
    animations::shakeTarget({.target = shaken, .num = 3, .range = 5, .listener = restAndRepeat});
}

// The pop-up lies in a group that can outlast this button, so the dismissal has a guard of its own
// besides the one on the reply.
void GiftButton::claim() {
    layerModel::actionGetReward(
        type, guard([this](const Awards& awards) {
            gameUiMod::createCongratulationView(
                {.parent = mainPopupGroup(), .tAward = awards, .maskListener = guard([this] { refresh(); })});
        }));
}

// The gift's contents are read only in the callback, after the reward info has been requested.
void GiftButton::preview() const {
    layerModel::actionRewardInfo(guard([this] {
        if (isBinding())
            gameUiMod::createGiftPreview("绑定账号礼包预览", gConfigure::salesPackage().newBindingGift);
        else
            gameUiMod::createGiftPreview("实名认证礼包预览", gConfigure::salesPackage().newRealNameGift);
    }));
}

CombinedGiftButton::CombinedGiftButton(Group parent, CombinedGiftOptions giftOptions)
    : View(parent), options(std::move(giftOptions)) {
    // The face has to exist first, since the stars are spread over its size. A face already
    // claimed keeps `press`, which then answers with the refusal.
    showFace(awardPackageState().newBindAward == claimed, [this] { press(); });
    glow = display::newGroup(root);
    animations::alphaLoop({.target = imgMod::newImage(glow, giftArt + "bind_get_light.png")});
    effectMod::createStars(glow, options.starCount, face.size());
    refresh();
}

void CombinedGiftButton::refresh() const { glow.setVisible(awardPackageState().newBindAward == claimable); }

// Replaces the whole face. The new one is sent to the back because `glow`, made earlier, must stay
// above it. A claimed face with complex labels uses "txt_geted_complex.png".
void CombinedGiftButton::showFace(bool isClaimed, Fn<void()> onRelease) {
    face.remove();
    face = display::newGroup(root).toBack();
    imgMod::newImage(face, giftArt + "btn_get_bg.png");
    imgMod::newImage(
        face, text::cat(giftArt, isClaimed ? "txt_geted" : "txt_get", options.isComplex ? "_complex" : "", ".png"));
    uiMod::btnClickEffect(face, std::move(onRelease));
}

// The refusal is asked for at every press, so it follows the current state; only an empty one lets
// the request go out.
void CombinedGiftButton::press() {
    if (const std::string refusal = options.refusal(); !refusal.empty())
        func::prompt(refusal);
    else
        layerModel::actionGetReward(AccountReward::newBinding,
                                    guard([this](const Awards& awards) { welcome(awards); }));
}

void CombinedGiftButton::welcome(const Awards& awards) {
    const auto showClaimed = guard([this] {
        refresh();
        // From here on a press only shows the message and sends no second request.
        showFace(true, [] { func::prompt(alreadyClaimed); });
    });
    // Without awards there is no beauty to show, and `front()` on an empty list would be
    // undefined.
    if (awards.empty()) return showClaimed();
    gameUiMod::showNewBeautyEffect({.beautyId = awards.front().smallType, .onClose = showClaimed});
}

}
