// All that the cross-server reward screen may ask of its scene.
#pragma once

#include "scenes/drillGroundCrossServiceUnionNew/crossReward/model.hpp"

namespace drillGround::crossReward {

struct Action {
    virtual void goBack() = 0;
    virtual void updateRedPoint() = 0;
    virtual void getRankReward(Fn<void()> listener) = 0;
    virtual void getAchievementReward(bool isOneKey, Count id, int type, Fn<void()> listener) = 0;
    virtual void getPersonReward(Fn<void()> listener) = 0;
    virtual void receiveUnionReward(int getType, Fn<void()> funcCallBack) = 0;
    virtual void getHybridAchievementReward(std::optional<Count> maxProgress,
                                            Fn<void(const gameUiMod::ScoreAchievement&)> funcCallBack) = 0;
};

}
