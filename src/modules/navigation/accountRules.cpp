/*
 * Decides from the reward states and the switches which binding and real-name reminders are due,
 * cuts income by the time played, and opens another player's capital. The two flags for showing a
 * reminder work once: std::exchange clears them as they are read, so a second call finds nothing
 * to do until they are set again.
 */
#include "modules/navigation/accountRules.hpp"

#include <cmath>

#include "host/account/accountModel.hpp"
#include "host/controllers/capitalVisitController.hpp"
#include "lib/func/prompt.hpp"
#include "modules/guide/guideMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/recharge.hpp"
#include "store/role.hpp"
#include "store/viewState.hpp"

namespace logicMod {
namespace {

using enum gConfigure::AccountAward;

bool isUnbound() { return gConfigure::awardPackageState().bindingAward == notDone; }
bool isUnregistered() { return gConfigure::awardPackageState().realNameAward == notDone; }

// Outside the official channel only the newer binding reward counts. Inside it the binding reward
// must be claimed, and the other two as well unless certification is closed.
bool hasNothingLeftToClaim() {
    const auto& [binding, realName, newBinding] = gConfigure::awardPackageState();
    if (!accountModel::checkIsOfficial()) return newBinding == claimed;
    return binding == claimed &&
           ((realName == claimed && newBinding == claimed) || getStoredKgState("certificationOpen") == 0);
}

}

bool isHideBindBtn() { return hasNothingLeftToClaim() || !isKgOn("isDisplayBindBtn"); }

void isNeedTipsToBind() {
    // The flag is used up even when neither reminder below applies.
    if (!std::exchange(gConfigure::isPromptToBinding(), false)) return;
    if (isUnregistered() && isKgOn("certificationOpen")) {
        func::prompt(isUnbound() ? "圣上还未完成绑定账号和实名认证，完成后可领取相应奖励"
                                 : "圣上还未完成实名认证，实名认证后可领取奖励");
    } else if (isUnbound() && !isUnregistered()) {
        func::prompt("圣上还未绑定账号，绑定账号后可领取奖励");
    }
}

int isDisPlayRedPoint() {
    const auto& [binding, realName, newBinding] = gConfigure::awardPackageState();
    return (newBinding == claimable ? 1 : 0) + (binding == claimable ? 2 : 0) +
           (realName == claimable && isKgOn("certificationOpen") ? 3 : 0);
}

bool isAutoShowBindView() {
    enum Reminder { ofBinding = 1, ofRealName, ofEither };
    // The tutorial is checked first, so the flag survives it and the view can still come up
    // afterwards.
    if (guideMod::isTutorialRunning() || !std::exchange(gConfigure::isFirstToMainScene(), false)) return false;
    switch (getKgState("bindTipsSwitch")) {
        case ofBinding: return isUnbound();
        case ofRealName: return isUnregistered();
        case ofEither: return isUnbound() || isUnregistered();
        default: return false;
    }
}

double getTeenEffect(double value) {
    const Count secondsPlayed = gConfigure::mainAuthentic().time;
    if (gConfigure::mainAuthentic().isAdult() || secondsPlayed < 3 * secondsPerHour) return value;
    // Below three hours the income is whole, from three it is halved and rounded down (101 gives
    // 50), and from five on it is 0. Adults have already left above.
    return secondsPlayed < 5 * secondsPerHour ? std::floor(value * 0.5) : 0;
}

void goVisit(const Visit& visit) {
    // Name, user and area must all be known, since the optionals are read below without another
    // check.
    if (!visit.isVisit || !visit.name || !visit.userId || !visit.areaId) return;
    capitalVisitController::gotoVisitBeijing({.parent = visit.parent,
                                              .userId = std::to_string(*visit.userId),
                                              .name = *visit.name,
                                              .areaId = visit.areaId,
                                              .isNotRequest = visit.isNotRequest});
}

}
