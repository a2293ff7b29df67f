/*
 * Builds the people that the features show, and the rankings they stand in, from the players'
 * records and the data modules. `emperors` joins the players, live or as they begin, with the chat
 * speakers who have a standing; many of the other functions filter its result, telling players
 * from the rest by a `record` that is not null. Scores of the rest are not stored but computed
 * from hashes of the activity, the person and the time, so the same question gets the same answer.
 * Scored people then pass through `ranked`, and `placePlayed` and `placeUnions` write them into a
 * stored block in that block's own form. An `Emperor` points into the records, so use it before
 * they change.
 */
#include "server/me.hpp"

#include <algorithm>
#include <set>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/chatRooms.hpp"

namespace server {

// The fractions are summed before the one conversion to a whole number, so 1.5 and 1.5 make 3.
Count powerOf(const Json& role) {
    double power = 0;
    for (const auto& [attribute, value] : role["strength"].members()) power += value.number();
    return toCount(power);
}

Count crownPrinceCombat(const Json& player) {
    Count combat = 0;
    for (const Json& attribute : player["progress"]["crownPrinceInfo"]["attribute"]) combat += attribute.count();
    return combat;
}

std::string areaName(int areaId) {
    // The stand-in's areas are numbered as the client's area texts read them: the first thousand a hundred to each
    // platform, the xuanyuan zones above them by their last two digits, and a five-digit area by its first digit's
    // platform and the number after it.
    const Json& words = dataModule("config/areaCfg");
    // Area 205 gives platform (205 - 1) / 100 + 1 = 3 and number 5; area 1005 is number 5 of the
    // xuanyuan zones; area 20003 is number 3 of platform 2. Numbers outside the three ranges, such
    // as 7000, are shown bare.
    const auto platformWord = [&](int platform) { return words["tNormalAreaName"][std::to_string(platform)].string(); };
    if (areaId >= 1 && areaId <= 1000) return text::cat(platformWord((areaId - 1) / 100 + 1), areaId % 100, "区");
    if (areaId > 1000 && areaId < 5000) return text::cat(words["xuanyuanAreaName"].string(), areaId % 100, "区");
    if (areaId >= 10'000 && areaId < 70'000) return text::cat(platformWord(areaId / 10'000), areaId % 10'000, "区");
    return text::cat(areaId, "区");
}

Me me(Call& call) { return meOf(call.player()); }

// The check runs at each call and not when the handler is wrapped, so joining or leaving a union
// takes effect with the next request.
Handler unionOnly(Handler handler) {
    return [handler = std::move(handler)](Call& call) {
        return me(call).unionName.empty() ? refuse(outsideAnyUnion) : handler(call);
    };
}

// "1005_0_0_0_0" gives 1005. Without an underscore `find` returns `npos` and the whole text is
// read; text that is no number gives 1001.
int headIdOf(std::string_view headMark) {
    return static_cast<int>(text::toNumber(headMark.substr(0, headMark.find('_'))).value_or(1001));
}

// Works on any record with a `role`, not just the sender's. Power is summed anew from the
// strengths on each call, and the defaults fill in for a record that lacks a field.
Me meOf(const Json& player) {
    const Json& role = player["role"];
    const std::string headMark = role["headMark"].string("1001_0_0_0_0");
    const Json& in = role["myUnionInfo"];
    return {.name = role["name"].string("圣上"),
            .userId = role["userId"].count(),
            .areaId = role["createAreaType"].integer(1),
            .headMark = headMark,
            .headId = headIdOf(headMark),
            .vip = role["curVipLv"].integer(),
            .power = powerOf(role),
            .unionName = in["unionName"].string(),
            .unionPost = in.exists() ? in["position"].integer() : 0};
}

namespace {

const Json& entryOf(Count userId) { return dataModule("server/otherPlayers")["standings"][std::to_string(userId)]; }

// Someone with no joining moment counts as a member at any time; with one, he is a member from
// that very second on.
bool hasJoinedBy(Call& call, Count userId, Count moment) {
    const std::optional<Count> joins = joinsUnionAt(call, userId);
    return !joins || *joins <= moment;
}

}

Json othersStanding(Call& call, Count userId) {
    // A copy, because the union is blanked for this answer only and the data module is shared by
    // all requests.
    Json standing = entryOf(userId);
    if (!hasJoinedBy(call, userId, call.world.now())) standing.set("UnionName", "").set("UnionId", 0);
    return standing;
}

// Unlike `othersStanding`, this answers for any moment the caller names, and gives an empty name
// before the joining.
std::string unionOfOther(Call& call, Count userId, Count moment) {
    return hasJoinedBy(call, userId, moment) ? entryOf(userId)["UnionName"].string() : std::string();
}

std::vector<Emperor> emperors(Call& call) {
    std::vector<Emperor> reigning;
    for (const auto& [mark, beginning] : dataModule("server/players").members()) {
        const Json* played = lookUp(call.world.players, mark);
        // A player whose stored state has no `role` yet is shown as the data module has him at the
        // beginning. `record` is a reference, so the address kept below is that of the lasting
        // record and not of a local copy.
        const Json& record = played && (*played).has("role") ? *played : beginning;
        reigning.push_back({meOf(record), &record["tallies"], true, &record});
    }
    for (const Json& speaker : chatSpeakers()) {
        const Json& standing = entryOf(speaker["UserId"].count());
        // A speaker without a positive strength in the standings is left out altogether, so he
        // appears in no list built on this one.
        if (standing["Strength"].count() <= 0) continue;
        const bool isInHisUnion = hasJoinedBy(call, speaker["UserId"].count(), call.world.now());
        const Json& looks = speaker["extra"];
        const std::string head = looks["logo"].string("1001");
        reigning.push_back({{.name = speaker["Nick"].string(),
                             .userId = speaker["UserId"].count(),
                             .areaId = speaker["AreaId"].integer(1),
                             .headMark = head + "_0_0_0_0",
                             .headId = looks["logo"].integer(1001),
                             .vip = looks["vip"].integer(),
                             .power = standing["Strength"].count(),
                             .unionName = isInHisUnion ? standing["UnionName"].string() : std::string(),
                             .unionPost = isInHisUnion ? standing["UnionId"].integer() : 0},
                            &standing["tallies"]});
    }
    // The sort is stable: at equal power players stay ahead of chat speakers, and the order does
    // not change from call to call.
    std::ranges::stable_sort(reigning, std::greater<>(), [](const Emperor& one) { return one.me.power; });
    return reigning;
}

// `strengthUntil` holds pairs of an end and the strength that held before it, and must run from
// the earliest end to the latest, as the first end after the moment wins. With [100, 5] and [200,
// 8], moment 150 gives 8 and moment 200 gives the present power. Those without a record have only
// their present power.
Count strengthAt(const Emperor& one, Count moment) {
    if (one.record)
        for (const Json& kept : (*one.record)["strengthUntil"])
            if (kept[0].count() > moment) return kept[1].count();
    return one.me.power;
}

// The reference leads into the sender's stored state, so a change made through it is kept. The
// keys are user ids as text.
Json& friendships(Call& call) { return call.state("friends"); }

// The result keeps the order by power. A friend whose id is not among the emperors is dropped
// without notice.
std::vector<Emperor> hisFriends(Call& call) {
    std::vector<Emperor> all = emperors(call);
    const Json& friends = friendships(call);
    std::erase_if(all, [&](const Emperor& one) { return !friends.has(std::to_string(one.me.userId)); });
    return all;
}

std::vector<Me> othersOfTheWorld(Call& call) {
    std::vector<Me> others;
    for (const Emperor& one : emperors(call))
        if (!one.record) others.push_back(one.me);
    return others;
}

const Json& castMember(std::string_view name) { return dataModule("server/otherPlayers")["elsewhere"][name]; }

// The views hold no text of their own but point at the module's keys, so they are good only while
// the module stays loaded.
std::vector<std::string_view> castOfAreas(std::span<const int> areaIds) {
    std::vector<std::string_view> names;
    for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members())
        if (std::ranges::find(areaIds, cast["areaId"].integer(1)) != areaIds.end()) names.push_back(name);
    return names;
}

std::vector<int> areasOfTheWorld(Call& call) {
    // The set gives each area once and in ascending order, however many people share it.
    std::set<int> areas;
    for (const Emperor& one : emperors(call)) areas.insert(one.me.areaId);
    for (const auto& [name, cast] : dataModule("server/otherPlayers")["elsewhere"].members())
        areas.insert(cast["areaId"].integer(1));
    return {areas.begin(), areas.end()};
}

// The name is both the key and the name shown. The mark is built in the form that `headIdOf`
// reads, and fields not set here, such as `vip`, keep their defaults.
Me castOne(std::string_view name) {
    const Json& cast = castMember(name);
    return {.name = std::string(name),
            .userId = cast["userId"].count(),
            .areaId = cast["areaId"].integer(1),
            .headMark = text::cat(cast["headId"].integer(1001), "_0_0_0_0"),
            .headId = cast["headId"].integer(1001),
            .power = cast["power"].count(),
            .unionName = cast["unionName"].string()};
}

std::vector<Me> castOfArea(int areaId) {
    std::vector<Me> cast;
    const int areas[] = {areaId};
    for (const std::string_view name : castOfAreas(areas)) cast.push_back(castOne(name));
    return cast;
}

// Null for anyone who is not a player, chat speakers included, so callers must test the result.
const Json* recordOf(Call& call, Count userId) {
    for (const Emperor& one : emperors(call))
        if (one.record && one.me.userId == userId) return one.record;
    return nullptr;
}

// The name alone decides the choice, so the same person shows the same ministers each time. Fewer
// than `count` come back when the table runs out.
std::vector<Count> ministersOf(std::string_view name, std::size_t count) {
    std::vector<Count> ministers;
    for (const auto& [id, minister] : dataModule("settings/minister")["minister"].members())
        ministers.push_back(std::stoll(id));
    // The draw picks by position, so the order must not depend on how the table lists its keys.
    std::ranges::sort(ministers);
    std::uint64_t drawn = 14'695'981'039'346'656'037ULL;
    // Reading the bytes as unsigned keeps names outside ASCII from hashing differently where
    // `char` is signed. The multiplication is meant to wrap.
    for (const unsigned char byte : name) drawn = (drawn ^ byte) * 1'099'511'628'211ULL;
    std::vector<Count> picked;
    while (picked.size() < count && !ministers.empty()) {
        const auto at = ministers.begin() + std::ptrdiff_t(drawn % ministers.size());
        picked.push_back(*at);
        // Erasing rules out picking one twice, and the next remainder is taken over a shorter
        // list. With 7 ministers and a draw of 100 the third goes (100 % 7 = 2); the draw becomes
        // 100 / 7 + 3 = 17, and 17 % 6 = 5 takes the last of the six left.
        ministers.erase(at);
        drawn = drawn / 7 + 3;
    }
    return picked;
}

// A player's name gives his own first ministers, even if they are fewer than `count`; the list is
// not filled up with drawn ones.
std::vector<Count> ministersOf(Call& call, std::string_view name, std::size_t count) {
    for (const Emperor& one : emperors(call)) {
        if (!one.record || one.me.name != name) continue;
        std::vector<Count> own;
        for (const Json& minister : (*one.record)["ministers"].items())
            if (own.size() < count) own.push_back(minister["id"].count());
        return own;
    }
    return ministersOf(name, count);
}

namespace {

/// A well-mixed number of 64 bits from a seed.
std::uint64_t mixed(std::uint64_t seed) {
    // Without this addition a seed of 0 would stay 0, since shifting, xor and multiplying leave 0
    // as it is. Unsigned arithmetic wraps by definition, so overflow is harmless here.
    seed += 0x9e3779b97f4a7c15ULL;
    seed = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9ULL;
    seed = (seed ^ (seed >> 27)) * 0x94d049bb133111ebULL;
    return seed ^ (seed >> 31);
}

/// A share from 0 up to 1 of one draw.
double share(std::uint64_t draw) { return double(draw >> 11) / double(std::uint64_t{1} << 53); }

std::uint64_t seedOf(std::string_view activity) {
    std::uint64_t seed = 0xcbf29ce484222325ULL;
    for (const unsigned char c : activity) seed = (seed ^ c) * 0x100000001b3ULL;
    return seed;
}

/// What one has gained of a measure on the world's clock from `from` to `to`: every day's own draw, a day that the
/// span holds in part by the share of it that the span holds.
Count gainedBetween(Count id, const OthersPlay& play, Count from, Count to) {
    using calendar::day;
    // The days are those of the servers' zone, counted from 2010.
    constexpr Count firstDay = calendar::start2010;
    // The span is not part of the seed, so a day's draw is the same whatever span is asked for,
    // and a later `to` never lowers the gain.
    const std::uint64_t seed = mixed(seedOf(play.activity) ^ mixed(std::uint64_t(id) * 0x2545f4914f6cdd1dULL));
    double gained = 0;
    // Starts at the day that holds `from`, which must not lie before `firstDay`, as the division
    // rounds toward zero.
    for (Count index = (from - firstDay) / day; index * day + firstDay < to; ++index) {
        const Count begins = index * day + firstDay;
        // From 6:00 on one day to 12:00 on the next, the first day is held for 18 hours and counts
        // 0.75, the second for 12 and counts 0.5. An empty span gives 0 or less, which the test
        // below skips.
        const Count held = std::min(to, begins + day) - std::max(from, begins);
        const std::uint64_t drawn = mixed(seed ^ mixed(std::uint64_t(index)));
        // One day in five he gains nothing.
        if (held > 0 && share(drawn) >= 0.2)
            gained += double(play.mostADay) * share(mixed(drawn + 1)) * double(held) / double(day);
    }
    return toCount(gained);
}

/// What one of them has done by now: a round's whole, reached at his own pace.
Count playedBy(Count id, const OthersPlay& play, Count now) {
    // With a daily bound the score is the sum of daily gains; otherwise a whole for the round is
    // drawn first and approached over time.
    if (play.mostADay > 0) {
        // Before the round this is its beginning, so nothing is gained, and after the round the
        // score stands still. `clamp` needs a round that does not end before it begins.
        const Count to = std::clamp(now, play.round.begin, play.round.end);
        const Count step = std::max<Count>(1, play.step);
        // Rounds down to a multiple of the step: 57 with a step of 10 gives 50.
        return gainedBetween(id, play, play.round.begin, to) / step * step;
    }
    std::uint64_t seed = seedOf(play.activity);
    // The round's beginning is part of the seed, so the same person fares differently in the next
    // round.
    seed = mixed(seed ^ mixed(std::uint64_t(play.round.begin)) ^ mixed(std::uint64_t(id) * 0x2545f4914f6cdd1dULL));
    // One in five sits the round out.
    if (share(seed) < 0.2) return 0;
    // The whole lies between 8 and 100 hundredths of `most`. Multiplying two shares makes high
    // scores rare: two shares of 0.5 give 0.08 + 0.92 * 0.25 = 0.31, so 310 of 1000.
    const double whole = play.most * (0.08 + 0.92 * share(mixed(seed + 1)) * share(mixed(seed + 2)));
    // At least 1, so that an empty round does not divide by zero.
    const Count length = std::max<Count>(1, play.round.end - play.round.begin);
    const double passed = std::clamp(double(now - play.round.begin) / double(length), 0.0, 1.0);
    // From 1 up to 2.5. A pace of 2 reaches the whole at half time, and as no pace is below 1,
    // everyone has his whole by the end.
    const double pace = 1.0 + 1.5 * share(mixed(seed + 3));
    const Count step = std::max<Count>(1, play.step);
    return toCount(whole * std::min(1.0, passed * pace) / double(step)) * step;
}

// Those who scored nothing are removed here, so lists of played scores hold positive scores only.
// Equal scores keep their incoming order.
std::vector<Played> byScore(std::vector<Played> played) {
    std::erase_if(played, [](const Played& one) { return one.score <= 0; });
    std::ranges::stable_sort(played, std::greater<>(), &Played::score);
    return played;
}

}

std::vector<Played> othersPlayed(Call& call, const OthersPlay& play) {
    return othersPlayed(call, play, call.world.now());
}

// Scores are those of `moment`, which may be past or future, but names and unions are those of
// now. Players are absent, as their scores are not drawn; a caller who ranks them must add them.
std::vector<Played> othersPlayed(Call& call, const OthersPlay& play, Count moment) {
    std::vector<Played> played;
    for (const Emperor& one : emperors(call))
        if (!one.record) played.push_back({one.me, playedBy(one.me.userId, play, moment)});
    return byScore(std::move(played));
}

std::vector<Played> castPlayed(std::span<const std::string_view> names, const OthersPlay& play, Count now) {
    std::vector<Played> played;
    for (const std::string_view name : names) {
        const Me one = castOne(name);
        played.push_back({one, playedBy(one.userId, play, now)});
    }
    return byScore(std::move(played));
}

// Keeps the people of the world who live in these areas and adds the cast of the same areas.
std::vector<Played> othersOn(Call& call, std::span<const int> areaIds, const OthersPlay& play, Count moment) {
    std::vector<Played> played = othersPlayed(call, play, moment);
    std::erase_if(played,
                  [&](const Played& one) { return std::ranges::find(areaIds, one.who.areaId) == areaIds.end(); });
    std::ranges::move(castPlayed(castOfAreas(areaIds), play, moment), std::back_inserter(played));
    // Each part is sorted by itself, so the joined list needs sorting again; at equal scores the
    // people of the world come before the cast.
    std::ranges::stable_sort(played, std::greater<>(), &Played::score);
    return played;
}

Json playedRows(const std::vector<Played>& played) {
    Json rows = Json::array();
    for (const Played& one : played)
        rows.push({{"name", one.who.name},
                   {"userId", one.who.userId},
                   {"areaId", one.who.areaId},
                   {"headId", one.who.headId},
                   {"headMark", one.who.headMark},
                   {"vip", one.who.vip},
                   {"unionName", one.who.unionName},
                   {"score", one.score}});
    return rows;
}

Count totalOf(const std::vector<Played>& played) {
    Count total = 0;
    for (const Played& one : played) total += one.score;
    return total;
}

// `myRank` counts over all entries, even past `places`, and is 0 when none is the sender's. With
// scores 30, 20 and his 10 and two places, two rows come back and his rank is 3. Equal scores get
// successive ranks in the order they were given.
Ranking ranked(std::vector<Ranked> entries, std::string_view place, Count places) {
    std::ranges::stable_sort(entries, std::greater<>(), &Ranked::score);
    Ranking ranking;
    for (Count rank = 1; Ranked & one : entries) {
        if (one.isMine && ranking.myRank == 0) ranking.myRank = rank;
        if (rank <= places) {
            if (!place.empty()) one.row.set(place, rank);
            ranking.rows.push(std::move(one.row));
        }
        ++rank;
    }
    return ranking;
}

// The rows must already be in order, since they are only numbered from 1 and cut at `places`.
Json numbered(Json rows, std::string_view place, Count places) {
    Json list = Json::array();
    for (Json& row : rows.editItems()) {
        if (Count(list.size()) >= places) break;
        // The size is read before the push, so the first row gets 0 + 1.
        list.push(std::move(row.set(place, Count(list.size()) + 1)));
    }
    return list;
}

const Json& stateOf(const Emperor& one, std::string_view name) {
    // Static because a reference to it is returned and must outlive the call.
    static const Json none;
    return one.record ? (*one.record)[name] : none;
}

// A stored row that bears a player's name gives way to the player himself, who would otherwise be
// listed twice. The pointers lead into `others`, which has to outlive them.
std::vector<const Json*> othersBesidePlayers(Call& call, const Json& others) {
    std::vector<std::string> playing;
    for (const Emperor& one : emperors(call))
        if (one.record) playing.push_back(one.me.name);
    std::vector<const Json*> rows;
    for (const Json& row : others)
        if (std::ranges::find(playing, row["name"].string()) == playing.end()) rows.push_back(&row);
    return rows;
}

// `rowOf` must put a `score` into its row, as the ranking reads it from there; a player whose
// score is not positive is left out.
Ranking rankWorld(Call& call, const Json& others, const Fn<Json(const Emperor&)>& rowOf, Count places) {
    const Count self = me(call).userId;
    std::vector<Ranked> theirs;
    for (const Emperor& one : emperors(call)) {
        if (!one.record) continue;
        Json row = rowOf(one);
        const Count score = row["score"].count();
        if (score > 0) theirs.push_back({std::move(row), score, one.me.userId == self});
    }
    std::vector<Ranked> rows;
    for (const Json* row : othersBesidePlayers(call, others)) rows.push_back({*row, (*row)["score"].count()});
    // The players come after the stored rows, so in the stable sort a stored row wins a tie.
    std::ranges::move(theirs, std::back_inserter(rows));
    Ranking ranking = ranked(std::move(rows), {}, places);
    // `ranked` tells a rank beyond the list as well; here such a rank becomes 0, the same as
    // having none.
    if (ranking.myRank > places) ranking.myRank = 0;
    return ranking;
}

namespace {

// Stored lists hold some numbers as text; the new value keeps the form of the old one, and a
// missing field gets a plain number.
Json typedLike(const Json& stored, Count value) {
    return stored.isString() ? Json(std::to_string(value)) : Json(value);
}

/// One who enters a stored ranking: an emperor, or a union of emperors, in a row of the list's form.
struct Entrant {
    std::string name;
    Count score = 0;
    Json row;
    bool isMine = false;
};

/// The list's model row, made that player's.
Json rowOf(const Json& model, const Me& who) {
    // Only fields that the model has are replaced, so the row keeps the list's form; whatever is
    // not named below stays as the model had it.
    Json row = model.isObject() ? model : Json::object();
    for (const char* field : {"name", "userName", "roleName"})
        if (row.has(field)) row.set(field, who.name);
    // A model without any of the three name fields, such as that of an empty list, still yields a
    // row with a name.
    if (!row.has("name") && !row.has("userName") && !row.has("roleName")) row.set("name", who.name);
    if (row.has("userId")) row.set("userId", typedLike(row["userId"], who.userId));
    if (row.has("roleId")) row.set("roleId", std::to_string(who.userId));
    if (row.has("areaId")) row.set("areaId", who.areaId);
    if (row["area"].isString()) row.set("area", areaName(who.areaId));
    if (row.has("headId")) row.set("headId", who.headId);
    if (row.has("headMark")) row.set("headMark", who.headMark);
    if (row.has("vip")) row.set("vip", who.vip);
    if (row.has("unionName")) row.set("unionName", who.unionName);
    return row;
}

/// Sets a row's score where its form keeps it: in its score field, in the other field that names it twice, and in
/// the details of how it was reached.
void setScore(Json& row, const StoredRanking& shape, Count score) {
    // The shape's own score field is written even if the row lacks it, the other two only where
    // they exist.
    for (const std::string_view field : {shape.score, std::string_view("score"), std::string_view("growth")})
        if (field == shape.score || row.has(field)) row.set(field, typedLike(row[field], score));
    if (row["scoreDetails"].isObject()) {
        Json& details = row.edit("scoreDetails");
        details.set("original", typedLike(details["original"], score));
    }
}

/// The entrants in place of the stored rows, highest first, those who did nothing left out; the block tells the sender
/// his place and `myScore`.
void placeAmong(Json& block, const StoredRanking& shape, std::vector<Entrant> entrants, Count myScore) {
    // Copied before the block is changed, because the old rows give the new list its length and
    // its `isLazy` marks.
    const Json stored = block[shape.list];
    std::vector<Ranked> rows;
    for (Entrant& one : entrants)
        if (one.score > 0) rows.push_back({std::move(one.row), one.score, one.isMine});
    const Ranking ranking = ranked(std::move(rows), shape.place);
    const auto board = [&](const Json& was) {
        Json list = Json::array();
        // The list never grows: with 10 stored rows and 14 entrants 10 are shown, each with the
        // `isLazy` of the old row at its position, while a sender in twelfth place is still told
        // 12.
        for (Count at = 0; at < Count(was.size()) && at < Count(ranking.rows.size()); ++at)
            list.push(Json(ranking.rows[at]).set("isLazy", was[at]["isLazy"]));
        return list;
    };
    block.set(shape.list, board(stored));
    // The lazy list is cut to its own old length, which may differ from that of the main one.
    if (!shape.lazy.empty() && block[shape.lazy].isArray()) block.set(shape.lazy, board(block[shape.lazy]));
    block.set(shape.myRank, ranking.myRank);
    if (!shape.myScore.empty()) block.set(shape.myScore, typedLike(block[shape.myScore], myScore));
}

}

// `played` has to include the sender if he is to have a place; without him both his rank and his
// score are 0.
void placePlayed(Call& call, Json& block, const StoredRanking& shape, const std::vector<Played>& played) {
    const Me self = me(call);
    // The first stored row serves as the pattern for the new ones and is copied before
    // `placeAmong` replaces the list.
    const Json model = block[shape.list][0];
    std::vector<Entrant> entrants;
    Count myScore = 0;
    for (const Played& one : played) {
        Entrant entrant{one.who.name, one.score, rowOf(model, one.who), one.who.userId == self.userId};
        setScore(entrant.row, shape, entrant.score);
        if (entrant.isMine) myScore = entrant.score;
        entrants.push_back(std::move(entrant));
    }
    if (!shape.myName.empty()) block.set(shape.myName, self.name);
    placeAmong(block, shape, std::move(entrants), myScore);
}

// A union's score is the sum of its members in `played`: members with 30 and 20 give 50. A sender
// outside any union gets rank 0 and score 0, since people without a union are skipped.
void placeUnions(Call& call, Json& block, const StoredRanking& shape, std::string_view nameField,
                 const std::vector<Played>& played) {
    const Me self = me(call);
    const Json model = block[shape.list][0];
    std::vector<Entrant> unions;
    for (const Played& one : played) {
        if (one.who.unionName.empty()) continue;
        auto known = std::ranges::find(unions, one.who.unionName, &Entrant::name);
        if (known == unions.end()) {
            Json row = model.isObject() ? model : Json::object();
            // The union takes the area of the first of its members in the list, so the order of
            // `played` matters here.
            if (row.has("areaId")) row.set("areaId", one.who.areaId);
            row.set(nameField, one.who.unionName);
            unions.push_back({one.who.unionName, 0, std::move(row), one.who.unionName == self.unionName});
            // `push_back` may move the elements and leave the old iterator dangling, so it is
            // taken anew.
            known = std::prev(unions.end());
        }
        known->score += one.score;
    }
    Count myScore = 0;
    for (Entrant& one : unions) {
        // The scores are written only now, when the sums are complete.
        setScore(one.row, shape, one.score);
        if (one.isMine) myScore = one.score;
    }
    if (!shape.myName.empty()) block.set(shape.myName, self.unionName);
    placeAmong(block, shape, std::move(unions), myScore);
}

}
