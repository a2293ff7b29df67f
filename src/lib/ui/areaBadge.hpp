// The name of a player's server, plain or on a bar.
#pragma once

#include "engine/display/object.hpp"

namespace ui {

enum class AreaMark { none = 0, star = 2, crown = 3 };

/// "【name】", starting at the group's origin.
Group createArea(Group parent, int areaId);
/// Centred on the group's origin.
Group createAreaSmallG(Group parent, bool isOwn, int areaId, AreaMark mark = AreaMark::none);

}
