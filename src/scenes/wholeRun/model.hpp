// The reward statuses, claims and rankings of the races. Each has an older numeric command and a newer one.
#pragma once

#include "engine/core/basics.hpp"
#include "scenes/frame/activityModel.hpp"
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

/// The races' statuses live in the store; the model sends the commands that read and change them.
class Model : public ActivityModel {
public:
    /// Puts the statuses into the store. It goes on without those of the newer command when that fails.
    void request_statuses(Outcome<> outcome);
    void request_claim(int kind, Outcome<Claim> outcome);
    void request_ranking(int kind, Outcome<Ranking> outcome);

private:
    void askLegacyServer(Json data, Fn<void(const Json& reply)> onReply, const Outcome<>& ends);
    /// A reply without `Body` reads as an empty one, like a numeric command's reply without its fields.
    void askNewServer(Json data, Fn<void(const Json& body)> onBody, const Outcome<>& ends);
};

/// Only for a kind that has a status already.
void updateStatus(int kind, RaceStatus status);

}
