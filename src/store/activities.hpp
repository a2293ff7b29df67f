// Store sections: when the small timed activities run, and their counters.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"
#include "store/section.hpp"

namespace gConfigure {

/// The entry icon shows between the first two times; the activity runs between the last two.
struct ActivityWindow {
    UnixStamp picShowTime;
    UnixStamp picHideTime;
    UnixStamp beginTime;
    UnixStamp endTime;
};
inline ActivityWindow& selectionActivities() { return field<ActivityWindow, selectionActivities>(); }
inline ActivityWindow& rebornSelection() { return field<ActivityWindow, rebornSelection>(); }
inline ActivityWindow& famousMinister() { return field<ActivityWindow, famousMinister>(); }

template <class Time>
struct Period {
    Time beginTime;
    Time endTime;
};
inline Period<ServerStamp>& newWholeRun() { return field<Period<ServerStamp>, newWholeRun>(); }
inline Period<UnixStamp>& limitPrizeWheel() { return field<Period<UnixStamp>, limitPrizeWheel>(); }
inline Period<UnixStamp>& collectLaud() { return field<Period<UnixStamp>, collectLaud>(); }

struct CollectWord : Period<ServerStamp> {
    std::string strPeriod;
};
inline CollectWord& collectWord() { return section<CollectWord>(); }

struct LotteryInfo : Period<ServerStamp> {
    ServerStamp showTime;
    ServerStamp hideTime;
    int beginHour = 0;
    int endHour = 0;
};
inline LotteryInfo& lotteryInfo() { return section<LotteryInfo>(); }

struct Chess : Period<ServerStamp> {
    std::string theme = "Default";
    ServerStamp picShowTime;
    ServerStamp picHideTime;
    Count point = 0;
    Count dice = 0;
    bool isShowUpgrade = false;
};
inline Chess& chess() { return section<Chess>(); }

struct Festival {
    struct Paper {
        int boxType = 0;
        Count number = 0;
    };
    struct Configure {
        std::optional<Count> integral, myIntergral;
        std::vector<Paper> papers;
    };
    ServerStamp showTime;
    ServerStamp hideTime;
    Configure configure;
    int id = 0;
    ServerStamp beginTime;
    ServerStamp endTime;
};
inline std::vector<Festival>& festival() { return field<std::vector<Festival>, festival>(); }

struct LimitAward {
    struct {
        Stamp2010 icoBeginTime;
        Stamp2010 icoEndTime;
    } limitTimeActInfo;
};
inline LimitAward& limitAward() { return section<LimitAward>(); }

/// The official feasts: each window opens its own entry.
struct Feast {
    struct OfficeBanquet {
        Stamp2010 iconStart;
        Stamp2010 iconEnd;
        Stamp2010 startDate;
        Stamp2010 endDate;
    };
    std::vector<OfficeBanquet> officeBanquetStr;
};
inline Feast& feast() { return section<Feast>(); }

/// The pass keeps its window in Unix seconds.
struct Pass {
    UnixStamp startTime;
    UnixStamp endTime;
    std::string strPeriod;
};
inline Pass& pass() { return section<Pass>(); }

struct Hunting {
    Count grasslandsTicket = 0;
    Count forestTicket = 0;
    Count snowTicket = 0;
    Count token = 0;
    Count score = 0;
    Count lowGun = 0;
    Count midGun = 0;
    Count seniorGun = 0;
};
inline Hunting& hunting() { return section<Hunting>(); }

struct CrusadeWkCfg {
    bool isCallActionSyn = false;
};
inline CrusadeWkCfg& crusadeWkCfg() { return section<CrusadeWkCfg>(); }

struct PlayerFeast {
    struct Banquet {
        int id = 0;
        AwardTuple needProp;
        Awards award;
        int num = 0;      ///< Seats.
        Count times = 0;  ///< Seconds that it lasts.
        std::string pName;
        int inviteNum = 0;
    };
    std::vector<Banquet> banquetCfg;
};
inline PlayerFeast& playerFeast() { return section<PlayerFeast>(); }

/// The older activity list.
struct LegacyActivities {
    std::vector<Json> entries;
    Json JinDu;
    Json weekStatus;
    std::map<std::string, Json> PTimes;
};
inline LegacyActivities& activity() { return section<LegacyActivities>(); }

/// One entry of the activity calendar.
struct ActivityPreview {
    std::string name;
    std::optional<int> sceneId;
    int activityId = 0;
    int activityType = 0;
    int colorType = 0;
    int tabType = 0;
    std::string posterPath;
    std::string openCycle;
    int sortIndex = 0;
    Json details;
    Awards rewards;
    int serviceScope = 1;
    bool isShow = false;
    std::optional<int> smallIconId;
    Json rankScoreList;
    Json jiuzhoulist;
};
inline std::vector<ActivityPreview>& activityList() { return field<std::vector<ActivityPreview>, activityList>(); }

/// The festival activities that the server configures, as sent.
inline Json& CommonActivity() { return field<Json, CommonActivity>(); }

/// Activity key -> its downloaded configuration; saved to the device as it stands.
inline Json& common() { return field<Json, common>(); }

/// When the windows of the timed activities were last read.
inline ServerStamp& activityWindowsReadAt() { return field<ServerStamp, activityWindowsReadAt>(); }

inline int& isOpenWeekArena() { return field<int, isOpenWeekArena>(); }
inline UnixStamp& intimacyRankEndStamp() { return field<UnixStamp, intimacyRankEndStamp>(); }

/// 1 once this login has announced the auction.
inline int& jewelryAuctionTip() { return field<int, jewelryAuctionTip>(); }

}  // namespace gConfigure
