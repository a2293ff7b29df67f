// The contest's rewards: the occupation reward of each tripod and the total reward.
#pragma once

#include "scenes/championChinaNew1/reward/model.hpp"

namespace championChinaNew1::reward {

struct Action {
    virtual void goBack() = 0;
    virtual void request_getAward(int getType, int tripodId) = 0;
    /// Null once the scene is gone.
    virtual const Model* model() = 0;
};

}
