// The entries of the welfare hall and of the main screen.
#include "modules/navigation/activityWindows.hpp"

#include <algorithm>

#include "engine/core/timer.hpp"
#include "host/controllers/hostActivities.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/sceneGroup.hpp"
#include "lib/timelib/intervals.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/festival/commonActivityModel.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/system/suspendResume.hpp"
#include "modules/system/timeMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/settingCacheModNew.hpp"
#include "store/activities.hpp"
#include "store/contests.hpp"
#include "store/dragon.hpp"
#include "store/progress.hpp"
#include "store/wholeRun.hpp"

namespace logicMod {

using timelib::isFromThrough, timelib::isFromUntil;

// Also shown during the second of picHideTime itself.
bool isIconShown(const gConfigure::ActivityWindow& window) {
    return isFromThrough(timeMod::getTime(), window.picShowTime, window.picHideTime);
}

namespace {

/// How often the session looks at the servers' clock, and how long a refused read waits before its one more try.
constexpr Millis dayWatchInterval = 1000;
// In seconds, as it is added to a stamp.
constexpr Count retryPause = 60;
// The first read and its one more try.
constexpr int readsInATurn = 2;

// State of the rereading that the timer and the waiting entries share. isReading is set from
// readAgain until onReadEnded and keeps a second read from starting meanwhile; `waiting` has room
// for one entry.
struct Renewal {
    Timer watch;
    /// The turn whose reads are counted.
    ServerStamp turn{};
    int reads = 0;
    // Moved ahead only by a read that left the windows out of date.
    ServerStamp notBefore{};
    bool isReading = false;
    Fn<void()> waiting;
};
ModuleState<Renewal> renewal{"logicMod.activityWindows", Until::login};

/// Every bound of a window or a configuration that the store holds, on the servers' clock.
struct Bounds {
    // Order and duplicates do not matter, since lastTurn looks only for the latest.
    std::vector<ServerStamp> stamps;

