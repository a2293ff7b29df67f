// What the welfare hall asks of the board game.
#pragma once

#include "server/feature.hpp"

namespace server::chess {

/// Whether the board holds anything for the player to do now: the day's die that his first visit of a day of throws
/// gives, an achievement reached and not claimed, or his rank award on the day of claims. A round that is over holds
/// nothing.
bool hasSomethingToDo(Call& call);

}
