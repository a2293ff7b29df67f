// Small services that the network, the launcher and recharging share, and the shortcut for writing a large number.
#pragma once

#include "engine/core/json.hpp"
#include "engine/display/object.hpp"
#include "lib/numlib/numlib.hpp"

namespace globalFunction {

void sendNetErrorAdextension(const Json& details = {});

/// A developer's flag that keeps the push channel from connecting.
bool judgeSessionNotChange();

struct GlobalTipOptions {
    std::string logStr;
    std::string tipStr;
    double fontSize = 24;
    std::string fontColor = "newColor10";
    double anchorY = 1;
    std::optional<double> x, y;  ///< near the top right corner otherwise
};

/// A short text above everything, whose start and end are logged.
struct GlobalTip {
    Group group;
    std::string logStr;
    Millis startTime = 0;

    void cleanTip() const;
};
GlobalTip showGlobalTip(const GlobalTipOptions& options = {});

bool isUseDebugTool();
void initDebugTool();

struct VipChange {
    int preVip = 0;
    int curVip = 0;
};

/// Adds to the recharge total, and raises the VIP level to the highest that the total reaches.
VipChange addVipExpAndUpdateVipLv(Count addExp = 0, bool doNotShowUpgradeView = false);

std::string digitBigNum(const auto& num) { return numlib::formatYiWanNZNew(num); }

}
