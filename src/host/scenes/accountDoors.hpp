// The main city's way to the account layers, which in the real app belong to its settings and its login.
#pragma once

#include "host/scenes/doors.hpp"

namespace mainCity {

std::vector<Door> accountDoors();

/// Once after a login, nudges a player who has not yet bound the account or registered a real name.
void remindOfBinding(bool isFirstVisit);

}
