// Steps for the pop-ups that hand out awards.
#pragma once

#include "support/client.hpp"

inline constexpr auto congratulation = "恭喜获得";

/// Waits for the pop-up under that heading, lets its opening pass, and closes it with a tap beside it.
void dismissRewards(Client& game, std::string_view heading = congratulation, Millis limit = 5000);

/// The gold that the stand-in holds for the player who logged in last: what his purse shows, when every gain and
/// charge has reached it.
Count goldHeldByServer(Client& game);
