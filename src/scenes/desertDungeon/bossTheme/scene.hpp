// The desert boss of the day, local and then cross-server: the fight, the rankings, the treasure boxes and the
// rewards, stacked in the scene's group in the order they open.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/desertDungeon/bossTheme/action.hpp"
#include "scenes/desertDungeon/bossTheme/views/boxViews.hpp"

namespace desertDungeon::boss {

class FightView;
struct FightState;
class RankView;

class BossScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;
    void resumeScene() override;

    void goBack() override;
    void enterFight() override;
    void enterCrossFight() override;
    void refreshFight(std::optional<Count> clientFoughtQueueId, Outcome<FightRecord> outcome) override;
    void dispatchMinister(const DispatchOptions& options, Fn<void()> funcCallBack) override;
    void reviveMinister(int ministerId, Fn<void()> funcCallBack) override;
    void showRankOrCrossBox(Fn<void()> cleanFightView) override;
    void showRank(const RankRecord& record) override;
    void showCrossBox(const RankRecord& record) override;
    void refreshWatchCrossBox(Fn<void(const Json& boxes)> funcCallBack) override;
    void openCrossBox(int boxId, Fn<void(const OpenBoxResult&)> funcCallBack) override;
    void openCrossBoxOld(Fn<void(const OpenBoxOldResult&)> funcCallBack) override;
    void killerOpenCrossBox(Count score, Fn<void(const KillerResult&)> funcCallBack, Fn<void()> errorAfter) override;
    void killerOpenCrossBoxOld(Count score, Fn<void(const Json& box)> funcCallBack, Fn<void()> errorAfter) override;
    void getScoreCfg(Fn<void(const std::vector<ScoreThreshold>&)> funcCallBack) override;
    void showActivityAward() override;

    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    /// The box screen chosen when the scene was made.
    Ref<CrossBoxScreen> newBoxView();
    static bool isKillerCave();

    bool isCurrentBoxView = true;
    std::shared_ptr<FightState> fightState;
    Ref<FightView> fightView;
    std::vector<Ref<CrossBoxScreen>> boxViews;
    Ref<RankView> rankView;
};

}
