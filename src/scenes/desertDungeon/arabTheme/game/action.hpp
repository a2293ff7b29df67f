// All that the single-player board and its event dialogs may ask of their scene.
#pragma once

#include "scenes/desertDungeon/arabTheme/game/model.hpp"
#include "scenes/desertDungeon/common/eventHandle.hpp"

namespace desertDungeon::arabGame {

using eventHandle::CheckEventArgs;
using eventHandle::HandleEventArgs;

struct Action : eventHandle::EventActions {
    virtual void openGrid(Pos pos) = 0;
    /// Opens the event view that the record names.
    virtual void handleEventSuccess(const std::optional<GridEvent>& event) = 0;
    /// Every cell from the model, but the one at `curPos` unless `isUpdateCurPos`.
    virtual void updateAllGrid(std::optional<Pos> curPos, bool isUpdateCurPos) = 0;
    virtual void updateRole(bool init) = 0;
    virtual void updateMap() = 0;
    virtual void createCongratulationView(const Awards& rewards) = 0;
    virtual void createFailView() = 0;
    /// Back to the chapters.
    virtual void goBack() = 0;
    /// To the hub.
    virtual void goMain() = 0;
    /// To the academy, where ministers are trained.
    virtual void goTrain() = 0;

    void updateRole() override { updateRole(false); }
};

}
