// The settings box of automatic continuation: how many treasure maps a team run may use up by itself.
#pragma once

#include "engine/display/view.hpp"
#include "store/award.hpp"

namespace desertDungeon {

struct ContinueMapOptions {
    Group parent{};
    AwardTuple mapProp{2, 237, 0, 0};
    Count curUseMapValue = 0;
    Count maxUseMapValue = 0;
    /// The chosen count; the box then closes.
    Fn<void(Count chosen)> onRelease{};
};

/// "续图设置", put in the given parent.
Group createContinueMapOptions(const ContinueMapOptions& options);

}
