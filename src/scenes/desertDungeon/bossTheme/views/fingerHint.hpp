// The finger that points at what to tap, turning to and fro with a light at its tip.
#pragma once

#include "engine/display/object.hpp"

namespace desertDungeon::boss {

/// Anchored at the finger's lower right corner, at the group's origin.
Group createFingerAni(Group parent);

}
