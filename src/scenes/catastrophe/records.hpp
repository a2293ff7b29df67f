// The catastrophe event: the records that its hub, its pillar fight and their pop-ups share.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "store/award.hpp"

namespace catastrophe {

/// The stages that the server reports.
enum Stage { preparation = 1, activityOpen = 2, activityFight = 3, publicity = 4 };

struct Column {
    int index = 0;  ///< 1 left, 2 middle, 3 right
    bool isMyRepair = false;
};

struct RewardProgress {
    std::vector<Count> progress{40, 70, 100};  ///< thresholds, in players
    Count currentProgress = 0;
    std::vector<Count> receiveRewardProgress;
    std::vector<Awards> rewardCfgs;  ///< by threshold, in the same order
};

/// The hub's copy of the last "Havoc.Enter" reply, which the pillar fight reads and changes in place.
struct ActiveData {
    bool isFirstEnter = false;
    int activityState = preparation;
    Count disNextStageTime = 99999;  ///< seconds from the reply
    std::string activityTime = "2023.6.7 ~ 2023.6.10";
    bool publicityResult = false;
    AwardTuple repairStoneItem{.bigType = AwardKind::resource, .smallType = 124};
    Count killMonsterCount = 0;
    bool rewardRedPoint = false;
    std::vector<Column> columnInfo;
    RewardProgress rewardProgress;
};

ActiveData readActiveData(const Json& body);

struct RankRecord {
    struct Row {
        Count rank = 0;
        std::string name;
        Count score = 0;
    };
    struct {
        Count myRank = 0;  ///< 0 is not ranked
        Count myScore = 0;
        std::vector<Row> list;
    } personRank;
};

RankRecord readRankRecord(const Json& body);

struct RewardRecord {
    struct Bracket {
        Count firstRank = 1;
        Count lastRank = 1;
        Awards award;
    };
    struct Achievement {
        int id = 0;
        std::string title;
        Count progress = 1;
        Count maxProgress = 1;
        int state = -1;  ///< -1 claimed, 0 not yet achieved, anything else claimable
        Awards rewards;
    };
    int rewardState = -1;  ///< -1 not begun, 0 claimable, above 0 claimed
    Count myRank = 0;
    Count myScore = 0;
    std::vector<Bracket> personList;
    std::vector<Achievement> achievementList;
    /// Gets the pop-up's removal, to call once the opener has done what closing asks.
    Fn<void(Fn<void()> remove)> closeListener;
};

RewardRecord readRewardRecord(const Json& body);

/// The pillar fight's parameters: the hub's record itself.
struct FightParams {
    std::shared_ptr<ActiveData> activeData;
};

inline constexpr int repairStoneId = 124;

}
