// What the client asks of the activities that belong to the surrounding app.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "net/netParams.hpp"

/// When the entry of an activity of the app shows, and when the activity runs.
struct HostActivityWindow {
    ServerStamp showTime;
    ServerStamp hideTime;
    ServerStamp beginTime;
    ServerStamp endTime;
};

namespace huntingModel {
bool isShowHunting();
/// The stand-in hunts through the current week.
HostActivityWindow getInitData();
}

namespace dragonVeinModel {
bool isShowDragonVein();
/// The stand-in watches the dragon vein through the current week.
HostActivityWindow getInitData();
}

namespace festivalModel {
/// While the switch "festivalHotUpdate" is on, the festival's pictures are checked once a login.
bool isNeedCheckHotUpdate();
void checkHotUpdate(const Outcome<>& outcome);

struct FestivalStyle {
    struct Picture {
        std::string path;
    };
    Picture enter;  ///< the poster of its entry
};
/// The looks of one festival, by its id.
FestivalStyle getFestivalStyles(int id);
}
