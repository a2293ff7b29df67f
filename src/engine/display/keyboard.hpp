// What the rest of the engine needs to know of the field being edited.
#pragma once

#include <optional>

#include "engine/display/touch.hpp"

namespace display::keyboard {

/// Lets the field act on a key; false when no field is being edited or the key is not for it.
bool edit(const Key& key);
/// Where the caret is on the screen, for an input method to put its candidates beside it.
std::optional<Rect> caretBounds();

}
