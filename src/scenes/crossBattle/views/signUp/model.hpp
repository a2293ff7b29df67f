// The sign-up screen's one command: the expedition's state, without the hub's `enterType`.
#pragma once

#include "scenes/frame/activityModel.hpp"

namespace crossBattle::signUp {

struct SignUpRecord {
    int activityState = -1;
    Count limitNum = 0;
    Count currentRank = 0;
    std::optional<int> isJoin;
    std::optional<int> isWin;
    std::string timeTip;
    std::optional<Count> lastWeekActivePoints, weekActivePointsRequired;
    std::optional<int> enemyAreaId;
};

class Model : public ActivityModel {
public:
    void request_enter(bool noShowErr, Outcome<SignUpRecord> outcome);

    Json chatId;
};

}
