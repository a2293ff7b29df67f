// One tripod's damage ranking and damage goals.
#pragma once

#include "scenes/championChinaNew1/achievement/entryList.hpp"
#include "scenes/championChinaNew1/damageRank/model.hpp"

namespace championChinaNew1::damageRank {

struct Action {
    virtual void goBack() = 0;
    virtual void request_enterDamageAchievement(Fn<void()> onSuccess) = 0;
    virtual void requset_getAchievementReward(int id, Ref<achievement::EntryCard> target) = 0;
    /// Null once the scene is gone.
    virtual const Model* model() = 0;
};

}
