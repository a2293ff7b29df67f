// The team desert game: it polls the shared board every second, turns taps into the team commands, shows the event
// dialogs, heals for gold, counts down the day, and takes the team through the end of a map, the boss and the wait
// for the next run. Watching another team's game uses the same scene with every tap switched off.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/desertDungeon/component/component.hpp"
#include "scenes/desertDungeon/gobiTheme/game/view.hpp"

namespace desertDungeon::gobiGame {

class GameScene : public SceneBase, public Action {
public:
    void create() override;
    void willShow() override;
    void resumeScene() override {}
    void destroy() override;

    bool getIsEnableAutoLoot() override { return false; }
    bool getIsObserve() override { return model->isObserve == 1; }
    void openGrid(Pos pos) override;
    void checkEvent(CheckEventArgs args) override;
    void handleEvent(HandleEventArgs args) override;
    void createCheckTreatmentView() override;
    void treatment() override;
    void goBack() override;
    void exitGame() override;

    void nextMapEffect() override;
    void killMonsterRewardsEffect(std::optional<Pos> pos, const Awards& rewards) override;
    void updateBossBlood(double blood, Fn<void()> onComplete) override;
    void createKillEliteMonsterView(const Awards& rewards, bool isKillAllEliteMonster) override;
    void updateRole() override { updateTeamList(false); }

    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    void updateMap(bool init);
    void updateTopInfo();
    void updateTeamList(bool init);
    void updateAllGrid(std::optional<Pos> curPos, bool isUpdateCurPos);
    void handleEventSuccess(const std::optional<GridEvent>& event);
    bool isAllElitesKilled() const;
    void startRefreshEnterTimer();
    void stopRefreshEnterTimer();
    void onRefreshEnter();
    void createCountDownTimer();
    /// The boss has fallen: one pass flow per boss.
    void createPassView();
    void createWaitResultBox();
    void createNextMapView();
    void updateBossBloodFromModel();

    Ref<GameView> gameView;
    bool isTreasureGame = false;
    bool isShown = false;
    bool isStartRefresh = false;
    std::optional<int> lastMapIndex;
    int clientCurMapIndex = 0;
    Timer pollTimer;
    Timer countdownTimer;
    std::optional<std::string> passedBoss;
    Ref<component::WaitResultBox> waitBox;
    bool isEntering = false;
};

}
