// The desk at the foot of the player card, with his trophies, titles, treasures and buildings.
#pragma once

#include "engine/display/object.hpp"
#include "layer/userInfo.hpp"

namespace playerInfoLayer {

double deskTop();

/// The boxes of trophies and treasures open in `card`.
void createTabView(Group parent, Group card, const UserInfo& info);

}
