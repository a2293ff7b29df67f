// What each earlier walk yielded, and the number of moves.
#pragma once

#include "engine/display/object.hpp"
#include "scenes/9YearSilkroad/main/records.hpp"

namespace silkRoad::historicalRecordsView {

Group create(Group parent, const LookBack& sData);

}
