// The box that tells what the VIP card is, which the hub and the board both open on a tap of its icon.
#pragma once

#include "engine/display/object.hpp"

namespace doubleAppraisal {

void createVipCardInfo(Group parent);

}
