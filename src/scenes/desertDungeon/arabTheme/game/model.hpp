// One single-player map run: the role's blood, the board, the play window of the day, and the four commands of the
// game. Every reply is applied to `gameData` by the grid rules before the scene is called back.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/desertDungeon/baseLogic.hpp"
#include "scenes/frame/activityModel.hpp"

namespace desertDungeon::arabGame {

using baseLogic::GridEvent;
using baseLogic::HandleData;
using baseLogic::HandleResult;
using baseLogic::Pos;

struct OpenResult {
    bool isGridEventDisappear = false;
    /// The opened cell's event as it arrived, kept when it disappears.
    baseLogic::GridEventData gridEventData{};
};

class Model : public ActivityModel {
public:
    /// From the run's enter data: the `Body` of "Desert.ExploreArabStage" with `curChapterId`.
    void init(const Json& serverData);

    void requestEnterArabTheme(Outcome<Json> outcome);
    void requestOpenGrid(Pos pos, Outcome<OpenResult> outcome);
    /// Without `pos`, the boss's event.
    void requestCheckEvent(std::optional<Pos> pos, Outcome<std::optional<GridEvent>> outcome);
    void requestHandleEvent(const std::string& handleName, const HandleData& data, std::optional<int> optionId,
                            Outcome<std::optional<GridEvent>, HandleResult> outcome);

    bool isInWindow(UnixStamp now) const { return dailyBeginedOnStamp <= now && now <= dailyEndOnStamp; }
    baseLogic::RoleData& role() { return *gameData.roleData; }

    std::optional<int> curChapterId;
    baseLogic::GameData gameData{.roleData = baseLogic::RoleData{}};
    std::optional<Pos> curCheckPos;
    UnixStamp dailyBeginedOnStamp{0};
    UnixStamp dailyEndOnStamp{0};

private:
    /// A blow leaves the monster of the cell with that blood, which the next fight is measured against.
    void keepMonsterBlood(std::optional<Pos> pos, double blood);
};

}
