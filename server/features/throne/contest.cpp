// The contest's calendar and what it keeps of each player: the day on which each tripod is fought, its state today,
// the sign-up of the day, and who holds what.
#include "server/features/throne/contest.hpp"

namespace server::throne {

Json& contest(Call& call) { return call.state("throne", {{"signedUp", 0}}); }

/// Midnight of today, in the servers' zone.
Count todayStart(const Call& call) { return calendar::dayStart(call.world.now()); }

/// The tripod that the player signed up for today; 0 for none. A sign-up of another day is over.
int signedUpToday(Call& call) {
    Json& held = contest(call);
    return held["signedOn"].count() == todayStart(call) ? held["signedUp"].integer() : 0;
}

Count dayOf(int tripodId, Count week) { return week + calendar::day * contestDay[tripodId]; }

Count dayOf(const Call& call, int tripodId) { return dayOf(tripodId, contestWeek(call).begin); }

int tripodState(const Call& call, int tripodId) { return tripodState(call, tripodId, contestWeek(call).begin); }

int tripodState(const Call& call, int tripodId, Count week) {
    if (tripodId < 1 || tripodId > tripodCount) return notStarted;
    const Count day = dayOf(tripodId, week), today = todayStart(call);
    return day < today ? ended : day == today ? running : notStarted;
}

/// A tripod fought today that nobody holds yet lies open for exploration, and then for occupying: every one but the
/// two that a rival holds when their day begins.
bool liesOpen(const Call& call, int tripodId) {
    return tripodState(call, tripodId) == running && tripodId != contestedTripod && tripodId != watchedTripod;
}

/// The tripods fought today, in their order.
Json fightingToday(const Call& call) {
    Json ids = Json::array();
    for (int id = 1; id <= tripodCount; ++id)
        if (tripodState(call, id) == running) ids.push(id);
    return ids;
}

bool heldAny(Call& call, const Json& record, Count week) {
    for (int id = 1; id <= tripodCount; ++id)
        if (occupiedBy(call, record, id, week) > 0) return true;
    return false;
}

bool heldAny(Call& call, const Json& record) { return heldAny(call, record, contestWeek(call).begin); }

/// Whether some tripod has a master this week: the final opens once its first day is over.
bool hasMaster(const Call& call) {
    for (int id = 1; id <= tripodCount; ++id)
        if (tripodState(call, id, rewardWeek(call).begin) == ended) return true;
    return false;
}

/// Whether the sender is the master of a tripod of this week: a master signs up for no other.
bool isMaster(Call& call) {
    for (int id = 1; id <= tripodCount; ++id)
        if (masterOf(call, id) == myUserId(call)) return true;
    return false;
}

std::string myUserId(Call& call) { return std::to_string(me(call).userId); }

const Rival* rivalOf(const std::string& userId) {
    const auto found = std::ranges::find(rivals, userId, &Rival::id);
    return found == std::end(rivals) ? nullptr : &*found;
}

bool isRival(const std::string& userId) { return rivalOf(userId) != nullptr; }

/// The emperor of that id who plays here, as he names himself; none for a rival.
std::optional<Me> emperorOf(Call& call, const std::string& userId) {
    if (userId.empty() || isRival(userId) || userId.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    if (userId == myUserId(call)) return me(call);
    if (const Json* record = recordOf(call, std::stoll(userId))) return meOf(*record);
    return std::nullopt;
}

std::string nameOf(Call& call, const std::string& userId) {
    const std::optional<Looks> looks = looksOf(call, userId);
    return looks ? looks->name : std::string();
}

std::optional<Looks> looksOf(Call& call, const std::string& userId) {
    if (const std::optional<Me> one = emperorOf(call, userId))
        return Looks{one->name, one->headId > 0 ? one->headId : rivalHeadId, one->areaId};
    if (const Rival* rival = rivalOf(userId)) return Looks{rival->name, rivalHeadId, rival->areaId};
    return std::nullopt;
}

Count dayCloses(const Call& call) { return todayStart(call) + calendar::day; }

Period contestWeek(const Call& call) { return calendar::roundOf(calendar::ordinaryWeek, call.world.now()); }

Period rewardWeek(const Call& call) {
    return calendar::roundOf(calendar::ordinaryWeek, call.world.now() - calendar::day);
}

Count claimsClose(const Call& call) { return rewardWeek(call).end + calendar::day; }

Count finalPreparesAt(Count week) { return week + calendar::week + 20 * calendar::hour; }

int contestDayOf(const Call& call, Count moment) {
    return static_cast<int>((calendar::dayStart(moment) - contestWeek(call).begin) / calendar::day) + 1;
}

Json& thisWeek(Call& call) {
    Json& held = contest(call);
    const Count week = contestWeek(call).begin;
    if (held["week"]["begin"].count() != week)
        held.set("week", {{"begin", week}, {"goldSpent", 0}, {"damage", Json::object()}, {"achieved", Json::object()}});
    return held.edit("week");
}

bool payInContest(Call& call, const Json& price) {
    if (!pay(call, price)) return false;
    const Json prices = price.isArray() && !price.empty() && price[0].isArray() ? price : Json::array({price});
    Count spent = 0;
    for (const Json& one : prices)
        if (one[0] == gold(0)[0] && one[1] == gold(0)[1]) spent += one[3].count();
    Json& week = thisWeek(call);
    week.set("goldSpent", week["goldSpent"].count() + spent);
    return true;
}

void countDamage(Call& call, Count damage) {
    Json& dealt = thisWeek(call).edit("damage");
    const std::string day = std::to_string(contestDayOf(call, call.world.now()));
    dealt.set(day, dealt[day].count() + damage);
}

Count damageDealtOn(Call& call, int day) {
    return thisWeek(call)["damage"][std::to_string(day)].count() + finalDamageOn(call, day);
}

}
