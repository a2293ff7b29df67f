// All that the pursuit screen may ask of its scene.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/pursuit/model.hpp"

namespace drillGround::pursuit {

struct Action {
    /// A page of candidates; the first one without a page.
    virtual void enter(std::optional<int> pageIndex, Fn<void(const BaseInfo&)> reloadView) = 0;
    virtual void usePursuit(const Json& roleId) = 0;
    virtual void goBack() = 0;
};

}
