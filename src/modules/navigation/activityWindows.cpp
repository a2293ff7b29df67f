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
#include "store/activities.hpp"
#include "store/progress.hpp"
#include "store/wholeRun.hpp"

namespace logicMod {

using timelib::isFromThrough, timelib::isFromUntil;

bool isIconShown(const gConfigure::ActivityWindow& window) {
    return isFromThrough(timeMod::getTime(), window.picShowTime, window.picHideTime);
}

namespace {

/// How often the session looks at the servers' clock, and how long a refused read waits before its one more try.
constexpr Millis dayWatchInterval = 1000;
constexpr Count retryPause = 60;
constexpr int readsInADay = 2;

struct Renewal {
    Timer watch;
    /// The day whose reads are counted.
    ServerStamp day{};
    int reads = 0;
    ServerStamp notBefore{};
    bool isReading = false;
    Fn<void()> waiting;
};
ModuleState<Renewal> renewal{"logicMod.activityWindows", Until::login};

bool isReadDue() {
    const ServerStamp today = timelib::getCurrentStampZero();
    if (renewal->day != today) {
        renewal->day = today;
        renewal->reads = 0;
    }
    return globalFunction::isSessionOpen() && !areWindowsOfToday() && renewal->reads < readsInADay &&
           timelib::getCurrentStamp() >= renewal->notBefore;
}

/// Whatever the answer, the entry that waits is made; a refusal leaves what was held and waits for its one more try.
void onReadEnded() {
    renewal->isReading = false;
    if (!areWindowsOfToday()) renewal->notBefore = timelib::getCurrentStamp() + retryPause;
    func::tryCall(std::exchange(renewal->waiting, {}));
}

void readAgain() {
    renewal->isReading = true;
    ++renewal->reads;
    dataNetMod::readActivityWindows(
        {.isSend = true, .noLoading = true, .noShowErr = true, .finallyCallBack = guard(renewal, onReadEnded)});
}

}

bool areWindowsOfToday() { return gConfigure::activityWindowsReadOn() == timelib::getCurrentStampZero(); }

void watchTheDay() {
    renewal->watch.cancel();
    renewal->watch = timer::every(renewal, dayWatchInterval, [] {
        if (!renewal->isReading && isReadDue()) readAgain();
    });
}

bool waitsForWindowsOfToday(Fn<void()> then) {
    if (!renewal->isReading && isReadDue()) readAgain();
    if (!renewal->isReading) return false;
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

bool isShowChess() {
    return isFromUntil(timelib::getCurrentStamp(), gConfigure::chess().picShowTime, gConfigure::chess().picHideTime);
}

bool isShowFestival() {
    const gConfigure::Festival* first = nth(gConfigure::festival(), 1);
    return first && isFromUntil(timelib::getCurrentStamp(), first->showTime, first->hideTime);
}

bool isShowLimitAward() {
    const auto& window = gConfigure::limitAward().limitTimeActInfo;
    return isFromThrough(timelib::getCurrentStamp(), timelib::server2010ToServer(window.icoBeginTime),
                         timelib::server2010ToServer(window.icoEndTime));
}

bool isShowLottery() {
    const auto& lottery = gConfigure::lotteryInfo();
    return isKgOn("lotteryOpen") && isFromThrough(timelib::getCurrentStamp(), lottery.showTime, lottery.hideTime);
}

bool isOpenCollectLaud() {
    const auto& [beginTime, endTime] = gConfigure::collectLaud();
    return isKgOn("anniversaryActivity") && beginTime.seconds > 0 &&
           isFromUntil(timeMod::getTime(), beginTime, endTime);
}

bool isShowSelectionActivities() { return isIconShown(gConfigure::selectionActivities()); }
bool isShowRebornSelection() { return isIconShown(gConfigure::rebornSelection()); }

bool isShowNewRecruit() {
    const UnixStamp now = timeMod::getTime();
    return gConfigure::famousMinister().picShowTime < now && now <= gConfigure::famousMinister().picHideTime;
}

const gConfigure::Race* getWholeData(int id) {
    for (const auto& [position, race] : gConfigure::wholeRun()) {
        if (race.id == id) return &race;
    }
    return nullptr;
}

bool isOldWholeRunOpen() {
    return std::ranges::any_of(gConfigure::wholeRun(), [now = timelib::getSecondFrom2010()](const auto& entry) {
        const gConfigure::Race& race = entry.second;
        return race.startTime < now && now - race.endTime < secondsPerHour * race.holdTime;
    });
}

bool isNewWholeRunOpen() {
    const auto& [beginTime, endTime] = gConfigure::newWholeRun();
    return isKgOn("wholeRun_talent") || isFromThrough(timelib::getCurrentStamp(), beginTime, endTime);
}

}
