// The team desert game: it polls the shared board every second, turns taps into the team commands, shows the event
// dialogs, heals for gold, counts down the day, and takes the team through the end of a map, the boss and the wait
// for the next run. Watching another team's game uses the same scene with every tap switched off.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/desertDungeon/autoScriptView.hpp"
#include "scenes/desertDungeon/component/component.hpp"
#include "scenes/desertDungeon/gobiTheme/game/view.hpp"
#include "scenes/frame/polls.hpp"

namespace desertDungeon::gobiGame {

class GameScene : public SceneBase, public Action {
public:
    void create() override;
    void willShow() override;
    void resumeScene() override {}
    void destroy() override;

    bool getIsEnableAutoLoot() override;
    bool getIsObserve() override { return model->isObserve == 1; }
    int getTreasureChestState() override { return model->treasureChestState; }
    int getMaxTreasureChest() override { return model->maxTreasureChest; }
    Json getMatchingTeamId() override { return model->matchingTeamId; }
    void openGrid(Pos pos) override;
    void checkEvent(CheckEventArgs args) override;
    void handleEvent(HandleEventArgs args) override;
    void createCheckTreatmentView() override;
    void treatment() override;
    void goBack() override;
    void exitGame(Fn<void()> listener) override;
    void getObseverRewards(Fn<void(const Awards&)> onSuccess) override;
    void checkObserveList() override;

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
    /// One answer of the poll, while it is on: whether it asks again.
    Poll::Next handleUpdate(const UpdateResult& result);
    void createCountDownTimer();
    /// The boss has fallen: one pass flow per boss.
    void createPassView(const Awards& rewards);
    void createPassViewNew(const Awards& rewards);
    void openWaitResultBox(int frameStyle, const Awards& rewards, std::optional<Count> waitCd, const Json& teamInfo);
    void generateMap();
    void createNextMapView();
    void runNextMapEffect();
    void updateBossBloodFromModel();
    Json continueMapJson() const;
    Json membersJson() const;

    // Automatic play and continuing onto further maps.
    void autoLoot();
    void loopCallAutoLoot();
    void createScriptBox();
    void openContinueMapOptions();
    void openContinueMapSuspend();
    void suspendContinueMap();
    void updateAutoLootTip();
    void updateContinueMapTip();

    // Watching.
    void observeUi();
    void updateButtonState();
    void createPlayerCurPos();
    void updatePlayerPos();

    Ref<GameView> gameView;
    bool isTreasureGame = false;
    bool isShown = false;
    std::optional<int> lastMapIndex;
    int clientCurMapIndex = 0;
    /// The poll of the shared board, 1 s after each answer.
    static constexpr Millis pollGap = 1000;
    Poll refreshEnterTimer{Pace::afterReply, pollGap};
    Timer countDownTimer;
    std::optional<std::string> passedBoss;
    Ref<component::WaitResultBox> waitBox;
    bool isEntering = false;
    /// The plain pass view, opened once.
    Group passView;
    Timer tmrAutoLoot;
    Ref<AutoLootButton> btnAutoLoot;
    Ref<ContinueMapButton> btnContinueMap;
    Ref<AutoLootTipStrip> tipStrip;
};

}
