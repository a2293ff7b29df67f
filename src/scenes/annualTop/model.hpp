// The annual hall of the seasons: each year's twelve best, its emperor-star award, and for a year with seasons the
// four seasons with their achievements, star ranking and shop. The model keeps the red points of years and seasons.
#pragma once

#include <map>

#include "scenes/annualYears/years.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace annualHall {

using Player = annualYears::Player;
using PosterItem = annualYears::PosterItem;

struct SeasonPlayer {
    Json userId;
    std::string name;
    int areaId = 0;
    Count score = 0;
    std::string headMark;
};

struct Season {
    enum State { notOpen = 0, running = 1, ended = 2 };
    std::string seasonName;
    int state = notOpen;
    std::string activityTime;
    std::string posterHeadMark;
    std::vector<SeasonPlayer> topList;
    int starRedPoint = 0;
    int rewardRedPoint = 0;
};

/// The four seasons of a year with seasons come in order.
using Year = annualYears::Year<Season>;
using EnterData = annualYears::EnterData<Season>;

struct AchievementEntry {
    enum State { notReached = 0, claimable = 1, claimed = 2 };
    Count maxProgress = 0;
    Awards rewards;
    int state = notReached;
};

struct Achievement {
    Count currentProgress = 0;
    std::vector<AchievementEntry> list;  ///< by rising threshold
};

struct AchievementData {
    Count endStamp = 0;
    Achievement achievement;
};

struct StarPlayer {
    Json userId;
    std::string name;
    int areaId = 0;
    int headId = 1001;
    int headFrameId = 0;
    Count score = 0;
};

struct StarData {
    enum State { claimable = 1, claimed = 2 };
    Count endStamp = 0;
    std::vector<StarPlayer> rankList;
    Count myRank = 0;  ///< 0 not ranked
    Count myScore = 0;
    int state = 0;
    Count starCount = 0;
    Awards starRewards;
};

struct Product {
    Json id;
    Awards items;
    Count unlockCount = 0;
    AwardTuple cost;  ///< kind, currency (4 gold, else diamonds), attribute, unit price
    Json consumeProType;
    Count hasBuy = 0;
    Count limit = 0;
    double discount = 1;
};

struct ShopTab {
    std::string title;
    std::vector<Product> products;
};

struct ShopData {
    Count currentProgress = 0;
    std::vector<ShopTab> rewardList;
};

struct VisitRecord {
    std::string activiteName;
    Count times = 0;
};

struct VisitData {
    Json year;
    std::string name;
    int headId = 1001;
    int areaId = 0;
    Count score = 0;
    std::vector<VisitRecord> recordList;
    struct Trophy {
        int id = 0;
        int lv = 1;
    };
    std::vector<Trophy> honorTrophy;
};

/// What the season shop hands to `buy`.
struct BuyRecord {
    Json year;
    int seasonIndex = 0;
    Json id;
    Json consumeProType;
    Count hasBuy = 0;
    Count limit = 0;
    AwardTuple item;  ///< the cost tuple, at its list price
    Count price = 0;  ///< the unit price charged
    std::string productName;
};

struct RedPointQuery {
    Json year;
    std::optional<int> seasonIndex{};
    std::string key{};  ///< "starRedPoint" or "rewardRedPoint"
    bool onlySeason = false;
    bool onlyYear = false;
};

using annualYears::yearText;
/// The unit price after the discount, rounded up.
Count chargedPrice(const Product& product);

class Model : public ActivityModel {
public:
    void request_enter(Outcome<EnterData> outcome);
    /// Rebuilds the red points before the caller hears of it.
    void request_enterNew(Outcome<EnterData> outcome);
    void request_enterAchievement(const Json& year, int seasonIndex, Outcome<AchievementData> outcome);
    void request_getAchievement(const Json& year, int seasonIndex, Count maxProgress, Outcome<Awards> outcome);
    /// The rewards, and the achievements as they now stand.
    void request_getAchievementOneKey(const Json& year, int seasonIndex, Outcome<Awards, Achievement> outcome);
    void request_enterStar(const Json& year, int seasonIndex, Outcome<StarData> outcome);
    void request_getStarRewards(const Json& year, int seasonIndex, Outcome<Awards> outcome);
    void request_shop(const Json& year, int seasonIndex, Outcome<ShopData> outcome);
    /// Opens the purchase view; what the player confirms is sent, and its rewards and count handed on.
    void request_buy(const BuyRecord& record, Outcome<Awards, Count> outcome);
    void request_visit(const Json& year, const Json& userId, Outcome<VisitData> outcome);
    void request_exchange(const Json& year, Outcome<Awards> outcome);

    bool getRedPoint(const RedPointQuery& query) const;
    /// With a season index the season's flag named by `key`, otherwise the year's own.
    void setRedPoint(const RedPointQuery& query, bool isRed = false);

private:
    struct SeasonNode {
        bool starRedPoint = false;
        bool rewardRedPoint = false;
    };
    struct YearNode {
        std::optional<bool> year;
        std::vector<SeasonNode> season;
    };
    void buildRedData(const EnterData& data);
    const SeasonNode* seasonNode(const Json& year, int seasonIndex) const;

    std::map<std::string, YearNode> redData;
};

}
