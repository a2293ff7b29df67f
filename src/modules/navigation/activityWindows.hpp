// When the entries of timed activities show. Each window has its own clock and its own idea of its bounds.
#pragma once

#include "config/gEnum/instance.hpp"
#include "engine/core/basics.hpp"

namespace gConfigure {
struct ActivityWindow;
struct Race;
}

namespace logicMod {

/// By the server time, both bounds included.
bool isIconShown(const gConfigure::ActivityWindow& window);

// ---- A session that outlasts a round

/// Whether no round has turned since the windows were last read: neither the servers' day, nor a moment at which a
/// window or a configuration held begins or ends. A session that outlasts a round may hold rounds that have ended
/// since, and none of those that began.
bool areWindowsCurrent();
/// From the start of a session to its end: at every turn, the configurations that have changed and the windows are
/// read again in the background, with no mask and no box. A refusal leaves what was held, and is tried once more a
/// minute later, no more until the next turn.
void watchTheRounds();
/// For an entry whose screen or check reads the windows. False: the windows held are the ones to read, and `then` is
/// dropped. True: they are being read again (a read that is due starts here), and `then` runs once the answer has been
/// stored or has failed; of the entries that wait, only the last runs, and only while the screen that asked is there.
bool waitsForCurrentWindows(Fn<void()> then);

// ---- The welfare hall

/// Whether any of its entries shows.
bool isShowWelfare();
bool isShowCommonActivity();
bool isShowDragonVein();
bool isShowChess();
bool isShowFestival();
bool isShowLimitAward();
bool isShowDragonBoat();
bool isShowLottery();
bool isShowHunting();
bool isShowPrizeWheel();

// ---- Retired activities

constexpr bool isShowPunish() { return false; }
constexpr bool isShowPrisonActivity() { return false; }
constexpr bool isShowZombieGroup() { return false; }
constexpr bool isShowZombieBoss() { return false; }
constexpr bool isShowCrusadeWk() { return false; }
constexpr bool isShowRechargeFirst() { return false; }

// ---- Entries of the main screen

bool isOpenCollectLaud();
bool isShowSelectionActivities();
bool isShowRebornSelection();
bool isShowNewRecruit();
bool isShowSevenDay();

/// The first race that ranks by `id`, or null.
const gConfigure::Race* getWholeData(int id = 4);
bool isOldWholeRunOpen();
bool isNewWholeRunOpen();

// ---- The war scene and its world instances

void gotoInstanceEnter(int tabId = 2);

bool isShowPiratePVE();
bool isShowPiratePVP();
bool isShowCrossBattle();
bool isShowChampionChina();
bool isShowDrillGroundCrossServiceUnion();
bool isShowUnionAcmeWar();
bool isShowDesertDungeonGobi();
bool isShowDesertDungeon();
bool isShowLoulanLandmark();
bool isShowBandit();

struct InstanceTime {
    /// On the clock of the instance; absent for one that shows its daily hours alone.
    std::optional<Count> startDate{};
    std::optional<Count> finalDate{};
    /// Seconds after midnight, except for the union war, whose hours stay as the server sent them.
    Count dailyStart = 0;
    Count dailyEnd = 0;

    bool operator==(const InstanceTime&) const = default;
};

/// The bandits go by their scene id.
inline constexpr gEnum::Instance banditInstance{86};

/// Nothing for what is no world instance.
std::optional<bool> isShowWorldInstance(gEnum::Instance kind);
std::optional<InstanceTime> getWorldInstanceTime(gEnum::Instance kind);

/// The crusade is retired, and has no times.
inline std::optional<InstanceTime> getCrusadeWKTime() { return std::nullopt; }
InstanceTime getPirateTime();
InstanceTime getCrossBattleTime();
InstanceTime getUnionAcmeWarTime();
InstanceTime getDesertDungeonGobiTime();
InstanceTime getChampionChinaTime();
InstanceTime getBanditTime();
InstanceTime getLoulanLandmarkTime();

struct PirateCountdown {
    enum class State { coming = -1, running = 0, awarding = 1 };

    Count seconds = 0;
    std::string text;
    State state = State::coming;
};
PirateCountdown getPirateStateTime();

struct PirateState {
    bool isOpen = false;               ///< also before the event begins
    std::optional<std::string> state;  ///< "pve", "pve_boss", "pvp" or "award"
    std::optional<Count> cdTime;
};
PirateState getPirateState();

}
