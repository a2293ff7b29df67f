// The contest's rankings.
#pragma once

#include "scenes/championChinaNew1/championshipRank/model.hpp"

namespace championChinaNew1::championshipRank {

struct Action {
    virtual void goBack() = 0;
    virtual void request_EnterRank(Fn<void()> onSuccess) = 0;
    virtual void request_EnterPVPRank(int tripodId, Fn<void()> onSuccess) = 0;
    /// Null once the scene is gone.
    virtual const Model* model() = 0;
};

}
