// What the desert hub asks of the desert boss of the day.
#pragma once

#include "server/feature.hpp"

namespace server::desertBoss {

/// The player's result of a boss that they fought and that has fallen, once: its rewards are granted as it is
/// handed out, to the hub's entry or to the boss's ranking, whichever asks first. Null when there is none.
Json takeResult(Call& call);

}
