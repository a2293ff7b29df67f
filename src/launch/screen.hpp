// The measures that every screen is laid out by, and the root groups above the scenes.
#pragma once

#include "engine/display/object.hpp"

/// The content is always 750 units wide, and 1334 to 1624 high.
constexpr double screenW() { return 750; }
double screenH();
constexpr double screenMW() { return screenW() / 2; }
inline double screenMH() { return screenH() / 2; }

constexpr double SCREEN_W() { return screenW(); }
inline double SCREEN_H() { return screenH(); }
constexpr double HALF_W() { return screenMW(); }
inline double HALF_H() { return screenMH(); }

/// What a notch takes at the top and a home bar at the bottom.
double EX_T();
double EX_B();
/// The height of a full-screen background.
constexpr double MAX_H() { return 1624; }

/// Above every scene, for as long as the process lives. The groups below lie inside it, in this order.
Group globalParentGroup();
/// For pop-ups that outlast a scene.
Group mainPopupGroup();
/// For loading masks and error boxes.
Group mainGroup();
/// Above everything.
Group globalDebugGroup();

/// Named places in `mainGroup`. Only `gLoading` is always there.
struct MainGroupSlots {
    Group gLoading;
    Group tempGroup;
    Group alertG;
    Group errorG;
};
MainGroupSlots& mainSlots();

namespace screen {

/// On a letterboxed screen the notch lies over a bar, not over the content.
void ignoreTopInset();
/// The next use makes `mainPopupGroup` and `mainGroup` anew.
void removeMainGroups();

}
