// The entries of the war scene, and their daily hours.
#include "engine/core/search.hpp"
#include "lib/timelib/intervals.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/activityWindows.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/gates.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/timeMod.hpp"
#include "store/contests.hpp"
#include "store/desert.hpp"
#include "store/union.hpp"

namespace logicMod {

using timelib::isFromThrough, timelib::isFromUntil;

namespace {

using gEnum::Instance;

namespace PirateStage {
// Stage 1 has no name here, but it lies between notBegun and bossFight and so belongs to the PVE
// entry.
constexpr int notBegun = 0, bossFight = 2, playerFight = 3, awards = 4;
}

// The switch, the stage and the clock must all agree. PVE passes stages 0 to 2 and PVP 3 to 4, so
// the two entries never show for the same stage.
bool isPirateShownIn(int firstStage, int lastStage) {
    const auto& pirate = gConfigure::pirate();
    return isKgOn("instancePirateOpen") && isFromThrough(pirate.currentState, firstStage, lastStage) &&
           isFromThrough(timelib::getCurrentStamp(), pirate.gameBegin, pirate.gameEnd);
}

// The hours are stored as minutes after midnight: 600 becomes 36000 seconds. The dates keep their
// defaults.
InstanceTime inSeconds(const gConfigure::DailyHours& hours) {
    return {.dailyStart = hours.dailyBeginOn * secondsPerMinute, .dailyEnd = hours.dailyEndOn * secondsPerMinute};
}

// Takes absolute stamps and gives seconds after today's midnight, the unit that inSeconds gives
// too.
InstanceTime todayBetween(UnixStamp start, UnixStamp end) {
    const UnixStamp midnight = timeMod::getZeroTime();
    return {.dailyStart = start - midnight, .dailyEnd = end - midnight};
}

bool isDesertPartOpen(std::string_view switchKey, const std::optional<gConfigure::DailyHours>& hours) {
    // Missing hours count as closed, and must be ruled out before `*hours` is read below.
    if (!isKgOn(switchKey) || !hours) return false;
    const InstanceTime window = inSeconds(*hours);
    return isFromThrough(timeMod::getTime() - timeMod::getZeroTime(), window.dailyStart, window.dailyEnd);
}

// Both functions are called anew on each query, so the answers follow the store as it is at that
// moment.
struct WorldInstance {
    Instance kind;
    Fn<bool()> isShown;
    Fn<std::optional<InstanceTime>()> time;
};

// A kind without a row here gets nullopt from both lookups below, so a new entry of the war scene
// needs its row.
const WorldInstance worldInstances[] = {
    {Instance::WORLD_CRUSADE_WK, isShowCrusadeWk, getCrusadeWKTime},
    {Instance::WORLD_PIRATE_PVE, isShowPiratePVE, getPirateTime},
    {Instance::WORLD_PIRATE_PVP, isShowPiratePVP, getPirateTime},
    {Instance::CROSS_BATTLE, isShowCrossBattle, getCrossBattleTime},
    {Instance::UNION_ACMEWAR, isShowUnionAcmeWar, getUnionAcmeWarTime},
    {Instance::LOULAN_LANDMARK, isShowLoulanLandmark, getLoulanLandmarkTime},
    {Instance::DESERT_DUNGEON_GOBI, isShowDesertDungeonGobi, getDesertDungeonGobiTime},
    {Instance::CHAMPION_CHINA, isShowChampionChina, getChampionChinaTime},
    {banditInstance, isShowBandit, getBanditTime},
};

// Sets the two dates alone; the daily hours keep the defaults of InstanceTime.
constexpr InstanceTime noDates{.startDate = 0, .finalDate = 0};

}

void gotoInstanceEnter(int tabId) { convertMod::gotoScene(Scene::SCENE_WAR, HostParams{{{"tabId", tabId}}}); }

// Nullopt means an unknown kind, while false means a known entry that is hidden now.
std::optional<bool> isShowWorldInstance(Instance kind) {
    const WorldInstance* instance = findBy(worldInstances, &WorldInstance::kind, kind);
    return instance ? std::optional(instance->isShown()) : std::nullopt;
}

// Nullopt can mean an unknown kind or a getter that had no time to give; the caller cannot tell
// which.
std::optional<InstanceTime> getWorldInstanceTime(Instance kind) {
    const WorldInstance* instance = findBy(worldInstances, &WorldInstance::kind, kind);
    return instance ? instance->time() : std::nullopt;
}

// ---- Pirates

bool isShowPiratePVE() { return isPirateShownIn(PirateStage::notBegun, PirateStage::bossFight); }
bool isShowPiratePVP() { return isPirateShownIn(PirateStage::playerFight, PirateStage::awards); }

InstanceTime getPirateTime() {
    const auto& pirate = gConfigure::pirate();
    return {timelib::serverToServer2010(pirate.beginTime).seconds, timelib::serverToServer2010(pirate.endTime).seconds,
            pirate.startHour * secondsPerHour, pirate.endHour * secondsPerHour};
}

// Also writes dayStartTime and dayEndTime into the store, which is why the record is taken by a
// reference that is not const.
PirateCountdown getPirateStateTime() {
    using enum PirateCountdown::State;
    auto& pirate = gConfigure::pirate();
    const Count now = timelib::getNowTime();
    // Once today's hours are over, the window moves to tomorrow. With hours 10 to 22 and the clock
    // at 23:00 (82800), it starts at 86400 + 36000 = 122400, which leaves 39600 seconds to wait.
    const Count dayOfSession = pirate.endHour * secondsPerHour <= now ? secondsPerDay : 0;
    pirate.dayStartTime = dayOfSession + pirate.startHour * secondsPerHour;
    pirate.dayEndTime = dayOfSession + pirate.endHour * secondsPerHour;

    // Comes after the two writes, so the stored window is renewed in this stage too. The countdown
    // here runs to the end of the whole event, not of the day.
    if (pirate.currentState == PirateStage::awards)
        return {pirate.endTime - timelib::getCurrentStamp(), "领奖进行中...", awarding};
    if (now < pirate.dayStartTime) return {pirate.dayStartTime - now, "活动即将开启", coming};
    return {pirate.dayEndTime - now, "活动进行中...", running};
}

// The countdown runs to beginTime at first, then to endTime, and is absent afterwards. With 1000
// and 2000 as the two, 900 gives 100, 1500 gives 500 and 2001 gives none. Since isOpen follows the
// countdown, it is true before the beginning as well.
PirateState getPirateState() {
    constexpr const char* stageNames[] = {"pve", "pve_boss", "pvp", "award"};
    const auto& pirate = gConfigure::pirate();
    const ServerStamp now = timelib::getCurrentStamp();

    PirateState state;
    if (const auto* name = nth(stageNames, pirate.currentState)) state.state = *name;
    if (now < pirate.beginTime) {
        state.cdTime = pirate.beginTime - now;
    } else if (now <= pirate.endTime) {
        state.cdTime = pirate.endTime - now;
    }
    state.isOpen = state.cdTime.has_value();
    return state;
}

// ---- Contests between servers

bool isShowCrossBattle() {
    return isKgOn("crossBattle") && gConfigure::crossBattle().activity.activityState != gConfigure::noCycle;
}

InstanceTime getCrossBattleTime() {
    if (getKgState("crossBattle") == 0) return noDates;
    const auto& activity = gConfigure::crossBattle().activity;
    const ServerStamp midnight = timelib::getCurrentStampZero();
    // startHour and endHour are stamps in this record, so midnight is taken off to get a time of
    // day; the union war below passes its hours on unchanged.
    return {activity.joinStartDate.seconds, activity.awardEndDate.seconds, activity.startHour - midnight,
            activity.endHour - midnight};
}

bool isShowUnionAcmeWar() { return isKgOn("unionAcmeWar") && gConfigure::unionAcmeWar().activity.activityState > 0; }

InstanceTime getUnionAcmeWarTime() {
    const auto& activity = gConfigure::unionAcmeWar().activity;
    if (getKgState("unionAcmeWar") == 0 || activity.activityState <= 0) return noDates;
    // `back()` needs at least one round, so an empty list gives 0 as the final date.
    const Count finalDate = activity.roundList.empty() ? 0 : activity.roundList.back().awardEndTime;
    return {activity.joinStartTime, finalDate, activity.startHour, activity.endHour};
}

bool isShowDrillGroundCrossServiceUnion() {
    return isKgOn("drillGroundCrossServiceUnion") && isIconShown(gConfigure::drillGroundCrossServiceUnion());
}

bool isShowChampionChina() { return isKgOn("championChina") && isIconShown(gConfigure::championChina()); }

// Before the last day the window runs to the end of the day; on the last day it stops at the
// contest's closing time. A contest that ends at 20:00 gives 86400 on earlier days and 72000 on
// the last.
InstanceTime getChampionChinaTime() {
    if (!isShowChampionChina()) return {};
    const auto& contest = gConfigure::championChina();
    const UnixStamp lastDay = timeMod::getZeroTime(contest.endTime);
    return {.dailyStart = contest.beginTime - timeMod::getZeroTime(contest.beginTime),
            .dailyEnd = timeMod::getTime() < lastDay ? secondsPerDay : contest.endTime - lastDay};
}

// ---- The desert, the landmark and the bandits

bool isShowDesertDungeonGobi() {
    return isOpenDesertDungeon() && isDesertPartOpen("desert_gobi", gConfigure::desert_dungeon().gobiData);
}

bool isShowDesertDungeon() {
    const auto& desert = gConfigure::desert_dungeon();
    return isOpenDesertDungeon() && (isDesertPartOpen("desert_gobi", desert.gobiData) ||
                                     isDesertPartOpen("desert_boss_localS", desert.bossData) ||
                                     isDesertPartOpen("desert_arab", desert.arabData));
}

InstanceTime getDesertDungeonGobiTime() {
    // Reading `*gobiData` relies on isShowDesertDungeonGobi, which is false when those hours are
    // missing.
    return isShowDesertDungeonGobi() ? inSeconds(*gConfigure::desert_dungeon().gobiData) : InstanceTime{};
}

bool isShowLoulanLandmark() {
    const auto& landmark = gConfigure::loulanLandmarkShowCfg();
    return isKgOn("loulanLandmark") && isFromThrough(timeMod::getTime(), landmark.iconStartTime, landmark.iconEndTime);
}

InstanceTime getLoulanLandmarkTime() {
    if (!isShowLoulanLandmark()) return {};
    // The icon can be up between two floors' windows; then no pair holds the present time and the
    // result is empty. If windows overlap, the first one listed wins.
    for (const auto& [start, end] : gConfigure::loulanLandmarkShowCfg().floorTimeCfg) {
        if (isFromThrough(timeMod::getTime(), start, end)) return todayBetween(start, end);
    }
    return {};
}

bool isShowBandit() {
    const auto& bandit = gConfigure::bandit();
    return isKgOn("bandit") && isFromUntil(timeMod::getTime(), bandit.iconShowTime, bandit.iconHideTime);
}

InstanceTime getBanditTime() {
    const auto& bandit = gConfigure::bandit();
    // The daily bounds are stamps and are compared with the clock directly; outside them the
    // result is empty even while the icon shows.
    if (!isShowBandit() || !isFromUntil(timeMod::getTime(), bandit.dailyStartTime, bandit.dailyEndTime)) return {};
    return todayBetween(bandit.dailyStartTime, bandit.dailyEndTime);
}

}
