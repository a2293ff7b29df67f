/*
 * Unrolls an image, turns a card over or darkens a group with tweens that go on after the call has
 * returned. Whatever must follow a motion hangs on its completion, and those callbacks capture
 * handles and options by value because the caller's own may be gone by then.
 */
#include "lib/animations/reveals.hpp"

#include <stdexcept>

#include "lib/func/calls.hpp"
#include "lib/ui/maskLayer.hpp"

namespace animations {
namespace {

constexpr double edgeOn = 0.0001;

void turnOver(const ReversalOptions& options, bool hidesFarSide) {
    func::tryCall(options.onStart);
    options.back.setXScale(edgeOn);
    if (hidesFarSide) options.back.setVisible(false);
    // Runs when the front has shrunk to a line, so the swap of the sides is hardly seen. The back
    // then takes another `time` to widen: with 500 the whole turn lasts 1000.
    const auto showBack = [options, hidesFarSide] {
        if (hidesFarSide) {
            options.back.setVisible(true);
            options.front.setVisible(false);
        }
        func::tryCall(options.onHalf);
        tween::to(options.back,
                  {.time = options.time, .xScale = 1, .tag = options.tag, .onComplete = options.onComplete});
    };
    tween::to(options.front.setXScale(1),
              {.time = options.time, .xScale = edgeOn, .tag = options.tag, .onComplete = showBack});
}

}

void deployImg(const DeployOptions& options) {
    const Object target = options.target;
    if (!target.parent()) throw std::invalid_argument("deployImg: the target has no parent");
    const Point home = target.position();
    const Size size = target.size();
    // The window takes the target's place among its siblings, and gives it back at the end.
    const Group parent = target.parent();
    const Container window = display::newContainer(parent, size.width, size.height);
    parent.insert(parent.indexOf(target), window);
    // The left edge has to stay put while the window widens, and the sum takes the target to be
    // anchored at its middle: at x 320 with a width of 200, the window stands at 220 and grows
    // from 1 to 200.
    window.setAnchorChildren(false).setAnchorX(0).at(home.x - size.width / 2, home.y).setWidth(1);
    window.insert(target.setAnchorX(0).at(0, 0));

    const auto unwrap = [=, listener = options.listener] {
        const Group holder = window.parent();
        // The target leaves the window before the window is removed, and gets the anchor 0.5
        // whatever it had before.
        holder.insert(holder.indexOf(window), target.setAnchorX(0.5).at(home));
        window.remove();
        if (target) func::tryCall(listener, target);
    };
    tween::to(window, {.time = options.time, .width = size.width, .onComplete = unwrap});
}

void doReversal(const ReversalOptions& options) { turnOver(options, false); }
void doReversal2(const ReversalOptions& options) { turnOver(options, true); }

void onDark(const DarkOptions& options) {
    // The mask stays after the fade: it is handed to the listener, and nothing here removes it.
    const Object mask = ui::newMaskLayer(options.group).at(options.maskX, options.maskY);
    tween::to(mask, {.time = options.time,
                     .alpha = options.tarAlpha,
                     .onComplete = [mask, listener = options.listener] { func::tryCall(listener, mask); }});
}

void planAnimate(const PlanOptions& options) { func::tryCall(options.listener); }

}
