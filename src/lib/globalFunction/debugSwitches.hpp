// Switches that the developer tools set in `rt`.
#pragma once

#include "launch/rt.hpp"

namespace globalFunction {

/// The developer is borrowing a session, and must not disturb its owner.
inline bool judgeSessionNotChange() { return rt->debugRunTimeData["sessionNotChange"].isTruthy(); }

}
