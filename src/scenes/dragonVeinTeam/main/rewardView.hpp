// "龙脉奖励": the team's achievements with their levels, and the personal rank reward. Claims go through the hub.
#pragma once

#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/gameUi/rankBoards.hpp"
#include "host/kit/gameUi/rewardLists.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/dragonVeinTeam/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace dragonVeinTeam {

/// Some level of some team achievement is reached and not claimed.
bool getIsCanGetAchievement(const std::vector<TeamAchievement>& teamAchievement);
bool getIsCanGetPerson(const PersonRewards& personRewards);
/// The height of a level's frame, by its count of rewards.
double levelFrameHeight(std::size_t rewards);

class RewardView : public ActivityView<Action> {
public:
    RewardView(Group parent, Delegate<Action> delegate, RewardRecord record);

    void updateRedPoint();

private:
    void createTeamAchievementView(Group page);
    void createSingleTeamAchievementView(Group page);
    void createMultiTeamAchievementView(Group page);
    Object addLevel(Group list, std::size_t level, double top);
    void addOneKeyButton(Group page, Fn<void()> onClaimed);
    void setOneKey();
    void createRankReward(Group page);
    void createPersonRewardView(const gameUiMod::RankPage& page);

    RewardRecord record;
    Widget<tabPanel::TabPanel> panel;
    Widget<myWidget::Button> oneKey;
    /// The level buttons and stamps of the own list, by level.
    /// The claim marks of the levels made so far, by level.
    std::map<std::size_t, gameUiMod::ClaimButton> levelMarks;
};

}
