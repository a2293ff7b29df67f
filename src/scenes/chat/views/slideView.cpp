/*
 * Lays an almost transparent sheet over the lowest 1160 units of the screen and turns a sideways
 * swipe on it into a request for the next or previous tab.
 */
#include "scenes/chat/views/slideView.hpp"

#include <cmath>

#include "engine/display/display.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace chat {

Group createSlideView(Group parent, TabSwitcher updateTab) {
    constexpr double height = 1160;
    const Group view = display::newGroup(parent);
    const Shape sheet = display::newRect(view, {0, screenH() - height, screenW(), height});
    sheet.setFillColor(Color::black()).setAlpha(0.01).onTouch([sheet, updateTab](const Touch& touch) {
        if (touch.phase == Touch::Phase::began) display::setFocus(sheet);
        // Positive when the finger moves left: from 400 to 350 gives 50, which exceeds 40 and asks
        // for tab +1.
        const double distance = touch.xStart - touch.x;
        if (touch.phase == Touch::Phase::moved && display::focus() == sheet && std::abs(distance) > swipeDistance) {
            // Giving up the focus before the call makes further movement of the same touch fail
            // the test above, so one swipe changes one tab.
            display::setFocus({});
            func::tryCall(updateTab, distance > 0 ? 1 : -1);
        }
        return true;
    });
    return view;
}

}
