// All that the catching screen's list may ask of its scene.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/drillWanted/model.hpp"

namespace drillGround::drillWanted {

struct Action {
    /// Fetches the list, and redraws it when it comes.
    virtual void enter(Fn<void(const BaseInfo&)> reloadView) = 0;
    virtual void catchNpc(const Json& roleId, std::optional<int> gradeId) = 0;
    virtual void wanted() = 0;
    virtual void goBack() = 0;
};

}
