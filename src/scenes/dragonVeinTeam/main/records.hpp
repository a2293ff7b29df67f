// The team hunt's rank and reward records, which the hub and the lighting board build from the same replies.
#pragma once

#include "engine/core/json.hpp"
#include "store/award.hpp"

namespace dragonVeinTeam {

struct TeamRankRow {
    std::string name;
    Count rank = 0;
    int areaId = 1;
    Count score = 0;
};

/// "TeamDragonVein.Rank". The person lists stay as they came: the rank panel reads their rows.
struct RankRecord {
    Count myRank = 0;
    Count myPassed = 0;
    Json list = Json::array();
    Json rankLazy;  ///< the second person list, when there is one
    Json seasonChoice;
    struct TeamRank {
        Count myTeamRank = 0;
        Count myTeamScore = 0;
        std::vector<TeamRankRow> teamList;
    } teamRank;
};

RankRecord readRankRecord(const Json& body);

struct AchievementLevel {
    Awards rewards;
    int isGet = 0;  ///< 1 claimed
    Count progress = 0;
    Count needLv = 0;
    std::string detail;
};

struct TeamAchievement {
    int id = 1;
    std::string strTitle;
    Count currentProgress = 0;
    std::vector<AchievementLevel> levels;
};

enum PersonRewardState { cannotClaim = 0, canClaim = 1, claimed = 2 };

struct PersonRewards {
    Count myRank = 0;
    Count myPassed = 0;
    int state = canClaim;
    Json list = Json::array();         ///< reward bands of the first list
    Json rewardsLazy = Json::array();  ///< and of the second
};

/// "TeamDragonVein.EnterReward".
struct RewardRecord {
    std::vector<TeamAchievement> teamAchievement;
    PersonRewards personRewards;
    Json seasonChoice;
    /// Added by the hub: told on closing whether something can still be claimed.
    Fn<void(bool)> onClose;
};

RewardRecord readRewardRecord(const Json& body);

}
