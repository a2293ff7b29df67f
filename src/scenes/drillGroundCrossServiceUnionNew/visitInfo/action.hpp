// All that the visit-information screen may ask of its scene.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/visitInfo/model.hpp"

namespace drillGround::visitInfo {

struct Action {
    virtual void enter(std::optional<int> pageIndex, Fn<void(const DefendPage&)> reloadView) = 0;
    virtual void enemyList(Fn<void(const BaseInfo&)> reloadView) = 0;
    virtual void revenge(const Json& roleId) = 0;
    virtual void goBack() = 0;
};

}
