/*
 * Works out which day or round holds a moment, and starts stored counts and blocks afresh when
 * that changes. Rounds are computed from a fixed origin, and a block is recognised by its round's
 * first moment. No timer runs: a stale block is replaced when it is next asked for.
 */
#include "server/periods.hpp"

#include <algorithm>

namespace server {

Count roundHolding(Count first, Count now, Count length) {
    const Count since = now - first;
    // Division truncates toward zero, so moments before `first` are rounded down by hand: with
    // first 100, length 10 and now 95, -((9 + 5) / 10) is -1 and the round starts at 90.
    const Count rounds = since >= 0 ? since / length : -((length - 1 - since) / length);
    return first + rounds * length;
}

Json& countsOfDay(Json& record, Count now) {
    const Count today = calendar::dayStart(now);
    if (record["day"].count() != today) record = Json{{"day", today}};
    return record;
}

Json& stateOfRound(Call& call, std::string_view name, const calendar::Timed& timed, const Json& initial,
                   std::initializer_list<std::string_view> kept) {
    const Count round = calendar::roundOf(timed, call.world.now()).begin;
    Json& held = call.state(name, Json::object());
    if (!held.has("round")) {
        held.set("round", round);
    } else if (held["round"] != round) {
        Json fresh = {{"round", round}};
        for (const std::string_view field : kept)
            if (held.has(field)) fresh.set(field, held[field]);
        held = std::move(fresh);
    }
    // This runs after the carry-over, so kept values win over `initial`.
    for (const auto& [field, value] : initial.members())
        if (!held.has(field)) held.set(field, value);
    return held;
}

bool isOfRound(const Json& block, const calendar::Timed& timed, Count now) {
    return !block.has("round") || block["round"] == calendar::roundOf(timed, now).begin;
}

Count roundGivesWayAt(const calendar::Timed& timed, Count now) {
    // Adds `every`, not `runs`, so the days for claims still belong to the round.
    return calendar::roundOf(timed, now).begin + timed.every;
}

}

namespace server::calendar {

Period roundOf(const Timed& timed, Count now) {
    const Count begin = roundHolding(origin + timed.offset, now, timed.every);
    return {begin, begin + timed.runs};
}

Count nextWholeHour(Count moment) { return roundHolding(origin, moment + hour - 1, hour); }

Count spreadMoment(const Period& period, int id, int inAll) {
    return period.begin + id * ((period.end - period.begin) / (inAll + 1));
}

int spreadSoFar(const Period& period, int inAll, Count now) {
    const Count step = (period.end - period.begin) / (inAll + 1);
    if (now < period.begin + step) return 0;
    // Over 100 seconds with 3 happenings the step is 25, so second 60 gives 2. A period too short
    // for a whole-second step has them all at its start, which also avoids dividing by zero.
    return step > 0 ? static_cast<int>(std::min<Count>(inAll, (now - period.begin) / step)) : inAll;
}

std::string daysText(const Period& period) {
    return inServersZone(period.begin, "%-m月%-d日") + "至" + inServersZone(period.end - 1, "%-m月%-d日");
}

}
