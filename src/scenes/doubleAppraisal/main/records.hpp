// What the appraisal hub's replies hold: the team, the shop, the rewards, friends, invitations and the lucky pool.
#pragma once

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"

namespace doubleAppraisal {

/// One place of the player's team.
struct Member {
    std::string headMark = "1001";
    int headId = 1001;
    Json userId = 1;  ///< 1 marks a place without a player
    std::string name;
    bool isMy = false;
    int areaId = 1;
    bool isInviting = false;
    bool isCaptain = false;

    bool isReal() const { return userId.string() != "1"; }
};
using Team = std::vector<Member>;

Team readTeam(const Json& list);
/// The places that hold a player.
int countReal(const Team& team);

// ---- Shop

struct Gift {
    std::string text;
    Count limit = 0;
    Count maxLimit = 0;
    Json reuseId;
    int getState = 1;  ///< 1 can be bought, 2 bought and not yet opened
    int giftType = 1;  ///< 0 real money, 1 gold, 2 diamonds
    int limitType = 1;
    Json teammateRewards;
    std::string price;
    struct Content {
        AwardTuple rewards;
        std::string probability;  ///< with two decimals
    };
    std::vector<Content> mustRewards;
    Count mustOpenCount = 0;
    std::vector<Content> randomRewards;
    Count randomOpenCount = 0;
    Json id;
};

struct Category {
    std::string tag;
    std::vector<Gift> giftsData;
    int redPoint = 0;
};

struct ShopData {
    Category gemGiftsData;
    Category keyGiftsData;
    Json teammateGiveList = Json::array();  ///< as sent
    int defaultPage = 1;
};

ShopData readShop(const Json& body);

// ---- Rewards

struct ScoreRewardData {
    Count myRank = 0;
    Count myScore = 0;
    int state = 1;  ///< 0 not claimable, 1 claimable, 2 claimed
    Json list = Json::array();
    Json rewardsLazy = Json::array();
};

struct Achievement {
    std::string title;
    Count needCount = 0;
    Awards rewards;
    bool isGet = false;
};

struct Suit {
    Json suitId;
    std::string tabTitle;
    Awards needSuitProp;
    Awards curSuitProp;  ///< each gem with the number held
    std::vector<Achievement> list;

    /// Whole sets held: the fewest of any gem. Nothing for a suit without gems.
    std::optional<Count> completeSets() const;
};

struct SuitRule {
    std::string suitTitle;
    struct Gem {
        AwardTuple item{1, 1, 1, 1};
        Count score = 0;
    };
    std::vector<Gem> suitList;
};

struct RewardData {
    ScoreRewardData scoreRewardData;
    std::vector<Suit> suitAchievementList;
    std::vector<SuitRule> suitRuleData;
    Json seasonChoice;
    int defaultPage = 1;
};

RewardData readRewards(const Json& body);
std::vector<Suit> readSuits(const Json& list, bool withHeld);
std::vector<SuitRule> readSuitRules(const Json& list);

// ---- Friends, invitations, the lucky pool

struct Friend {
    Json userId = 1;
    int headId = 1001;
    int headWearId = 1;
    std::string name;
    int areaId = 1;
    int state = 0;  ///< 1 already in a team
};

struct Friends {
    std::vector<Friend> localFriend;
    std::vector<Friend> crossFriend;
};

struct Invitation {
    int headId = 1001;
    int headWearId = 1;
    int areaId = 1;
    std::string name;
    Json teamId = 1;
    int state = 1;  ///< 1 valid, 0 expired
};

Friends readFriends(const Json& body);
/// Valid ones first.
std::vector<Invitation> readInvitations(const Json& list);

struct LuckPoolInfo {
    AwardTuple finalBigReward{1, 1, 1, 1};
    struct VipRow {
        std::string teamName;
        std::string timeStr;
    };
    std::vector<VipRow> vipList;
    int state = 1;  ///< 1 before the opening
    UnixStamp endStamp{};
    Count luckPoolDailyBeginedOn = 0;
};

/// What the lucky pool's entry answers: the whole body for a pool that the team takes part in, its information else.
struct LuckPoolEntry {
    std::optional<Json> luckPool;
    LuckPoolInfo info;
};

/// "HH:MM" of minutes after midnight.
std::string openingClock(Count minutes);

}
