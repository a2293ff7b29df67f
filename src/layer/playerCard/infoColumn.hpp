// The right half of the player card: portrait, name, numbers and medals.
#pragma once

#include "engine/display/object.hpp"
#include "layer/userInfo.hpp"

namespace playerInfoLayer {

/// Its origin is the middle of its upper edge. The medals' boxes open in `card`.
Group createInfoColumn(Group parent, Group card, const UserInfo& info);

}
