// What the server tells about the dice board game.
#pragma once

#include "config/chessCfg.hpp"
#include "lib/timelib/stamps.hpp"
#include "scenes/advertisingBenefits/model.hpp"

namespace chess {

inline constexpr int topLevel = 3;
/// Values of `nextLv` that are no count of points.
inline constexpr Count upgradeIsDue = 0, noFurtherLevel = -1;

inline constexpr int diceId = 27, pointsId = 28;
inline AwardTuple diceAward(Count count) { return {AwardKind::resource, diceId, 1, static_cast<double>(count)}; }
inline AwardTuple pointsAward(Count count) { return {AwardKind::resource, pointsId, 1, static_cast<double>(count)}; }

struct Place {
    int level = 1;
    int step = chessCfg::startSquare;

    auto operator<=>(const Place&) const = default;
};

enum class Special { none, smallChest, luckyChest, supremeChest, doubleRing };

struct CellContent {
    std::optional<AwardTuple> award;
    Special special = Special::none;
};

/// What a landing or an opened chest gives.
struct Prize {
    Awards awards;
    Count point = 0;

    Awards withPoints() const {
        Awards all = awards;
        all.push_back(pointsAward(point));
        return all;
    }
};

/// A landing with more than two awards only lists the candidates of a chest.
inline bool isChestChoice(const Awards& landed) { return landed.size() > 2; }

struct ThrowEntry {
    int dice = 1;
    Place location;
    Awards award;
    int awardLv = 0;  ///< the landing's grade, from 1 to 3
    Count point = 0;
    Count nextLv = 0;
};

struct Notice {
    Json id;
    std::string name;
    Awards award;
    int awardLv = 0;
    ServerStamp time;
};

struct ThrowResult {
    bool isLuck = false;
    Count nextLv = 0;
    std::optional<Notice> notice;
    /// A lucky throw has its bonus hops after its own landing.
    std::vector<ThrowEntry> result;
};

enum class NoticeType { ordinary = 2, rare = 3 };

struct NoticePage {
    std::vector<Notice> notices;
    std::optional<Notice> rare;
};

struct PersonalRecord {
    Count point = 0;
    Awards awards;
    ServerStamp time;
};

enum class AchieveType { personal = 1, serverWide = 2 };

struct Achievement {
    struct Level {
        int needLv = 0;  ///< the position of the level that has to be claimed before this one shows
        Awards award;
        bool isGet = false;
        Count progress = 0;  ///< its target
    };

    int id = 0;
    Count currentProgress = 0;
    std::vector<Level> levels;

    /// A level counts even while it is hidden behind its `needLv`.
    bool isCanGet() const;
};
using Achievements = std::vector<Achievement>;

bool isAnyClaimable(const Achievements& list);

enum class RankAward { notEntitled = -1, claimable = 0, claimed = 1 };

struct Rank {
    struct Tier {
        int firstRank = 1;
        int lastRank = 1;
        Awards award;
    };
    struct Row {
        std::string name;
        Count point = 0;
        int vip = 0;
        bool isDisplayVip = true;
    };

    std::optional<int> myRank;
    RankAward isGet = RankAward::notEntitled;
    std::vector<Tier> rewards;
    Count myPoint = 0;
    std::vector<Row> ranks;
};

enum class Opening { ended = -1, notStarted = 0, running = 1 };

/// The state of one visit.
struct Visit {
    struct Claimable {
        bool personal = false;
        bool serverWide = false;
    };

    chessCfg::Theme mapCfg;
    ServerStamp beginTime;
    ServerStamp endTime;
    ServerStamp awardTime;  ///< the end of the claiming period
    int beginClock = 0;
    int endClock = 0;
    Opening isOpen = Opening::notStarted;

    Count diceCount = 0;
    Place currentLoc;
    std::map<Place, CellContent> awards;
    Awards getAwards;  ///< won so far
    Awards lastAward;  ///< of a landing that has not been presented
    Count point = 0;
    Count nextLv = 0;  ///< the points still needed for the next level

    bool isFirst = false;
    bool isGet = false;  ///< this entry granted the daily die
    bool isShowUpgrade = false;
    advertisingBenefits::Offer advertisingGift;
    std::optional<Notice> notice;

    Claimable isCanGet;
    Achievements personList;
    Achievements serverList;
    Rank rank;
};

Visit readVisit(const Json& body);
Visit::Claimable readClaimable(const Json& pair);
ThrowResult readThrow(const Json& body);
NoticePage readNoticePage(const Json& body);
PersonalRecord readPersonalRecord(const Json& row);
Achievement readAchievement(const Json& row);
Rank readRank(const Json& block);

}
