// The desert boss's requests: the fight queue, dispatch and revive, the rankings, the rewards and the cross-server
// boss's treasure boxes, in their current and their older commands.
#pragma once

#include "scenes/desertDungeon/main/model.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace desertDungeon::boss {

/// One attack of the shared queue.
struct QueueEntry {
    Count queueId = 0;
    bool isExit = false;  ///< resolved by the server; only such entries are replayed
    bool isMyMinister = false;
    int ministerId = 0;
    int skinId = 0;
    int areaId = 0;
    std::string userName;
    double fightValue = 0;
};

enum class MINISTER_STATE { FREE = 1, BUSY = 2, CAN_REVIVE = 3, REVIVE_MAX = 4 };

struct DispatchMinister {
    int ministerId = 0;
    double fightValue = 0;
    MINISTER_STATE state = MINISTER_STATE::FREE;
    Count reviveTimes = 0;
};

/// Enter and Refresh replies; only Enter fills the fields above `ministerQueue`.
struct FightRecord {
    int bossIconId = 1;
    std::vector<Count> ministerReviveGoldCfg;  ///< entry k-1: the gold of the k-th revive
    Millis requestInterval = 2000;
    double bossTotalBlood = 1;
    double bossCurBlood = 0;
    std::vector<DispatchMinister> ministerList;
    std::vector<QueueEntry> ministerQueue;
    bool isBossFightEnd = false;
    Count curQueueMinisterNum = 0;
    bool isCrossBoss = false;
};

/// The rank poll's record: `localBossData`, `crossBossData` (absent or dropped), `showTabIdx`, `myBossRewardData`.
struct RankRecord {
    Json localBossData = Json::object();
    Json crossBossData;
    int showTabIdx = 1;
    Json myBossRewardData;
    bool isOpenCrossBoss = true;
};

struct RewardRecord {
    bool isShowCrossTab = false;
    Json localReward;
    Json crossReward;
};

struct OpenBoxResult {
    std::string name;
    std::optional<Awards> awardList;
    std::vector<Count> leftNumList;
};

struct OpenBoxOldResult {
    std::string name;
    std::optional<Awards> award;
    Count leftNum = 0;
};

struct KillerResult {
    std::vector<std::pair<Json, Count>> openBoxList;  ///< {`boxIconId`, `boxNum`}
    Awards awardList;
};

struct ScoreThreshold {
    Count needScore = 0;
    Json boxIconId = 1;
};

/// The revive costs: entry k-1 is the last `consumeGold` given for `reviveTimes` k, 0 where none is.
std::vector<Count> readReviveCosts(const Json& pairs);
/// A number that may come as text; anything else is 0.
double readAmount(const Json& value);
QueueEntry readQueueEntry(const Json& row);

struct DispatchOptions {
    std::optional<bool> isOneKey;
    std::optional<int> ministerId;
    std::optional<bool> isAscendingDispatch;
};

class Model : public ActivityModel {
public:
    bool isCrossBoss = false;
    std::optional<Json> serverStartFoughtQueueId;
    bool isOpenCrossBoss = true;

    void request_fight(std::optional<Count> clientFoughtQueueId, Outcome<FightRecord> outcome);
    void request_refresh(std::optional<Count> clientFoughtQueueId, bool noLoading, Outcome<FightRecord> outcome);
    void request_dispatchMinister(const DispatchOptions& options, Outcome<> outcome);
    void request_reviveMinister(int ministerId, Outcome<> outcome);
    void request_rank(Fn<void()> onOvertime, Outcome<RankRecord> outcome);
    void request_rankOld(Fn<void()> onOvertime, Outcome<RankRecord> outcome);
    void request_refreshWatchCrossBox(Outcome<Json> outcome);
    void request_refreshWatchCrossBoxOld(Outcome<Json> outcome);
    void request_award(Outcome<RewardRecord> outcome);
    void request_awardOld(Outcome<RewardRecord> outcome);
    void request_openCrossBox(int boxId, Outcome<OpenBoxResult> outcome);
    void request_openCrossBoxOld(Outcome<OpenBoxOldResult> outcome);
    void request_killerOpenCrossBox(Count score, Outcome<KillerResult> outcome);
    void request_killerOpenCrossBoxOld(Count score, Outcome<Json> outcome);
    void request_scoreCfg(Outcome<std::vector<ScoreThreshold>> outcome);
    /// The last result that a ranking brought, which the result view pays as it shows it.
    LastBossResult myBossResult;

private:
    Json queueCommand(std::string_view cmd, std::optional<Count> clientFoughtQueueId) const;
    void rankPoll(std::string_view cmd, Fn<void()> onOvertime, Outcome<RankRecord> outcome);
    void boxPoll(std::string_view cmd, std::string_view key, Outcome<Json> outcome);
    FightRecord readQueue(const Json& body) const;
    RankRecord readRank(const Json& body) const;
};

}
