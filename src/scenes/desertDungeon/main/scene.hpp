// The desert hub scene: it enters on every show, keeps the countdowns and the watch poll running, and opens every
// desert screen with the reply that it is entered with.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/view.hpp"
#include "engine/scene/sceneBase.hpp"
#include "scenes/desertDungeon/main/action.hpp"
#include "scenes/frame/polls.hpp"

namespace desertDungeon {

class HubView;
namespace component {
class WaitResultBox;
}

class HubScene : public SceneBase, public Action {
public:
    void create() override;
    void willShow() override;
    /// The shared desert modules start afresh with the next visit.
    void destroy() override;
    /// An app resume changes nothing here.
    void resumeScene() override {}

    void goBack() override;
    void enterBossTheme(bool isCrossBoss) override;
    void enterArabDesertTheme() override;
    void enterGobiDesertTheme() override;
    void showCrossArea() override;
    void enterCrossShop() override;
    void refreshBoss(Fn<void(const std::optional<BossData>&)> funcCallBack) override;
    void showActivityAward() override;
    void useTreasureMap(int id, const AwardTuple& item) override;
    void enterTreasureMap() override;
    void openContinueMapOptions(Fn<void(Count chosen)> onRelease) override;
    void createWaitContinueMap() override;
    void treasureMapRewardsView() override;
    void checkObserveList() override;
    void checkObserveDisplay() override;
    void createTimerObserveDisplay() override;

    const std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    void startRefreshTimer();
    void showCrossAreaBox(const std::vector<int>& areaList);
    /// A desert screen reached by path, with a record of the server's.
    void enterByPath(const std::string& path, Json fields);
    void enterTeamLobby(TreasureMapData& maps);

    Ref<HubView> hubView;
    Timer refreshTimer;
    /// Whether watching shows, every second from the start without waiting for the last reply.
    static constexpr Millis observePollTime = 1000;
    Poll observeTimer{Pace::overlapping, observePollTime};
    Ref<component::WaitResultBox> waitBox;
    /// "Desert.EnterMultiMap" is asked once at a time.
    bool isEnteringMap = false;
};

}
