// The contest hub: which tripods are contended, the winner, the servers, and the ways into the contest.
#pragma once

namespace championChinaNew1::entrance {

/// All that the hub's view may ask of its scene.
struct Action {
    virtual void goBack() = 0;
    virtual void goMap() = 0;
    virtual void goRank() = 0;
    virtual void goReward() = 0;
    virtual void goShop() = 0;
    virtual void goAchievement() = 0;
    virtual bool achievementIsShowRedPoint() = 0;
};

}
