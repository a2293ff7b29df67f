// The first rows of a ranking: they lie on medal bars, which must show the place.
#pragma once

#include <cmath>
#include <string_view>

#include "engine/core/text.hpp"
#include "support/phone.hpp"

namespace podium {

/// Whether the place is written on the row that shows `name`, before the name.
inline bool showsPlace(Phone& phone, std::string_view name, int place) {
    const Rect row = phone.locate(name);
    for (const Rect& mark : phone.placesOf(text::cat(place)))
        if (std::abs(mark.center().y - row.center().y) < 20 && mark.right() <= row.left()) return true;
    return false;
}

}  // namespace podium
