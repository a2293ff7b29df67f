// All that the activity-reward screen may ask of its scene.
#pragma once

#include "scenes/crossBattle/views/activityAward/model.hpp"

namespace crossBattle::activityAward {

// The requests that the reward screen hands to whichever scene implements them: the view calls
// through its delegate and takes results in the callbacks it passes, so the view needs no request
// code.
struct Action {
    virtual void goBack() = 0;
    virtual void getAreaAward(Fn<void(const Claimed&)> onClaimed) = 0;
    virtual void personAchieve(Fn<void(const std::vector<Achievement>&)> reload) = 0;
    virtual void getPersonAchieve(int id, Count progress, Fn<void(const Claimed&)> onClaimed) = 0;
    virtual void rankAward(Fn<void(const RankAward&)> reload) = 0;
    virtual void getRankAward(Fn<void(const Claimed&)> onClaimed) = 0;
    virtual void oneKeyGetAward(Fn<void(const Claimed&)> onSucess) = 0;
};

}
