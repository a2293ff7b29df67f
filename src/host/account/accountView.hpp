// The account system's boxes that stand between a player and a purchase.
#pragma once

#include "engine/display/object.hpp"

namespace accountView {

/// Style 1 asks for the real name, and 2 insists on it.
Group createRechargeRealNameBox(Group parent, int style, Fn<void()> cancelListener);
Group createRechargeLimitBox(Group parent);

}
