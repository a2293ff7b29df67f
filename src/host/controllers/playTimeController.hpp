// The real-name and play-time limit controller.
#pragma once

#include "engine/core/json.hpp"

namespace playTimeController {

/// The values of a reply's `tipType`.
enum class OpenTypeEunm {
    NO_PROMPT = 0,
    NEED_REALNAME = 1,
    MINOR_NOTICE = 2,
    TIME_USED_UP = 3,  ///< the only one after which the player may not go on
    RECHARGE_REALNAME = 4,
};

/// From a login reply or the body of "AntiAddiction.Verify"; its `remainTime`, in seconds, limits the stay.
void init(const Json& reply);

/// An empty title or content takes that of the type. `onContinue` runs when the player may go on.
void createLimitView(OpenTypeEunm openType, const std::string& title = {}, const std::string& content = {},
                     Fn<void()> onContinue = {});

struct Check {
    bool isFirstReq = false;  ///< also starts the repeating check afresh
    Fn<void()> onComplete;
};
/// Checks now whether the time is used up.
void actionAntiAddiction(const Check& check = {});
void clearTimer();

}
