// Store sections: the contests between servers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/activities.hpp"
#include "store/section.hpp"

namespace gConfigure {

/// The state of an activity that has no cycle running.
inline constexpr int noCycle = -1;

struct CrossBattle {
    struct Activity {
        int activityState = noCycle;
        ServerStamp joinStartDate, joinEndDate;
        ServerStamp startDate, endDate;
        ServerStamp awardEndDate;
        ServerStamp startHour, endHour;  ///< Today's opening and closing moments.
        ServerStamp startTime, endTime;  ///< The cycle as the sign-up screen states it.
    };
    int isEnter = 0;
    Activity activity;
    Count beEnemyScore = 0;  ///< The scores that the hub showed last.
    Count beMyScore = 0;
};
inline CrossBattle& crossBattle() { return section<CrossBattle>(); }

struct UnionDrillGround : ActivityWindow {
    int enterType = 0;
    int startHour = 0;
    int endHour = 0;
};
inline UnionDrillGround& drillGroundCrossServiceUnion() { return section<UnionDrillGround>(); }

struct NewDrillGround {
    int sortType = 2;
    Count starNum = 0;
    bool isQuickFight = false;
};
inline NewDrillGround& newDrillGround() { return section<NewDrillGround>(); }

struct DrillGroundSeason {
    bool isNoRecoverTip = false;
};
inline DrillGroundSeason& drillGroundSeason() { return section<DrillGroundSeason>(); }

struct ChampionChina : ActivityWindow {
    Count chatId = 0;
    Json bulletScreenTemplates;
};
inline ChampionChina& championChina() { return section<ChampionChina>(); }

struct ChampionChinaNew {
    int ministerListSortType = 1;
    std::string chatId;
    int cdTime = 10;  ///< This and the stage are the simulated server's clock.
    int stageState = 1;
    int isPlayAni = 0;  ///< 1 once the result of the current round has been played back.
};
inline ChampionChinaNew& championChinaNew() { return section<ChampionChinaNew>(); }

struct Catastrophe {
    int sortType = 1;
    int noTipReviveMinister = 0;
};
inline Catastrophe& catastrophe() { return section<Catastrophe>(); }

struct Pirate {
    ServerStamp gameBegin, gameEnd;
    ServerStamp beginTime, endTime;
    ServerStamp bossTime;
    int startHour = 0;
    int endHour = 0;
    Count dayStartTime = 0, dayEndTime = 0;  ///< The next or running session, in seconds after midnight today.
    int currentState = 0;
    int mapLimit = 0;
};
inline Pirate& pirate() { return section<Pirate>(); }

struct Bandit {
    UnixStamp iconShowTime, iconHideTime;
    UnixStamp activityStartTime, activityEndTime;
    UnixStamp awardStartTime, awardEndTime;
    UnixStamp dailyStartTime, dailyEndTime;
    std::string strDuration;
    std::vector<int> joinAreaList;
    int teamCount = 0;
    bool isShowAreaRank = false;
    bool isPool = false;
    bool isHybrid = false;
    std::string chatId;
    Json attackInfo;
    Json giftCfg;
    int giftState = 0;
    int sortFlag = 1;
    int noTipBuyAction = 0;
    int noTipReviveMinister = 0;
};
inline Bandit& bandit() { return section<Bandit>(); }

struct LoulanLandmarkShowCfg {
    struct Floor {
        UnixStamp floorStartTime;
        UnixStamp floorEndTime;
    };
    bool canReveiveSupportReward = false;
    std::vector<Floor> floorTimeCfg;
    UnixStamp iconStartTime;
    UnixStamp iconEndTime;
};
inline LoulanLandmarkShowCfg& loulanLandmarkShowCfg() { return section<LoulanLandmarkShowCfg>(); }

}  // namespace gConfigure
