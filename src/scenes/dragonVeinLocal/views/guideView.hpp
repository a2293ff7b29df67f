// The guide of a player new to the hunt: the introduction at the guardian, then the door and the power bar.
#pragma once

#include "scenes/dragonVeinLocal/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace dragonVeinLocal {

/// The stage that `getGuideIndex` gives, 1 or 2; any other index shows nothing.
void showGuide(Group parent, Delegate<HubAction> delegate);

}
