/*
 * Decides from the server's clock and the stored statuses whether a race is listed, still
 * undecided or ready to pay, and builds the texts that describe it. The checks share one time
 * line: start, end, settlement a minute after the end, and closing holdTime hours after the end.
 */
#include "scenes/wholeRun/race.hpp"

#include "engine/core/text.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/timelib/timelib.hpp"

namespace wholeRun {
namespace {

constexpr int placesOfHonour = 3;

// Both bounds are excluded, so a moment equal to either of them does not count.
bool isNowBetween(Stamp2010 after, Stamp2010 before) {
    const Stamp2010 now = timelib::getServer2010Stamp();
    return after < now && now < before;
}

std::string hourText(Stamp2010 moment) {
    const timelib::DateTable date = timelib::getServerDate(timelib::server2010ToServer(moment));
    return text::format("{}.{}.{} {}时", date.year, date.month, date.day, date.hour);
}

}

Stamp2010 settledTime(const Race& race) { return race.endTime + secondsPerMinute; }
Stamp2010 closingTime(const Race& race) { return race.endTime + toCount(secondsPerHour * race.holdTime); }

bool isListed(const Race& race) { return isNowBetween(race.startTime, closingTime(race)); }
bool isUndecided(const Race& race) { return isNowBetween(race.startTime, settledTime(race)); }

// Subtracting 1 lets the settling second itself count. With endTime 1000 the race settles at 1060:
// it is undecided up to 1059 and can pay from 1060 on.
bool hasRewardWaiting(const Race& race) {
    return statusOf(race.id) == RaceStatus::claimable && isNowBetween(settledTime(race) - 1, closingTime(race));
}

std::vector<int> listedRaces() {
    std::vector<int> positions;
    for (const auto& [position, race] : gConfigure::wholeRun()) {
        if (isListed(race)) positions.push_back(position);
    }
    return positions;
}

std::optional<RaceStatus> statusOf(int kind) {
    const RaceStatus* status = lookUp(gConfigure::wholeRunStatus().awardStatus, kind);
    return status ? std::optional(*status) : std::nullopt;
}

std::string dateText(const Race& race) { return hourText(race.startTime) + "-" + hourText(race.endTime); }

// The short form needs a bracket of a single rank within the first three. Ranks 4 to 4 still give
// "第4名~第4名".
std::string bracketTitle(const Race::Prize& bracket) {
    if (bracket.firstRank == bracket.lastRank && bracket.firstRank <= placesOfHonour) {
        return "第" + numlib::numToCH(bracket.firstRank) + "名";
    }
    return text::format("第{}名~第{}名", bracket.firstRank, bracket.lastRank);
}

}
