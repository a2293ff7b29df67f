// All that the common boss dungeon's views may ask of its scene.
#pragma once

#include "scenes/commonDungeon/model.hpp"

namespace commonDungeon {

class StageRowView;

struct Action {
    virtual void goBack() = 0;
    virtual void goRank() = 0;
    virtual void goFight(Fn<void(const FightResult&)> listener) = 0;
    /// Opens the stage rewards; `refreshRedListener` runs when they close.
    virtual void goAward(Fn<void()> refreshRedListener) = 0;
    virtual void award(int awardType, Count progress, Fn<void(const Awards&)> onSuccess) = 0;
    virtual void oneKeyAward(int awardType, Fn<void(const Awards&)> onSuccess) = 0;
    /// The achievement badge's flag as the stage rewards close: 1 while a claim is left, else 0.
    virtual void setAchievementRed(int achievementRed) = 0;
};

}
