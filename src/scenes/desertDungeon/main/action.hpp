// The desert hub: the boss of the day, the chapters, the team game, the treasure maps and the watched games.
#pragma once

#include "scenes/desertDungeon/main/model.hpp"

namespace desertDungeon {

/// All that the hub's views may ask of its scene.
struct Action {
    virtual void goBack() = 0;
    virtual void enterBossTheme(bool isCrossBoss) = 0;
    virtual void enterArabDesertTheme() = 0;
    virtual void enterGobiDesertTheme() = 0;
    virtual void showCrossArea() = 0;
    virtual void enterCrossShop() = 0;
    /// Asks for the hub data again and gives the new boss record, if the reply had one.
    virtual void refreshBoss(Fn<void(const std::optional<BossData>&)> funcCallBack) = 0;
    virtual void showActivityAward() = 0;
    virtual void useTreasureMap(int id, const AwardTuple& item) = 0;
    virtual void enterTreasureMap() = 0;
    virtual void openContinueMapOptions(Fn<void(Count chosen)> onRelease) = 0;
    virtual void createWaitContinueMap() = 0;
    virtual void treasureMapRewardsView() = 0;
    virtual void checkObserveList() = 0;
    virtual void checkObserveDisplay() = 0;
    virtual void createTimerObserveDisplay() = 0;
};

}
