/*
 * Works out what the race screens derive from its records: the phase of the activity, the price of
 * the next exchange and whether a track has a tier to claim. The clock and the records are read
 * anew on each call.
 */
#include "scenes/dragonBoatNew1/records.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "lib/timelib/timelib.hpp"

namespace dragonBoatNew1 {
namespace {

Count nowOn(bool isStamp2010) {
    return isStamp2010 ? timelib::getServer2010Stamp().seconds : timelib::getUTCStamp().seconds;
}

int hourOfServerDay() { return static_cast<int>(timelib::getNowTime() / secondsPerHour); }

}

Phase ActivityCfg::phase() const {
    const Count now = nowOn(isStamp2010);
    const int hour = hourOfServerDay();
    if (now < beginTime) return Phase::notStarted;
    if (now > endTime) return Phase::ended;
    if (hour < startHour) return Phase::todayNotStarted;
    if (hour > endHour) return Phase::todayEnded;
    return Phase::running;
}

bool ActivityCfg::isOver() const { return endTime < nowOn(isStamp2010); }

std::string hourTextOf(int startHour, int endHour) { return text::cat("每日", startHour, "点-", endHour, "点"); }

Count MallGood::nextPrice() const {
    if (prices.empty()) return 0;
    // With prices {10, 20, 30}, a limit of 5 and 3 bought, number 4 is clamped to 3 and costs 30.
    // The empty check must come first, since clamp needs an upper bound of at least 1.
    const auto number = std::clamp<Count>(std::min(hasBuy + 1, limit), 1, static_cast<Count>(prices.size()));
    return prices[static_cast<std::size_t>(number - 1)];
}

bool RewardData::hasClaimable(TrackKind kind) const {
    const Track& shown = kind == TrackKind::personal ? personalAchievement : teamAchievement;
    return std::ranges::any_of(shown.list, [](const RewardRow& row) { return row.state == RowState::claimable; });
}

}
