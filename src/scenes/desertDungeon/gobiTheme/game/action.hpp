// All that the team board, its pop-ups and the event dialogs may ask of their scene.
#pragma once

#include "scenes/desertDungeon/common/eventHandle.hpp"
#include "scenes/desertDungeon/gobiTheme/game/model.hpp"

namespace desertDungeon::gobiGame {

using eventHandle::CheckEventArgs;
using eventHandle::HandleEventArgs;

struct Action : eventHandle::EventActions {
    virtual bool getIsEnableAutoLoot() { return false; }
    virtual void openGrid(Pos pos) = 0;
    virtual void createCheckTreatmentView() = 0;
    virtual void treatment() = 0;
    /// The game goes on without the player, who may come back.
    virtual void goBack() = 0;
    /// Leaves the team for good; `listener` when that is done.
    virtual void exitGame(Fn<void()> listener) = 0;
    virtual bool getIsObserve() { return false; }
    virtual int getTreasureChestState() { return 0; }
    virtual int getMaxTreasureChest() { return 0; }
    virtual Json getMatchingTeamId() { return {}; }
    /// The observer grabs a chest; `onSuccess` gets what it held.
    virtual void getObseverRewards(Fn<void(const Awards&)> onSuccess) = 0;
    /// The games that may be watched instead.
    virtual void checkObserveList() = 0;
};

}
