// The season's star ranking: the season's badge, the star reward of its best, and the ranking by season score with
// the player's own place.
#pragma once

#include "host/kit/gameUi/claimButton.hpp"
#include "scenes/annualTop/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace annualHall {

class StartView : public ActivityView<Action> {
public:
    StartView(Group parent, Delegate<Action> delegate, StarData starData, Json year, int seasonIndex);

    void load();

private:
    void addStarRewards();
    void showStarState();
    void addRanking();
    Group addRankRow(Group parent, Count rank, const StarPlayer& player, bool isOwn);
    void close();

    StarData starData;
    Json year;
    int seasonIndex = 0;
    Group contentG;
    gameUiMod::ClaimButton claim;
};

}
