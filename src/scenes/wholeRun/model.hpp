// The reward statuses, claims and rankings of the races. Each has an older numeric command and a newer one.
#pragma once

#include "engine/core/basics.hpp"
#include "scenes/wholeRun/race.hpp"

namespace wholeRun {

struct Claim {
    enum class Result { notMet = 0, paid = 1, claimedBefore = 2 };
    Result result = Result::paid;
    std::string title;
    Awards awards;
};

struct Ranking {
    struct Row {
        std::string name;
        std::string value;
    };
    std::string myRank;
    std::string myGrowth;
    std::vector<Row> rows;
};

/// Puts the statuses into the store. It goes on without those of the newer command when that fails.
void request_statuses(Fn<void()> onSuccess);
void request_claim(int kind, Fn<void(const Claim&)> onSuccess);
void request_ranking(int kind, Fn<void(const Ranking&)> onSuccess);

/// Only for a kind that has a status already.
void updateStatus(int kind, RaceStatus status);

}
