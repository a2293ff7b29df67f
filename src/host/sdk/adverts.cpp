/*
 * Covers the parent with a mask and a countdown in place of an advert. Both the skip button and
 * the end of the countdown lead to finish, which removes the view and reports whether a reward was
 * earned.
 */
#include "host/sdk/adverts.hpp"

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"

namespace sdkFunc {
namespace {

constexpr int advertSeconds = 3;

class AdvertView : public View {
public:
    AdvertView(Group parent, Fn<void(const AdResult&)> onShowComplete)
        : View(parent), onShowComplete(std::move(onShowComplete)) {
        uiMod::createMaskLayer(root, {.alpha = 0.92});
        const Group screen = display::newGroup(root).at(HALF_W(), HALF_H());
        imgMod::newKitImage(screen, "panel", {640, 400});
        uiMod::newText(screen, {.text = "广告播放中", .size = 44}).at(0, -70);
        countdown = uiMod::newText(screen, {.size = 28, .color = "newColor4"}).at(0, 10);
        myWidget::newButton(screen, {.normal = 18, .label = {"跳  过"}, .onRelease = [this] { finish(false); }})
            .at(0, 120);

        showCountdown();
        // The count drops before it is tested: from 3 the ticks show 2 and 1, and the third tick,
        // after three seconds, finishes with the reward.
        timer::every(root, 1000, [this] { --secondsLeft > 0 ? showCountdown() : finish(true); });
    }

private:
    void showCountdown() const { countdown.setText(text::cat(secondsLeft, "秒后可获得奖励")); }

    void finish(bool hasReward) const {
        root.remove();
        if (onShowComplete) onShowComplete({.hasReward = hasReward});
    }

    Fn<void(const AdResult&)> onShowComplete;
    Text countdown;
    int secondsLeft = advertSeconds;
};

}

void createLoadDestroyAd(AdOptions options) {
    // The main group is the parent when the options give none.
    makeView<AdvertView>(display::parentOr(options.parentGroup, mainGroup()), std::move(options.onShowComplete));
}

}
