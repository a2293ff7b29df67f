// Where the clock stands in a festival's days and hours.
#include "host/kit/popupMod.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/intervals.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/festival/state.hpp"
#include "modules/navigation/convertMod.hpp"

namespace commonActivityModel {
namespace {

UnixStamp stampOf(const Json& activity, std::string_view field) { return UnixStamp(activity[field].count()); }

// Takes minutes after midnight: 480 and 600 give "08:00~10:00".
std::string hoursText(DailyHours hours) {
    return timelib::formatMinuteTime(hours.begin) + "~" + timelib::formatMinuteTime(hours.end);
}

void showExpiredBox() {
    popupMod::createPromptBox(
        {.container = {"活动已过期."}, .buttonType = popupMod::Buttons::confirm, .hideClose = true, .okListener = [] {
             convertMod::gotoScene(Scene::SCENE_WELFARE);
         }});
}

// Silent for ok. An ended festival gets a box whose confirm button leads to the welfare scene,
// while the other states show a passing prompt.
void explain(TimeState time) {
    switch (time) {
        case TimeState::ok: break;
        case TimeState::wait: func::prompt("活动尚未开始"); break;
        case TimeState::waitReward: func::prompt("等待领奖中"); break;
        case TimeState::reward: func::prompt("活动已结束"); break;
        case TimeState::end: showExpiredBox(); break;
    }
}

}

bool isTime(const Json& activity) {
    return timelib::isFromUntil(timelib::getUTCStamp(), stampOf(activity, "picShowTime"),
                                stampOf(activity, "picHideTime"));
}

// Works from the outside in: first the end of the whole festival, then the end of today's hours,
// then both beginnings. On a running festival open from 08:00 to 10:00, 07:59 is wait, 08:00 is ok
// and 10:00 is already waitReward.
TimeState getTimeState() {
    const Json& activity = getCommonActivity(getNowActivityId());
    const UnixStamp now = timelib::getUTCStamp();
    const Window today = state().today;
    // Has to come first, because after the last day the time is also past today.end and would
    // otherwise read as waitReward. The pictures' hide time separates reward from end.
    if (now >= stampOf(activity, "endTime"))
        return now < stampOf(activity, "picHideTime") ? TimeState::reward : TimeState::end;
    if (now >= today.end) return TimeState::waitReward;
    return now >= stampOf(activity, "beginTime") && now >= today.start ? TimeState::ok : TimeState::wait;
}

// With noPrompt set this is a plain query; otherwise a state other than ok also puts a message or
// a box on the screen.
bool isActivityTime(bool noPrompt) {
    const TimeState time = getTimeState();
    if (!noPrompt) explain(time);
    return time == TimeState::ok;
}

// The shop also sells while the state is wait, so before the day's hours; it closes once they are
// over.
bool checkShopIsOpen() {
    const TimeState time = getTimeState();
    if (time == TimeState::ok || time == TimeState::wait) return true;
    func::prompt("活动已结束");
    return false;
}

DailyHours openingHours() {
    const Json& activity = getCommonActivity(getNowActivityId());
    return {activity["beginHour"].count(), activity["endHour"].count()};  // minutes, in spite of their names
}

Window getStartEndTimeStamp() { return state().today; }
// Built from the configured record, while getStartEndTimeStamp() returns the stamps stored in the
// state.
std::string getTimeHoursStr() { return hoursText(openingHours()); }
std::string getOneKeyTimeHoursStr() { return hoursText(state().oneKeyHours); }

bool getIsOneKeyTime() {
    return timelib::isFromThrough(timelib::getUTCStamp(), state().oneKeyWindow.start, state().oneKeyWindow.end);
}

}
