// Letters and stand-ins are painted for the size at which they show, but not anew for every step of an animation.
#pragma once

#include <optional>

#include "engine/display/geometry.hpp"

namespace render {

struct Resolution {
    Size shown;
    /// Pixels to a content unit.
    double scale = 1;

    bool operator==(const Resolution&) const = default;
};

/// Kept by each object that is painted; `Painter::settle` works on it.
struct Sharpness {
    std::optional<Resolution> inUse;
    Resolution lastWanted;
};

}
