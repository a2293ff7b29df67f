// Where input enters the display tree, from the window or from the driver. Points are in content units.
#pragma once

#include <string_view>

#include "engine/display/touch.hpp"

namespace input {

/// One finger. Taps follow from these phases by themselves.
void touchBegan(Point point);
void touchMoved(Point point);
void touchEnded(Point point);
void touchCancelled();
/// A touch that begins and ends on one point.
void tap(Point point);
/// The object covers what lies beneath it and takes the touches there, as a box's dimmed backdrop does. When the first
/// tap of a double tap takes away a cover that lay under it, at its release or through what it pressed on the box,
/// the second touch is swallowed, so that it does not land on what the cover hid; unless it lands on a cover that came
/// after the first touch, a new box. A cover that took the tap itself and then goes by itself swallows nothing. An
/// object that swallows touches is a cover by that alone.
void addCover(Object cover);
/// The next touch is not the second of a double tap, as after a pause.
void forgetTaps();

/// Goes to the field being edited when that has a use for it, else to the key listeners. True when it was taken.
bool key(const Key& key);
/// Finished text for the field being edited; false when there is none.
bool type(std::string_view text);
/// The unfinished text of an input method, shown at the caret until `type` replaces it.
void compose(std::string_view text);

}
