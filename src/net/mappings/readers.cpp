/*
 * Converts sent values into the forms the store keeps. The cooling timer is reckoned from the
 * current server stamp, so it has to be read when the reply arrives, not later.
 */
#include "net/mappings/readers.hpp"

#include "lib/timelib/timelib.hpp"

namespace mappings {

ServerStamp readUTCAsServer(const Json& sent) { return timelib::UTCToServer(readUnix(sent)); }

void takeCoolingStart(Stamp2010& start, Count period, const Json& secondsLeft) {
    // With a period of 600 and 200 seconds left, the start becomes now minus 400. A missing value
    // leaves the start alone.
    if (const auto left = secondsLeft.optCount()) start = timelib::getServer2010Stamp() - (period - *left);
}

gConfigure::DestinySkill readDestinySkill(const Json& sent) {
    return {.beautyId = sent["beautyId"].integer(),
            .confirmState = sent["confirmState"].as(gConfigure::DestinyState::confirmable),
            .skillType = sent["skillType"].integer(),
            .addValue = sent["addValue"].number(),
            .detail = sent["detail"].string(),
            .skillName = sent["skillName"].string()};
}

void takeVisitSkills(const Json& rows) {
    for (const Json& row : rows) {
        // A later row with the same two types replaces the earlier one.
        gConfigure::visitWorld().tSkill[row.nth(1).integer()][row.nth(2).integer()] = {
            .level = row.nth(3).integer(), .experience = row.nth(4).count()};
    }
}

}  // namespace mappings
