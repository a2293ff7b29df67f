// The avatar challenge of the rank races: the block that a host's reply carries, and the seven commands. The record is
// the module's and lives while the module is loaded; every panel of the challenge reads and changes it.
#pragma once

#include <map>

#include "engine/core/json.hpp"
#include "lib/func/calls.hpp"
#include "net/netParams.hpp"
#include "store/award.hpp"

namespace avatarChallengeModel {

struct BuyCfg {
    Awards rewards;
    std::string productId;
    int reuseId = 5;  ///< the recharge tier, or the diamonds, that the avatar costs
    Count price = 30;
    std::string giftName;
};

struct Challenger {
    int headId = 1001;
    int headWearId = 0;
    int areaId = 0;
    std::string name;
};

struct Record {
    enum ButtonType { challenger = 1, defenders = 2 };
    enum State { notBought = 0, bought = 1, sent = 2, rewarded = 3 };
    bool isDebug = false;
    std::optional<int> buttonType;
    int buttonDisplay = 0;
    std::optional<int> state;
    int redPoint = 0;
    std::string id;
    BuyCfg buyCfg;
    std::vector<Challenger> challengeList;
    int iconId = 0;
    std::string scoreType = "活动分数";
    int activityType = 0;
    int isActivate = 0;
};

struct RankTop {
    std::string headMark;
    Json roleId;
};

struct RankEntry {
    Json roleId;
    Count rank = 0;
    std::string name;
    Count score = 0;
    std::optional<int> areaId;
    Count restoreGrowth = 0;  ///< the full score, for the touch bubble
};

struct ChallengeRank {
    enum State { notYet = 1, succeeded = 2, claimed = 3 };
    int areaId = 10101;
    int activityState = 1;  ///< 1 while the race runs
    Count countdown = 0;
    Count aimValue = 0;
    Count currentScore = 0;
    int state = notYet;
    Awards rewards;
    std::map<int, RankTop> rankTopInfo;  ///< by place, 1 to 3
    std::vector<RankEntry> rankList;
};

struct DefenceRecord {
    enum Result { held = 2, fell = 3 };
    enum State { boxReady = 2, boxClaimed = 3 };
    Json id;
    Json roleId;
    int headId = 1001;
    int headWearId = 0;
    int areaId = 0;
    std::string name;
    int kingLv = 0;
    Count score = 0;
    int resultState = 0;
    int state = 0;
};

Record& record();

/// A missing block counts as an empty one; `isActivate` stays as it was.
void mapData(const Json& block);

void request_checkBuyState(const std::string& productId, Outcome<> outcome);
void request_match(Outcome<> outcome);
void request_checkChallengeList(Outcome<std::vector<DefenceRecord>> outcome);
void request_getDefendAwards(const Json& id, Outcome<Awards> outcome);
void request_enterRank(Outcome<ChallengeRank> outcome);
void request_getChallengeAwards(Outcome<Awards> outcome);
/// "Incarnate.Buy": the pipeline shows its failure.
void request_diamondBuyGift(const std::string& productId, int reuseId, Outcome<> outcome);
/// The app-store purchase of tier `reuseId`; a refused or abandoned one calls nothing.
void request_buyGift(const std::string& productId, int reuseId, Outcome<> outcome);

}
