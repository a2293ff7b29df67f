// Team matching: the difficulty list, the search, the team filling up, the start countdown, playing alone, the
// day's end and the activity's reward lists. It leaves for the team game when the server starts it.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/desertDungeon/gobiTheme/match/view.hpp"
#include "scenes/frame/polls.hpp"

namespace desertDungeon::gobiMatch {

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
    /// One answer of the poll, while it is on: whether it asks again.
    Poll::Next handleUpdate(const UpdateResult& result);
    void createCountDownTimer();
    void updateCountDown();
    void enterGame(const Json& gameData);
    void bossKillRewardsView();

    Ref<MatchView> matchView;
    bool isShown = false;
    int shownState = 0;
    /// The poll of the match, 1000 ms after each answer.
    static constexpr Millis pollGap = 1000;
    Poll isRefreshing{Pace::afterReply, pollGap};
    Timer countdownTimer;
};

}
