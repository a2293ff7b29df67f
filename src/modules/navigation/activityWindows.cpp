// The entries of the welfare hall and of the main screen.
#include "modules/navigation/activityWindows.hpp"

#include <algorithm>

#include "host/controllers/hostActivities.hpp"
#include "lib/timelib/intervals.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/festival/commonActivityModel.hpp"
#include "modules/navigation/logicMod.hpp"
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

bool areWindowsOfToday() { return gConfigure::activityWindowsReadOn() == timelib::getCurrentStampZero(); }

void readWindowsAgain(Fn<void()> then) {
    // The reply is stored as the login's is; the hall is entered whatever the answer, with no box to wait for.
    dataNetMod::callNewServer(
        {.data = command("Old.Enter"), .isSend = true, .noShowErr = true, .finallyCallBack = std::move(then)});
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
