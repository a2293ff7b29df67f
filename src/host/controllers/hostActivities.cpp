/*
 * Decides from switches which of the app's activities show, and gives two of them the current week
 * as their window. The festival check keeps one flag: checkHotUpdate() sets it when the reply
 * comes, and isNeedCheckHotUpdate() answers no from then on, until a login clears it.
 */
#include "host/controllers/hostActivities.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "lib/func/calls.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/frame/activityModel.hpp"

namespace {

struct Festival {
    bool isUpToDate = false;
};
ModuleState<Festival> festival{"scenes.festival.model", Until::login};

/// From Monday midnight to the next, on the servers' clock; the activity's last moment, which its poster dates, is the
/// Sunday's last second.
HostActivityWindow currentWeek() {
    const ServerStamp today = timelib::getCurrentStampZero();
    // Here wday counts Sunday as 1 and Monday as 2: Monday gives (2 + 7 - 2) % 7 = 0 days back,
    // Sunday (1 + 7 - 2) % 7 = 6.
    const int sinceMonday = (timelib::getServerDate(today).wday + daysPerWeek - 2) % daysPerWeek;
    const ServerStamp monday = today - sinceMonday * secondsPerDay;
    const ServerStamp nextMonday = monday + daysPerWeek * secondsPerDay;
    return {monday, nextMonday, monday, nextMonday - 1};
}

}

bool huntingModel::isShowHunting() { return logicMod::isKgOn("isOpenHunting"); }

bool dragonVeinModel::isShowDragonVein() { return logicMod::isKgOn("dragonVeinLocal8_6"); }

bool festivalModel::isNeedCheckHotUpdate() { return logicMod::isKgOn("festivalHotUpdate") && !festival->isUpToDate; }

void festivalModel::checkHotUpdate(const Outcome<>& outcome) {
    const auto onChecked = [outcome](const Json&) {
        // Set before onSuccess runs, so that a caller who asks again from there is told that no
        // check is needed.
        festival->isUpToDate = true;
        func::tryCall(outcome.onSuccess);
    };
    NetParams params{.data = command("Festival.CheckHotUpdate"), .isSend = true, .funcCallBack = onChecked};
    endWith(params, outcome);
    dataNetMod::callNewServer(std::move(params));
}

HostActivityWindow huntingModel::getInitData() { return currentWeek(); }

HostActivityWindow dragonVeinModel::getInitData() { return currentWeek(); }

festivalModel::FestivalStyle festivalModel::getFestivalStyles(int id) {
    return {.enter = {.path = text::cat("assets/scene/festival/style_", id, "/enter.jpg")}};
}
