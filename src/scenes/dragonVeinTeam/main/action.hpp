// All that the team hub's views and boxes may ask of the hub scene. The guarded actions refuse, with the tip of the
// activity time, outside the running daily window.
#pragma once

#include "scenes/dragonVeinTeam/main/model.hpp"

namespace dragonVeinTeam {

struct Action {
    virtual void goBack() = 0;
    virtual void enter() = 0;
    virtual void enterRank() = 0;
    virtual void enterReward() = 0;
    virtual void getPersonReward(Fn<void()> onSuccess) = 0;
    virtual void getAchievemReward(Count progress, int id, Fn<void()> onSuccess) = 0;
    virtual void getAchievemRewardOneKey(Fn<void()> onSuccess) = 0;
    // Guarded.
    virtual void playGame() = 0;
    virtual void getTreasureBox() = 0;
    virtual void handleApply(Count id, int type, Fn<void()> onSuccess) = 0;
    /// `onClose` hears whether requests are still listed, and the hub's list of teammates.
    virtual void enterApplyInfo(Fn<void(bool isHasApply, const std::vector<Teammate>& teammateList)> onClose) = 0;
    virtual void setFreeJoin(Fn<void()> onSuccess) = 0;
    virtual void applyTeam(std::optional<Count> id, Fn<void(bool isJoinSuccess)> onSuccess) = 0;
    virtual void showTeamList() = 0;
    virtual void createTeam(const std::string& teamName, bool isFreeJoin) = 0;
    // Not guarded.
    virtual void enterTeamInfo() = 0;
    virtual bool getIsCaptain() = 0;
    virtual ActivityTime getIsActivityTime() = 0;
    virtual void showCreateTeamView() = 0;
    virtual Count getStoneNum() = 0;
};

}
