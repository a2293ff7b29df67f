// What the expedition's screens share: the cycle's phase rule, the countdowns of an enter reply, and the
// expedition's own date and time texts.
#pragma once

#include <string>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"

namespace crossBattle::component {

/// 1 "%Y.%m.%d", 2 "%Y年%m月%d日", 3 "%Y-%m-%d", 4 "%m.%d", 5 "%m月%d日", 6 "%m-%d".
std::string getDateFormat(ServerStamp stamp, int format = 1);
/// 1 "%H:%M:%S", 2 "%H时%M分%S秒", 3 "%H:%M", 4 "%H时".
std::string getTimeFormat(ServerStamp stamp, int format = 1);
std::string getDateTimeFormat(ServerStamp stamp, int dateFormat = 1, int timeFormat = 1);

struct ActivityData {
    std::string caption;
    ServerStamp target;
    Count remaining = 0;  ///< target − now
};

/// The phase that the clock has reached. A running cycle that has left its last window is stored as over.
ActivityData getActivityData();

/// Every countdown that an enter reply states becomes a stored date; a missing one leaves its date alone. The
/// state is stored when the reply has one.
void applyCountdowns(const Json& body);

}
