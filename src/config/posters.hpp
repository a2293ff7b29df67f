// The pieces of each poster background, and where a figure stands on a poster.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/geometry.hpp"

namespace posters {

/// File names from top to bottom, or the four corners row by row; none for an unknown style. Styles share pieces,
/// so a name is never built from the style's number.
std::vector<std::string> posterBgCfg(int style);

struct FigurePlace {
    Point position;
    double scale = 1;
};

std::optional<FigurePlace> posterPostionCfg(int group, int figureId);

}
