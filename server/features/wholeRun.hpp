// What other features read of the ranking races.
#pragma once

#include "server/feature.hpp"
#include "server/me.hpp"

namespace server::rankRaces {

/// What that emperor, who has a record here, gained of strength in the week, the rise of his strength as his city
/// shows it: the personal race ranks him by it, as the strength race ranks him by its own round's.
Count strengthGainedThisWeek(Call& call, const Emperor& one);

}