    // The other overloads end here after bringing their stamp to the servers' clock, so stamps of
    // different origins can be compared.
    void add(ServerStamp stamp) { stamps.push_back(stamp); }
    void add(UnixStamp stamp) { add(timelib::UTCToServer(stamp)); }
    void add(Stamp2010 stamp) { add(timelib::server2010ToServer(stamp)); }
    void add(const gConfigure::ActivityWindow& window) {
        for (const UnixStamp stamp : {window.picShowTime, window.picHideTime, window.beginTime, window.endTime})
            add(stamp);
    }
    template <class Time>
    void add(const gConfigure::Period<Time>& period) {
        add(period.beginTime);
        add(period.endTime);
    }
};

// Collected anew on each call, so that a replaced configuration counts at once. A window missing
// from this list would open or close without causing a read, so a new activity needs its bounds
// added here.
Bounds heldBounds() {
    Bounds bounds;
    for (const auto* window :
         {&gConfigure::selectionActivities(), &gConfigure::rebornSelection(), &gConfigure::famousMinister()})
        bounds.add(*window);
    bounds.add(gConfigure::drillGroundCrossServiceUnion());
    bounds.add(gConfigure::championChina());
    bounds.add(gConfigure::newWholeRun());
    bounds.add(gConfigure::limitPrizeWheel());
    bounds.add(gConfigure::collectLaud());
    bounds.add(gConfigure::collectWord());
    const auto& lottery = gConfigure::lotteryInfo();
    bounds.add(lottery);
    for (const ServerStamp stamp : {lottery.showTime, lottery.hideTime}) bounds.add(stamp);
    const auto& chess = gConfigure::chess();
    bounds.add(chess);
    for (const ServerStamp stamp : {chess.picShowTime, chess.picHideTime}) bounds.add(stamp);
    for (const gConfigure::Festival& festival : gConfigure::festival()) {
        for (const ServerStamp stamp : {festival.showTime, festival.hideTime, festival.beginTime, festival.endTime})
            bounds.add(stamp);
    }
    for (const Json& festival : gConfigure::CommonActivity().items()) {
        for (const char* field : {"picShowTime", "picHideTime", "beginTime", "endTime"})
            bounds.add(UnixStamp(festival[field].count()));
    }
    bounds.add(gConfigure::limitAward().limitTimeActInfo.icoBeginTime);
    bounds.add(gConfigure::limitAward().limitTimeActInfo.icoEndTime);
    for (const auto& feast : gConfigure::feast().officeBanquetStr) {
        for (const Stamp2010 stamp : {feast.iconStart, feast.iconEnd, feast.startDate, feast.endDate})
            bounds.add(stamp);
    }
    bounds.add(gConfigure::pass().startTime);
    bounds.add(gConfigure::pass().endTime);
    for (const auto& [position, race] : gConfigure::wholeRun()) {
        // The third bound is the end of the holding time, the moment at which isOldWholeRunOpen
        // turns false: a holdTime of 2 puts it 7200 seconds after the end.
        for (const Stamp2010 stamp :
             {race.startTime, race.endTime, race.endTime + toCount(race.holdTime * secondsPerHour)})
            bounds.add(stamp);
    }
    const gConfigure::Dragon& dragon = gConfigure::dragon();
    for (const Stamp2010 stamp :
         {dragon.iconStartTime, dragon.iconEndTime, dragon.activityCfg.beginTime, dragon.activityCfg.endTime})
        bounds.add(stamp);
    const auto& guardian = gConfigure::DragonGuardian();
    for (const ServerStamp stamp : {guardian.beginTime, guardian.endTime, guardian.hideTime}) bounds.add(stamp);
    const auto& pirate = gConfigure::pirate();
    for (const ServerStamp stamp : {pirate.gameBegin, pirate.gameEnd, pirate.beginTime, pirate.endTime})
        bounds.add(stamp);
    const auto& expedition = gConfigure::crossBattle().activity;
    for (const ServerStamp stamp : {expedition.joinStartDate, expedition.joinEndDate, expedition.startDate,
                                    expedition.endDate, expedition.awardEndDate})
        bounds.add(stamp);
    const auto& landmark = gConfigure::loulanLandmarkShowCfg();
    bounds.add(landmark.iconStartTime);
    bounds.add(landmark.iconEndTime);
    for (const auto& floor : landmark.floorTimeCfg) {
        bounds.add(floor.floorStartTime);
        bounds.add(floor.floorEndTime);
    }
    const auto& bandit = gConfigure::bandit();
    for (const UnixStamp stamp : {bandit.iconShowTime, bandit.iconHideTime, bandit.activityStartTime,
                                  bandit.activityEndTime, bandit.awardStartTime, bandit.awardEndTime})
        bounds.add(stamp);
    return bounds;
}

/// The latest moment after the windows were read, and not after now, at which a round may have turned: the servers'
/// day, or a bound of a window or a configuration held. A window that holds its last second turns a second after it,
/// so a bound turns at the second after it, at most a second late for the others. A bound that a countdown of 0 puts
/// at the read itself has turned already.
std::optional<ServerStamp> lastTurn() {
    const ServerStamp readAt = gConfigure::activityWindowsReadAt(), now = timelib::getCurrentStamp();
    std::optional<ServerStamp> last;
    const auto consider = [&](ServerStamp turn) {
        // Turns still ahead are passed over, and of the past ones the latest is enough, because
        // one read covers them all.
        if (turn <= now && (!last || turn > *last)) last = turn;
    };
    // Read at 23:50 and asked at 00:10, midnight is a turn; read at 00:05, it is not.
    if (const ServerStamp midnight = timelib::getCurrentStampZero(); midnight > readAt) consider(midnight);
    for (const ServerStamp bound : heldBounds().stamps) {
        // With a read at 900 and a bound at 1000, the turn is at 1001: at 1000 it still lies
        // ahead, and from 1001 it calls for a read.
        if (bound > readAt) consider(bound + 1);
    }
    return last;
}

// Besides answering, this starts a new count when the turn has moved on, so that each turn gets
// its own reads.
bool isReadDue() {
    const std::optional<ServerStamp> turn = lastTurn();
    if (!turn) return false;
    if (renewal->turn != *turn) {
        renewal->turn = *turn;
        renewal->reads = 0;
    }
    // Once both reads are used, nothing more is read until a later turn, and entries go on with
    // the windows held.
    return globalFunction::isSessionOpen() && renewal->reads < readsInATurn &&
           timelib::getCurrentStamp() >= renewal->notBefore;
}

/// Whatever the answer, the entry that waits is made; a refusal leaves what was held and waits for its one more try.
void onReadEnded() {
    // Cleared before the waiting entry runs, as that entry may ask for current windows again.
    renewal->isReading = false;
    // Judged by whether a turn is still open after the read, not by the reply itself.
    if (!areWindowsCurrent()) renewal->notBefore = timelib::getCurrentStamp() + retryPause;
    // The slot is emptied before the call, so an entry that waits anew is not wiped out
    // afterwards.
    func::tryCall(std::exchange(renewal->waiting, {}));
}

/// With no mask and no box.
NetParams silently(Fn<void()> onEnd, Fn<void(const Json&)> onReply = {}) {
    return {.isSend = true,
            .noLoading = true,
            .noShowErr = true,
            .funcCallBack = std::move(onReply),
            .finallyCallBack = std::move(onEnd)};
}

/// The configurations first, which state the days of some rounds, then the windows; a link that fails ends the read.
void readAgain() {
    renewal->isReading = true;
    // Counted at the start, so a read that fails uses up a try too.
    ++renewal->reads;
    const Fn<void()> ended = guard(renewal, onReadEnded);
    const auto readWindows = [ended] { dataNetMod::readActivityWindows(silently(ended)); };
    // Shared by both callbacks of the version request. The end callback runs after a good reply
    // too, and must then leave the ending to the steps that renew started; without the flag the
    // read would end before the windows arrive.
    const auto handedOn = std::make_shared<bool>(false);
    const auto renew = [handedOn, ended, readWindows](const Json& reply) {
        *handedOn = true;
        // `ended` is handed on twice, to this step and within readWindows to the last one, so the
        // chain can close at either.
        settingCacheModNew::renew(reply["Body"]["newConfigVersion"], readWindows, ended);
    };
    dataNetMod::readConfigurationVersions(silently(
        [handedOn, ended] {
            // Reached without a handover only when no reply came, and then nobody else would clear
            // isReading.
            if (!*handedOn) ended();
        },
        renew));
}

}

bool areWindowsCurrent() { return !lastTurn(); }

void watchTheRounds() {
    // Cancels the earlier timer, so calling this again leaves one watch running.
    renewal->watch.cancel();
    renewal->watch = timer::every(renewal, dayWatchInterval, [] {
        // A running read is tested first, so isReadDue does not touch the count while one is under
        // way.
        if (!renewal->isReading && isReadDue()) readAgain();
    });
}

// With true, `then` is kept and runs when the read ends; with false it is dropped, and the caller
// must go on by itself.
bool waitsForCurrentWindows(Fn<void()> then) {
    // Starts the read at once instead of waiting for the next tick of the watch.
    if (!renewal->isReading && isReadDue()) readAgain();
    // Also covers a read that ended within the call above: its end has passed, so an entry stored
    // now would not be called by it.
    if (!renewal->isReading) return false;
    // A later entry replaces the one that waited, so only the last one opens.
    renewal->waiting = func::whileOnThisScreen(std::move(then));
    return true;
}

bool isShowWelfare() {
    return isShowCommonActivity() || isShowDragonVein() || isShowChess() || isShowFestival() || isShowLimitAward() ||
           isShowPunish() || isShowDragonBoat() || isShowPrisonActivity() || isShowLottery() || isShowHunting() ||
           isShowPrizeWheel();
}

bool isShowCommonActivity() {
    return commonActivityModel::isOpenFunction() &&
           std::ranges::any_of(commonActivityModel::getCommonActivity().items(), commonActivityModel::isTime);
}

bool isShowDragonVein() { return dragonVeinModel::isShowDragonVein(); }
bool isShowHunting() { return huntingModel::isShowHunting(); }
bool isShowDragonBoat() { return isKgOn("dragonOpen"); }
bool isShowPrizeWheel() { return isKgOn("prizeWheel"); }
bool isShowSevenDay() { return gConfigure::sevenDaySwitch() == 1; }

// The second of picHideTime is already outside, unlike for the lottery or the limit award.
bool isShowChess() {
    return isFromUntil(timelib::getCurrentStamp(), gConfigure::chess().picShowTime, gConfigure::chess().picHideTime);
}

bool isShowFestival() {
    // Only the first festival decides; without one there is nothing to show.
    const gConfigure::Festival* first = nth(gConfigure::festival(), 1);
    return first && isFromUntil(timelib::getCurrentStamp(), first->showTime, first->hideTime);
}

bool isShowLimitAward() {
    const auto& window = gConfigure::limitAward().limitTimeActInfo;
    // These stamps count from 2010 and must be converted before they are compared with the
    // servers' clock.
    return isFromThrough(timelib::getCurrentStamp(), timelib::server2010ToServer(window.icoBeginTime),
                         timelib::server2010ToServer(window.icoEndTime));
}

bool isShowLottery() {
    const auto& lottery = gConfigure::lotteryInfo();
    return isKgOn("lotteryOpen") && isFromThrough(timelib::getCurrentStamp(), lottery.showTime, lottery.hideTime);
}

bool isOpenCollectLaud() {
    const auto& [beginTime, endTime] = gConfigure::collectLaud();
    // A begin time of 0 would pass as long past, so it is ruled out separately.
    return isKgOn("anniversaryActivity") && beginTime.seconds > 0 &&
           isFromUntil(timeMod::getTime(), beginTime, endTime);
}

bool isShowSelectionActivities() { return isIconShown(gConfigure::selectionActivities()); }
bool isShowRebornSelection() { return isIconShown(gConfigure::rebornSelection()); }

bool isShowNewRecruit() {
    const UnixStamp now = timeMod::getTime();
    // The first second is left out and the last one kept: a window from 100 to 200 shows from 101
    // through 200.
    return gConfigure::famousMinister().picShowTime < now && now <= gConfigure::famousMinister().picHideTime;
}

// The pointer leads into the stored configuration and is null for an unknown id, so use it at once
// and check it first.
const gConfigure::Race* getWholeData(int id) {
    for (const auto& [position, race] : gConfigure::wholeRun()) {
        if (race.id == id) return &race;
    }
    return nullptr;
}

bool isOldWholeRunOpen() {
    return std::ranges::any_of(gConfigure::wholeRun(), [now = timelib::getSecondFrom2010()](const auto& entry) {
        const gConfigure::Race& race = entry.second;
        // While the race runs the difference is negative, so one test covers both the race and its
        // holding time. Ended at 1000 with a holdTime of 2, it stays open until just before 8200.
        return race.startTime < now && now - race.endTime < secondsPerHour * race.holdTime;
    });
}

bool isNewWholeRunOpen() {
    const auto& [beginTime, endTime] = gConfigure::newWholeRun();
    // The switch opens it whatever the times say; the period matters only while the switch is off.
    return isKgOn("wholeRun_talent") || isFromThrough(timelib::getCurrentStamp(), beginTime, endTime);
}

}
