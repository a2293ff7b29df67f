// What the pop-ups of red envelopes have in common.
#pragma once

#include "launch/screen.hpp"

namespace chat {

/// A group with the screen's coordinates that darkens all below it.
Group newRedBoxPopup(Group parent);

/// The pop-up's picture with its close button, `offsetY` below the middle of the screen. The origin is its centre.
Group addRedBoxSheet(Group popup, const std::string& picture, double offsetY);

}
