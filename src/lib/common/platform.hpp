// Which platform, device and sales build the client runs as, and leaving the app.
#pragma once

#include <optional>
#include <string>

namespace common {

bool isiOS();
bool isAndroid();

/// The device's model, if it is one of the few known by name.
std::optional<std::string> deviceType();

/// "-1" for a phone whose version is unknown; empty on other platforms.
std::string getSysVersion();

/// Groups of the traditional-Chinese sales builds.
enum class ChtBuild {
    any = 1,  ///< prices in dollars
    appStore = 2,
    secondStore = 3,
    anyStore = 4,
    pricedInPoints = 5,
};

bool isCHT(ChtBuild kind = ChtBuild::any);
bool isAppStore();

void exitGame();

}
