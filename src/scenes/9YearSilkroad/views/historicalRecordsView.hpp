// What each earlier walk yielded, and the number of moves.
#pragma once

#include "scenes/9YearSilkroad/main/records.hpp"
#include "engine/display/object.hpp"

namespace silkRoad::historicalRecordsView {

Group create(Group parent, const LookBack& sData);

}
