// All that the ranking screen may ask of its scene.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/rank/model.hpp"

namespace drillGround::rank {

struct Action {
    virtual void goBack() = 0;
    virtual void openScoreDetailView(const Json& unionId, int areaId) = 0;
};

}
