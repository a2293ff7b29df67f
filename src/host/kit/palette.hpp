// Colours by name.
#pragma once

#include <string_view>

#include "engine/display/color.hpp"

namespace palette {

/// Every numbered colour ("newColor4", "color8") reads well on the skin's panels and backdrops, which are dark.
/// "ink" and "cinnabar" are for parchment. An unknown name gives the colour of ordinary text.
Color color(std::string_view name);

}
