// The way into a festival.
#pragma once

#include "engine/core/basics.hpp"

namespace commonActivity {

/// Fetches the festival's pictures, enters it, and then opens its scene; `onFail` runs when the entry fails.
void open(int activityId, Fn<void()> onFail = {});

}
