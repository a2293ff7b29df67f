// What the patch system asks about the device and the app.
#pragma once

#include <string>

namespace commonLogicMod {

/// False only on mobile data; true also without any connection.
bool isInWifi();

std::string getSoftwareNowVersion();
/// The version under which a player last logged in; "0" before the first login.
std::string getSoftwareLastVersion();
/// The app itself has been updated since then.
bool isForceUpdate();

}
