// The welfare hall: a column of the posters of the timed activities running now, each leading to its activity.
#pragma once

#include "old_scenes/welfare/model.hpp"

namespace welfare {

/// All that a view may ask of its scene.
struct Action {
    virtual void gotoAct(enumType type, const PosterParams& params) = 0;
    virtual void goBack() = 0;
    virtual bool getRedPointState(enumType type, std::optional<int> commonActivityId) = 0;
};

}
