// Team matching: the difficulty list, the search, the team filling up, the start countdown, playing alone, the
// day's end and the activity's reward lists. It leaves for the team game when the server starts it.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "host/kit/gameUi/board.hpp"
#include "lib/animations/counters.hpp"
#include "scenes/desertDungeon/gobiTheme/match/model.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::gobiMatch {

struct Action {
    virtual ~Action() = default;
    virtual void goBack() = 0;
    virtual void enterActivityAwardView() = 0;
    virtual void matchingTeam(Difficulty data) = 0;
    virtual void exitTeam() = 0;
    virtual void singleGame() = 0;
};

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

class MatchScene : public SceneBase, public Action {
public:
    void create() override;
    void willShow() override;
    void resumeScene() override {}
    void destroy() override;

    void goBack() override;
    void enterActivityAwardView() override;
    void matchingTeam(Difficulty data) override;
    void exitTeam() override;
    void singleGame() override;

    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    bool dayEnded();
    void updateView();
    void startRefreshEnterTimer();
    void stopRefreshEnterTimer();
    void onRefreshEnter();
    void createCountDownTimer();
    void updateCountDown();
    void enterGame(const Json& gameData);
    void bossKillRewardsView();

    Ref<MatchView> matchView;
    bool isShown = false;
    int shownState = 0;
    bool isRefreshing = false;
    Timer pollTimer;
    Timer countdownTimer;
};

}
