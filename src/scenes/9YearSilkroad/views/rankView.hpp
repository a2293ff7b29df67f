// The ranking of steps walked, in one list or two, and the activity's rewards: achievements and rank rewards.
#pragma once

#include "host/kit/gameUi/rankBoards.hpp"
#include "lib/func/calls.hpp"
#include "scenes/9YearSilkroad/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace silkRoad {

class RankView : public ActivityView<Action> {
public:
    RankView(Group parent, Delegate<Action> delegate, Json data);

private:
    void createRankDetail(const gameUiMod::RankPage& page);
    Object addRow(const Json& row, int position, double width);

    Json data;
};

class RewardView : public ActivityView<Action> {
public:
    RewardView(Group parent, Delegate<Action> delegate, Json data);

private:
    void addAchieveTab(Group page, Rect area);
    Object addAchieveRow(const Achievement& achievement, double width);
    void addRankRewardTab(Group page, Rect area);
    void createRankRewardDetail(const gameUiMod::RankPage& page);

    Json data;
    Count myStep = 0;
};

/// The line of a list that the player belongs to, or "圣上未参与此榜单".
Group myRankBar(Group parent, bool isInList, Count myRank, const std::string& scoreText);

}
