#include "server/periods.hpp"

namespace server {

Count roundHolding(Count first, Count now, Count length) {
    const Count since = now - first;
    const Count rounds = since >= 0 ? since / length : -((length - 1 - since) / length);
    return first + rounds * length;
}

Json& countsOfDay(Json& record, Count now) {
    const Count today = calendar::dayStart(now);
    if (record["day"].count() != today) record = Json{{"day", today}};
    return record;
}

}

namespace server::calendar {

Period roundOf(const Timed& timed, Count now) {
    const Count begin = roundHolding(origin + timed.offset, now, timed.every);
    return {begin, begin + timed.runs};
}

Count nextWholeHour(Count moment) { return roundHolding(origin, moment + hour - 1, hour); }

std::string daysText(const Period& period) {
    return inServersZone(period.begin, "%-m月%-d日") + "至" + inServersZone(period.end - 1, "%-m月%-d日");
}

}
