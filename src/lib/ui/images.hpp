// Groups, placed pictures, and small things made of pictures.
#pragma once

#include "engine/display/image.hpp"
#include "engine/motion/sprite.hpp"

namespace ui {

/// Inserted into the parent while it is alive; else it stands on the stage, as one made without a parent does.
inline Group newGroup(Group parent = {}) { return display::newGroup(parent ? parent : Group()); }

struct ImageOptions {
    std::string path{};
    Object object{};  ///< Placed instead of a picture.
    double x = 0;
    double y = 0;
    double xScale = 1;
    double yScale = 1;
    double anchorX = 0.5;
    double anchorY = 0.5;
    std::optional<double> width{};
    std::optional<double> height{};
    std::string name{};  ///< By which the group's `child` finds it.
};

Object newImage(Group group, const ImageOptions& options);

struct NumOptions {
    std::string number{};
    /// From digit to digit; without it they touch.
    std::optional<double> digitWidth{};
    /// A character's picture is the prefix, the character and ".png": a path, or with `sheet` a frame's name.
    std::string prefix{};
    display::Sheet sheet{};
};

/// A number in digit pictures, which starts at the group's origin.
Group createNum(Group parent, const NumOptions& options);

struct CursorOptions {
    double x = 0;
    double y = 0;
    bool noPulse = false;
    std::string path{};  ///< An arrowhead otherwise.
};

Image newCursor(Group group, const CursorOptions& options = {});

/// A title on its plaque, at the middle of the screen's width and at y 0.
Group createPlaque(Group parent, const std::string& title);

enum class Explosion { crit = 1, boom, light };

/// It waits for `play`.
Sprite newExplode(Group group, Explosion kind = Explosion::crit);

/// The letters of a strip hop in waves. The first stands at `start`.
Group textBounce(Group parent, const std::string& stripPath, int letterCount, Size letterSize, Point start);

}
