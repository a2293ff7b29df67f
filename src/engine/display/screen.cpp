/*
 * Works out how the content lies on the device's screen, from the chosen limits and the device's
 * pixels. Sizes are computed anew on each call and never stored, so a change of the screen shows
 * in the next answer.
 */
#include "engine/display/screen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/moduleState.hpp"
#include "engine/display/node.hpp"
#include "engine/platform/environment.hpp"

namespace display {
namespace {

struct State {
    ContentArea area;
    Color background = Color::black();
};
ModuleState<State> state{"engine.screen", Until::process};

Size devicePixels() {
    // At least one pixel each way, so that the ratios below never divide by zero.
    const Device& device = environment().device;
    return {double(std::max(device.pixelWidth, 1)), double(std::max(device.pixelHeight, 1))};
}

}

void setContentArea(const ContentArea& area) {
    state->area = area;
    tree::requestFrame();
}

Size contentSize() {
    const ContentArea& area = state->area;
    const Size pixels = devicePixels();
    // Rounded up, so that the content fills the screen; multiplied first, so that a whole height stays whole.
    return {area.width,
            std::clamp(std::ceil(area.width * pixels.height / pixels.width), area.minHeight, area.maxHeight)};
}

Rect screenBounds() {
    const Size content = contentSize();
    const Size pixels = devicePixels();
    // With the default area, 1080 by 2400 pixels give a content height of 1667, held to 1624. The
    // screen is then 750 by about 1666.7 units, and bars of about 21.3 lie above and below.
    const Size screen = pixels * std::max(content.width / pixels.width, content.height / pixels.height);
    // What the rounding of the content's height leaves over is no bar.
    const bool hasBars = screen.width - content.width >= 1 || screen.height - content.height >= 1;
    return Rect::around({content.width / 2, content.height / 2}, hasBars ? screen : content);
}

Insets safeAreaInsets() {
    const Device::Insets& insets = environment().device.insets;
    return {insets.left, insets.top, insets.right, insets.bottom};
}

void setBackgroundColor(Color color) {
    state->background = color;
    tree::requestFrame();
}

Color backgroundColor() { return state->background; }

}
