// What the launcher shows before the game's own widgets are loaded.
#pragma once

#include "engine/display/object.hpp"

namespace launchView {

/// `onComplete` runs when the splash's time is over, unless it was hidden first.
void showSplash(Group parent, Fn<void()> onComplete);
void hideSplash();

/// Covers the bars of a letterboxed screen.
void showAdaptationBorder();

Group createFPSMonitor(Group parent);
Group createMemMonitor(Group parent);
/// Frame rate, memory and the number of display objects, averaged over a second.
Group createMeter(Group parent);

}
