// The catastrophe event: a staged event of one server, whose players repair three pillars by fighting beasts.
#pragma once

#include "scenes/catastrophe/records.hpp"

namespace catastrophe {

/// What the reward pop-up asks of whichever scene opened it.
struct RewardAction {
    /// The rank reward; the callback runs once it is applied and shown.
    virtual void getReward(Fn<void()> funcCallBack) = 0;
    virtual void getAchievementReward(int id, Fn<void()> funcCallBack) = 0;
};

/// All that the hub's view may ask of its scene.
struct Action : RewardAction {
    virtual void goBack() = 0;
    virtual void enterRank() = 0;
    virtual void enterReward() = 0;
    /// Only in the fighting stage.
    virtual void goBuyAndFight() = 0;
    virtual void getProgressReward(Count id, Fn<void()> funcCallBack) = 0;
};

}
