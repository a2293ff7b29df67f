// The occupation of one tripod as the replies tell it: the occupier and his protection, the charge, the player's
// ministers, the two fight queues, the charge ranking and the winner.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/json.hpp"
#include "store/award.hpp"

namespace championChinaNew1::pvp {

enum ENUM_OCCUPY_STATE { NO_OCCUPY = 1, OCCUPYING = 2, SETTLEMENT = 3 };
enum ATTACK_DEFINED_STATE { ATTACKER = 1, DEFENDER = 2 };
enum MINISTER_STATE { FREE = 1, BUSY = 2, CAN_REVIVE = 3, REVIVE_MAX = 4 };
inline constexpr int xuanJinYinItemId = 247;  ///< Pays a revive.
inline constexpr int baGuaJingItemId = 249;   ///< The protection mirror, "玄天镜".
inline constexpr int monsterMinisterId = 20001;

struct EnterData {
    int tripodId = 0;
    std::optional<int> occupyState;
    std::optional<int> myState;
    bool isCanPvp = true;
    std::optional<Count> countDown;
    Millis requestInterval = 2000;
    std::optional<Count> replenishEnergyTimeMax;
    std::optional<Count> myReplenishEnergyTime;
    std::optional<int> masterIsChange;
    int remainMinisters = 0;
    int canReviveMinisters = 0;
    int continueErrorCount = 0;
    Millis lastGetEnterNetDataTime = 0;
};

struct OccupyInfo {
    std::optional<std::string> userId;  ///< None while nobody occupies.
    std::string name;
    Count replenishEnergyTime = 0;
    Count protectCd = 0;
    int isUseBaguaMirror = 0;
    Count attackerDispatchs = 0;
    Count defenderDispatchs = 0;
};

struct ResultInfo {
    std::optional<int> areaId;
    std::string name;
    std::optional<std::string> kingName;
    std::optional<int> headId;
    std::optional<int> headWearId;
    std::optional<int> ministerId;
    std::optional<std::string> skinMark;
    std::optional<int> nobilityLv;
    std::optional<int> huaLingLv;
    int strongTimes = 0;
};

struct ProgressEntry {
    std::string name;
    Count replenishEnergyTime = 0;
    int rankIndex = 0;
    std::string userId;
};

/// The charge ranking's panel does not scroll: it shows the first ranks that fit on the screen, a few dozen, and no
/// more than these are kept of a ranking however long.
inline constexpr std::size_t mostRanksKept = 500;

struct RoleProgress {
    std::string myUserId;
    std::vector<ProgressEntry> progressList;  ///< In ascending `rankIndex`, the first `mostRanksKept`.
};

struct Minister {
    int ministerId = 0;
    std::optional<int> dispatchState;
    Count fightValue = 0;
    int revives = 0;
    int revivesMax = 0;
    std::optional<AwardTuple> reviveCost;  ///< None for an empty tuple.
};
/// Shared with the dispatch view, which sorts it in place; the model finds entries by minister id alone.
using MinisterList = std::shared_ptr<std::vector<Minister>>;

struct Fighter {
    int ministerId = 0;
    std::string userId;
    int state = 0;  ///< 1 alive, anything else fallen.
    int isMyUnion = 0;
    std::optional<int> monsterId;
};

/// What tells one head of the fight from another: the minister, his owner and, for the monster, which monster it is.
struct HeadKey {
    int ministerId = 0;
    std::string userId;
    std::optional<int> monsterId;
    bool operator==(const HeadKey&) const = default;
};
struct HeadKeyHash {
    std::size_t operator()(const HeadKey& key) const;
};
using HeadKeys = std::unordered_set<HeadKey, HeadKeyHash>;

/// Nothing for a monster without its id, which matches no head and no entry.
std::optional<HeadKey> keyOf(int ministerId, const std::string& userId, std::optional<int> monsterId);

/// The fight shows a few heads at the front of each queue: no more entries than these are kept of a queue, and of
/// the rest only the keys of the living.
inline constexpr std::size_t mostFrontKept = 100;

struct FightSequence {
    std::vector<Fighter> attacker;  ///< The front of the queue, the first `mostFrontKept` entries.
    std::vector<Fighter> defender;
    HeadKeys attackerAlive;  ///< The keys of the living entries of the whole queue.
    HeadKeys defenderAlive;
    std::optional<Count> changeIndex;
    std::optional<int> attackDeadNum;
    std::optional<int> defenderDeadNum;
};

}
