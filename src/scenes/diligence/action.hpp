// The levy: silver, food and soldiers are raised from charges that come back with time.
#pragma once

#include "scenes/diligence/model.hpp"

namespace diligence {

/// All that a view may ask of its scene. The scene tells the main view what came of a levy or a quicken.
struct Action {
    virtual void goBack() = 0;
    virtual void levy(Kind kind) = 0;
    virtual void oneKeyLevy() = 0;
    virtual void quicken(Kind kind) = 0;
    virtual void oneKeyQuick() = 0;
    virtual void upgrade(UpgradeOrder order, Fn<void()> onSuccess) = 0;
};

/// The views draw from the model as it is at that moment.
using Shown = std::shared_ptr<const Model>;

}
