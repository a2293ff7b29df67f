// The contest's achievements.
#pragma once

#include "scenes/championChinaNew1/achievement/entryList.hpp"

namespace championChinaNew1::achievement {

struct Action {
    virtual void goBack() = 0;
    virtual void requset_getAchievementReward(int id, Ref<EntryCard> target, int showType, int day) = 0;
    /// Null once the scene is gone.
    virtual const Model* model() = 0;
};

}
