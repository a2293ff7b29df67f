// What the expedition pays besides fights: the winning area's award, personal achievements, the ranking award.
#pragma once

#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace crossBattle::activityAward {

/// 1 claimed, 0 claimable, -1 not claimable.
enum class AwardState { notClaimable = -1, claimable = 0, claimed = 1 };

// One award line of the overview, with its own title.
struct AwardGroup {
    std::string awardTitle;
    Awards awards;
};

// The reply to request_allAreaAward(), which the scene hands to the view's load().
struct Overview {
    int achieveFlag = 0;
    int rankAwardFlag = 0;
    // Starts as not claimable, so nothing is offered for claiming until a value has been read.
    AwardState getAwardState = AwardState::notClaimable;
    std::vector<AwardGroup> awardList;
};

struct Level {
    int id = 0;
    Count needLv = 0;
    Awards rewards;
    int isGet = 0;
    Count progress = 0;
    std::string detail;
};

struct Achievement {
    int id = 0;
    std::string strTitle;
    Count currentProgress = 0;
    std::vector<Level> levels;
    // Optional, so that a missing type stays distinct from type 0.
    std::optional<int> achieveType;
    std::string iconPath;
};

struct RankAward {
    Count currentScore = 0;
    // The default 0 is neither a place nor the "not ranked" mark, which is -1.
    Count currentRank = 0;  ///< -1 not ranked
    AwardState getAwardState = AwardState::notClaimable;
    struct Bracket {
        int firstRank = 0, lastRank = 0;
        Awards award;
    };
    std::vector<Bracket> rankList;
};

// The one result type of all four claim requests; what a claim does not fill stays empty or 0.
struct Claimed {
    Awards awards;
    std::string awardTitle;
    Count rank = 0;
};

// Requests return nothing: each result arrives through the Outcome given to the call.
class Model : public ActivityModel {
public:
    void request_allAreaAward(Outcome<Overview> outcome);
    void request_getAreaAward(Outcome<Claimed> outcome);
    void request_personAchieve(Outcome<std::vector<Achievement>> outcome);
    void request_getPersonAchieve(int id, Count progress, Outcome<Claimed> outcome);
    void request_rankAward(Outcome<RankAward> outcome);
    void request_getRankAward(Outcome<Claimed> outcome);
    void request_oneKeyGetAward(Outcome<Claimed> outcome);

private:
    void claim(Json command, Outcome<Claimed> outcome);
};

}
