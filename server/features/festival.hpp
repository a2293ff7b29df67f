// What the welfare hall asks of the festivals.
#pragma once

#include "server/feature.hpp"

namespace server::festival {

/// Whether the festival of that id holds anything for the player to claim now: its rankings' rewards, the day's
/// reward of the lights lit by all, or a chest of his own points.
bool hasClaim(Call& call, const Json& activityId);

}
