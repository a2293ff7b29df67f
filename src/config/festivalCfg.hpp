// The five looks of the festival. Positions are places on the screen, as it was measured at first use.
#pragma once

#include "engine/display/geometry.hpp"
#include "store/idTable.hpp"

namespace festivalCfg {

struct Decoration {
    std::string path;
    Point position;
};

struct Page {
    std::string path;  ///< The background.
    std::vector<Decoration> decorations;
};

struct BoxPlace {
    Point position;
    int pageIndex = 1;
};

/// The ten personal boxes; every list but `pages` is in box order.
struct PersonBoxes {
    std::string pathFormat;  ///< "%d" stands for the box number.
    std::vector<Page> pages;
    std::vector<BoxPlace> positions;
    std::vector<Point> textPositions;  ///< Offsets from the boxes; may be empty.
    std::string ropePath;              ///< Empty unless the boxes hang on ropes.
    std::vector<double> ropeHeights;
    std::optional<bool> showLight;  ///< Absent where the style leaves it to the screen.
    int animationType = 1;
};

/// The texts are paths of pictures, but for `particle`.
struct Style {
    std::string bg;
    std::string enter;  ///< The banner in the welfare hub.
    std::string title;
    std::string serverValue;
    std::string shake, red, bell;  ///< The three buttons.
    std::string drop;              ///< A falling decoration; may be empty.
    std::string particle;          ///< The name of a particle effect; may be empty.
    PersonBoxes personBoxes;
};

const IdTable<Style>& tStyles();

}
