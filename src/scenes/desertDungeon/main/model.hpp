// The desert hub's requests and what their replies said: the boss of the day, the daily windows of the chapters and
// of the team game, the treasure maps, the wait after a team game and the games that can be watched.
#pragma once

#include "lib/timelib/stamps.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace desertDungeon {

/// A flag of a boss or a map record, sent as a boolean or as a number.
bool isSet(const Json& flag);

/// The player's last boss result, as the hub's entry or the boss's ranking gave it. The result view pays it as it
/// shows it, through `pay`; showing the same result again pays nothing more. A result that no screen is left to show
/// (its screen went before the reply came) pays as it comes, so that what the server granted still reaches the store.
class LastBossResult {
public:
    /// A new result replaces the last one and is owed; a missing one leaves nothing owed.
    void receive(Json record);
    /// The result view's payment of the rewards that it shows: once for each result.
    void pay(const Awards& rewards);
    /// The screen has gone: what is owed pays now, and what comes after pays as it comes.
    void endVisit();
    const Json& record() const { return myBossRewardData; }

private:
    Json myBossRewardData;
    bool isOwed = false;
    bool hasLeft = false;
};

/// The local or the cross-server boss, as the server sent it; a missing one does not run today.
struct BossSide {
    Json record = Json::object();

    bool isOpenFunction() const { return isSet(record["isOpenFunction"]); }
    bool isKilled() const { return isSet(record["isKilled"]); }
    bool isDisappear() const { return isSet(record["isDisappear"]); }
    int bossIconId() const { return record["bossIconId"].integer(1); }
};

struct BossData {
    BossSide localBossData;
    BossSide crossBossData;
    UnixStamp todayBossStartStamp;
    UnixStamp todayBossEndStamp;
    /// An hour before the start: from then on the hub shows the boss itself, and the grouping can be asked for.
    UnixStamp imgShowStartStamp;
    /// When the hub asks for its data again.
    std::optional<UnixStamp> nextBossRefreshStamp;
    std::string openTimeStr;
    /// In minutes after midnight.
    int dailyBeginOn = 0;
    int dailyEndOn = 0;
};

/// A daily window in minutes after the server's midnight; both ends belong to it.
struct DailyWindow {
    int dailyBeginOn = 0;
    int dailyEndOn = 0;
    UnixStamp dailyBeginedOnStamp;
    UnixStamp dailyEndOnStamp;

    bool isOpen(UnixStamp now) const { return dailyBeginedOnStamp <= now && now <= dailyEndOnStamp; }
};

struct ArabData : DailyWindow {
    int curChapterId = 0;  ///< from 0
    std::string progressTip;
};

using GobiData = DailyWindow;

enum class MapState { choosing = 1, inLobby = 2, playing = 3, waiting = 4 };

struct TreasureMap {
    int id = 1;
    AwardTuple item{2, 1, 0, 1};
    std::string mapName;
    int star = 1;
    double bossPower = 0;
};

struct TreasureMapData {
    std::optional<MapState> state;
    std::vector<TreasureMap> treasureMapList;
    Json teamData = Json::object();
    /// With `autoLootOptions` and `continueMapInfo` filled in field by field.
    Json gameData = Json::object();
    Json roomId;
    Awards rewards;
};

struct WaitState {
    Json teamDataList = Json::array();
    Count waitCd = 0;  ///< seconds
    int isEnable = 0;
};

struct ObservedTeam {
    Json matchingTeamId;
    Json roomId;
    Count remainContinueMaps = 0;
    AwardTuple mapProp;
    Count gameTime = 0;  ///< seconds since the game began
    struct Member {
        bool isCaptain = false;
        std::string name;
        int headId = 0;
        int headWearId = 0;
    };
    std::vector<Member> teamList;
};

/// One game of the "Desert.Overview" reply, for the hub's list and the team game's.
ObservedTeam readObservedTeam(const Json& row);

/// What the boss reward view is given.
struct BossRewards {
    bool isShowCrossTab = false;
    Json localReward;
    Json crossReward;
};

class Model : public ActivityModel {
public:
    void requestEnter(Outcome<> outcome);
    void requestEnterArabTheme(Outcome<Json> outcome);
    /// `gameStage`, `matchingData` and `gameData`.
    void requestEnterGobiTheme(Outcome<int, Json, Json> outcome);
    void requestShowCrossArea(Outcome<std::vector<int>> outcome);
    void request_award(Outcome<BossRewards> outcome);
    void request_awardOld(Outcome<BossRewards> outcome);
    void request_enterTreasureMap(Outcome<> outcome);
    void request_useTreasureMap(int id, Outcome<> outcome);
    void requestGameOverWaitExit(Outcome<> outcome);
    void requestGameOverWaitSettingMap(int isEnable, Count maxUseMapValue, Outcome<> outcome);
    /// Silent: a refusal or no reply fails at once, without a pop-up.
    void requestGameOverWatiLoop(Outcome<WaitState> outcome);
    /// Silent: no mask, no pop-up, no trace.
    void requestCheckObserveDisplay(Outcome<int> outcome);
    void requestObserveList(Outcome<std::vector<ObservedTeam>> outcome);
    void request_observeEnterTreasureMap(const Json& matchingTeamId, const Json& roomId, Outcome<Json> outcome);

    void resetArabStamp();
    void resetGobiStamp();

    std::optional<BossData> bossData;
    /// `myBossRewardData`: kept, and shown after every entry, until an entry with boss data replaces it.
    LastBossResult myBossResult;
    ArabData arabData;
    GobiData gobiData;
    TreasureMapData treasureMapData;
    Awards propList;
};

}
