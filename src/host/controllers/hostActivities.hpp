// What the client asks of the activities that belong to the surrounding app.
#pragma once

#include "engine/display/object.hpp"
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

namespace visitController {
struct Capital {
    Group parent;
    Count userId = 0;
    std::string name;
    int areaId = 0;
    bool isNotRequest = false;
};
/// Shows another player's capital over the current screen.
void gotoVisitBeijing(const Capital& capital);
}
