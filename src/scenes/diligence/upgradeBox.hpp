// Choosing how to pay for a warehouse's next level: with expansion orders or with gold.
#pragma once

#include "engine/display/object.hpp"
#include "scenes/diligence/action.hpp"

namespace diligence {

/// Its boxes are closed when `onChosen` runs.
void createUpgradeBox(Group parent, Kind kind, const Warehouse& warehouse, Fn<void(const UpgradeChoice&)> onChosen);

}
