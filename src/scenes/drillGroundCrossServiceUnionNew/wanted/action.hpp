// All that the wanted-order screen may ask of its scene.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/wanted/model.hpp"

namespace drillGround::wanted {

struct Action {
    virtual void enter(std::optional<int> pageIndex, Fn<void(const BaseInfo&)> reloadView) = 0;
    virtual void roleWanted(Fn<void(const BaseInfo&)> reloadView) = 0;
    virtual void callWanted(const Json& id, const std::string& name, int nType) = 0;
    /// Back to the catching screen, with the posted player lit when there is one.
    virtual void goBack(std::optional<Json> id) = 0;
};

}
