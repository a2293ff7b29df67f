// What the client asks of the activities that belong to the surrounding app.
#pragma once

#include "net/netParams.hpp"

namespace huntingModel {
bool isShowHunting();
}

namespace dragonVeinModel {
bool isShowDragonVein();
}

namespace festivalModel {
/// While the switch "festivalHotUpdate" is on, the festival's pictures are checked once a login.
bool isNeedCheckHotUpdate();
void checkHotUpdate(const Outcome<>& outcome);
}
