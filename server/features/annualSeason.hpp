// What the annual hall's seasons tell other features of the sender.
#pragma once

#include "server/feature.hpp"

namespace server {

/// The sender's season score of the run's year: what he scored in each of its seasons as the hall shows them, those
/// that have ended and the one that runs.
Count seasonScoreOfYear(Call& call);

}
