// What the annual hall's seasons tell other features of the sender.
#pragma once

#include "server/feature.hpp"
#include "server/periods.hpp"

namespace server {

/// The sender's season score of the run's year: what he scored in each of its seasons as the hall shows them, those
/// that have ended and the one that runs.
Count seasonScoreOfYear(Call& call);
/// The run's year in the servers' zone, from the first moment of its first season to the end of its last.
Period yearOfSeasons(Call& call);

}
