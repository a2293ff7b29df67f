// The single-server lighting board's scene: it checks power, and plays each lighting back step by step.
#pragma once

#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/dragonVeinLocal/game/action.hpp"

namespace dragonVeinLocal {

class BoardView;

class LightingScene : public SceneBase, public Action {
public:
    // The model is made here, before create() runs, so the getters below have something to read
    // from the start; without an argument the board is localBoard.
    explicit LightingScene(const Variant& variant = localBoard) : model(std::make_shared<BoardModel>(variant)) {}

    void create() override;

    void goBack() override;
    // `answer` is 1 to 3, the number of the board's button that was pressed.
    void lighting(int answer) override;
    void strategyLighting() override;
    void showSelectStrategyView() override;
    void selectStrategy(int strategy, Fn<void()> onSuccess) override;
    void rewardsPreview() override;
    void enterRank() override;
    // The board's record button passes no page and an empty callback, so both must be accepted.
    void rewardHistory(std::optional<Count> pageIndex, Fn<void()> onSuccess) override;
    void showNextRoundRewardView(bool isOneKey, const Awards& passRewards) override;
    void newView() override;
    void watchVideo() override;
    Power getPower() override { return {model->power, model->maxPower}; }
    Count getMyScore() override { return model->myScore; }
    int getCurStrategy() override { return model->curStrategy; }
    advertisingBenefits::Offer getAdvertisingGift() override { return model->advertisingGift; }
    // Returned by reference into the model's map: copy it before doing anything that may change
    // the map.
    const std::vector<std::pair<int, int>>& getTacticData() override { return model->map.tactic; }
    const std::vector<std::vector<int>>& getTacticLineData() override { return model->map.tacticLine; }
    int getGodAnimal() override { return model->map.godAnimal; }
    std::optional<MapRecord> getLastMap() override { return model->lastMap; }
    Count getRecordNowPage() override { return model->recordNowPage; }
    Json getRecordNowPageList() override { return model->recordNowPageList; }
    Count getMyPassed() override { return model->myPassed; }
    const Variant& getVariant() override { return model->variant; }
    // BoardView::openTeamDoor() removes the returned group when its zoom ends, so do not use it
    // beyond that.
    Group showTempBg() override;

    // The pointer is fixed for the scene's life; what it points to stays open to change.
    const std::shared_ptr<BoardModel> model;
    bool isPlayingEffect = false;

private:
    void playSingle(const LightingResult& result, std::size_t next);
    void playOneKey(const LightingResult& result);
    void endPlayback(const LightingResult& result, bool isOneKey);

    Ref<BoardView> boardView;
};

}
