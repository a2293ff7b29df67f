// The matching screen: the difficulty list, the matching band, the waiting and team-complete views with their
// member slots and countdowns, the single-mode question, the day-end box, the boss-kill rewards and the reward lists.
#pragma once

#include "engine/core/timer.hpp"
#include "host/kit/gameUi/board.hpp"
#include "lib/animations/counters.hpp"
#include "scenes/desertDungeon/gobiTheme/match/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::gobiMatch {

class MatchView : public ActivityView<Action> {
public:
    MatchView(Group parent, Delegate<Action> delegate);
    void init(const std::vector<Difficulty>& matchingDiffInfo);
    void removeAllView();
    void createMatchingView();
    void createWaitingTeamView(const std::vector<MatchMember>& members);
    void createTeamCompleteView(const std::vector<MatchMember>& members);
    void updateTeamList(const std::vector<MatchMember>& members);
    void updateWaitingTeamCd(Count seconds);
    void updateTeamCompleteCd(Count seconds);
    void createCheckSingleGameDialog();
    void createTimeEndView();
    void createActivityAwardView(const ActivityAwardData& data);
    void createBossKillRewardsView(const Awards& rewards);

private:
    Group addTeamView(const std::vector<MatchMember>& members, bool isComplete);

    Widget<gameUiMod::Board> frame;
    Group diffList;
    Group gMatchingView, gWaitingView, gCompleteView;
    Group slots;
    Text txtElapsed, txtEnter;
    Ref<animations::CountDown> waitingCd;
    Timer elapsedTimer;
    Group gTimeEndView;
};

}
