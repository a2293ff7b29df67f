// Cutting a text by width, at a cost that grows with the part that fits.
#pragma once

#include "engine/display/text.hpp"

namespace display {

/// How many characters from the start of `text` fit on one line `room` wide, in the style of `options` and as
/// `measureText` would measure them. The cost grows with that count, not with the length of `text`.
std::size_t countFitting(std::string_view text, const TextOptions& options, double room);

}
