// The single-player desert game: it joins the run's model to the board and to the event dialogs, keeps the daily
// window in view, and leaves for the chapters, the hub or the academy.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/desertDungeon/arabTheme/game/view.hpp"

namespace desertDungeon::arabGame {

class GameScene : public SceneBase, public Action {
public:
    void create() override;
    void willShow() override;
    /// An app resume changes nothing here.
    void resumeScene() override {}

    void openGrid(Pos pos) override;
    void checkEvent(CheckEventArgs args) override;
    void handleEvent(HandleEventArgs args) override;
    void handleEventSuccess(const std::optional<GridEvent>& event) override;
    void updateAllGrid(std::optional<Pos> curPos, bool isUpdateCurPos) override;
    using Action::updateRole;
    void updateRole(bool init) override;
    void updateMap() override;
    void nextMapEffect() override;
    void killMonsterRewardsEffect(std::optional<Pos> pos, const Awards& rewards) override;
    void updateBossBlood(double blood, Fn<void()> onComplete) override;
    void checkGameover() override;
    void gamepass(const Awards& rewards) override;
    void createCongratulationView(const Awards& rewards) override;
    void createFailView() override;
    void goBack() override;
    void goMain() override;
    void goTrain() override;

    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    /// The toast, when the role has no blood left.
    bool isOutOfBlood() const;
    void checkWindow();

    Ref<GameView> gameView;
    Timer windowTimer;
    bool isShown = false;
};

}
