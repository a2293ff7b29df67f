// The rankings whose screens keep the form of their stored replies: each places every emperor of the world by his own
// record's score, the same whoever asks, and tells the sender his own place and score. A race ranks by what each
// gained in it, and its hub and its rewards tell him the place and the gain that its ranking gives him.
#include "server/features/storedRankings.hpp"

#include <map>

#include "server/features/wholeRun.hpp"

#include "engine/core/text.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"

namespace server {
namespace {

using Placement = Fn<void(Call&, Json& body)>;

Json stored(Call& call, std::string_view cmd) { return *storedReply(call, cmd); }

/// How each ranking command places the world in its stored reply.
std::map<std::string, Placement, std::less<>>& placements() {
    static std::map<std::string, Placement, std::less<>> all;
    return all;
}

/// The `Body` of a ranking command's reply, as it answers the sender now.
Json ranking(Call& call, std::string_view cmd) {
    Json body = stored(call, cmd)["Body"];
    placements().find(cmd)->second(call, body);
    return body;
}

const Json& tally(const Emperor& one, std::string_view name) {
    static const Json none;
    return one.tallies ? (*one.tallies)[name] : none;
}

/// What an emperor has scored in one of the feature's measures, as his record tallies it.
Fn<Count(const Emperor&)> tallied(std::string_view feature, std::string_view measure = {}) {
    return [feature = std::string(feature), measure = std::string(measure)](const Emperor& one) {
        const Json& kept = tally(one, feature);
        return measure.empty() ? kept.count() : kept[measure].count();
    };
}

/// The command answers its stored reply as `place` changes it. A union's command is refused to one in no union.
void answer(std::string_view cmd, Placement place, bool isUnions = false) {
    Handler handler = [cmd = std::string(cmd), place](Call& call) {
        Json envelope = stored(call, cmd);
        place(call, envelope.edit("Body"));
        return envelope;
    };
    on(cmd, isUnions ? unionOnly(std::move(handler)) : std::move(handler));
}

/// A ranking command: its reply, and what the others read of it.
void answerRanking(std::string_view cmd, Placement place, bool isUnions = false) {
    placements().emplace(cmd, place);
    answer(cmd, std::move(place), isUnions);
}

/// Who stands on a ranking of the world, the same whoever asks: the others of the world and the cast who play on those
/// areas, each by what `play` gives him by `moment`, and every emperor of them who plays here by `emperorsScore`;
/// highest first, none who has done nothing.
std::vector<Played> standingOn(Call& call, std::span<const int> areas, const OthersPlay& play, Count moment,
                               const Fn<Count(const Emperor&)>& emperorsScore) {
    const auto onThem = [&](int area) { return std::ranges::find(areas, area) != areas.end(); };
    std::vector<Played> standing = othersOn(call, areas, play, moment);
    for (const Emperor& one : emperors(call))
        if (one.record && onThem(one.me.areaId)) standing.push_back({one.me, emperorsScore(one)});
    std::erase_if(standing, [](const Played& one) { return one.score <= 0; });
    std::ranges::stable_sort(standing, std::greater<>(), &Played::score);
    return standing;
}

/// The same on his own server.
std::vector<Played> standingOnHisServer(Call& call, const OthersPlay& play,
                                        const Fn<Count(const Emperor&)>& emperorsScore) {
    const int areas[] = {me(call).areaId};
    return standingOn(call, areas, play, call.world.now(), emperorsScore);
}

/// The same across every server of the world.
std::vector<Played> standingAcross(Call& call, const OthersPlay& play, const Fn<Count(const Emperor&)>& emperorsScore) {
    return standingOn(call, areasOfTheWorld(call), play, call.world.now(), emperorsScore);
}

Period weekOf(Call& call) { return calendar::roundOf(calendar::ordinaryWeek, call.world.now()); }

/// What an emperor's record tallies he did before the world began counts in the round that held its beginning; of a
/// later round, nothing of it.
Fn<Count(const Emperor&)> talliedInFirstRound(Call& call, const Period& round, Fn<Count(const Emperor&)> tallied) {
    const bool holdsTheWorldsBeginning = round.begin <= call.world.began && call.world.began < round.end;
    return [holdsTheWorldsBeginning, tallied = std::move(tallied)](const Emperor& one) {
        return holdsTheWorldsBeginning ? tallied(one) : Count{0};
    };
}

// ---- The wheel of fortune: a ranking of luck for each of its three days

void placeDays(Call& call, Json& body) {
    for (Count day = 0; Json & ranking : body.edit("daysList").editItems()) {
        const std::string activity = text::cat("fortune.day", day);
        const OthersPlay play{.activity = activity, .round = weekOf(call), .most = 12'000};
        placePlayed(call, ranking, {.score = "luckyValue", .myScore = "myLuckyValue"},
                    standingOnHisServer(call, play,
                                        [day](const Emperor& one) { return tally(one, "fortuneLuck")[day].count(); }));
        ++day;
    }
}

// ---- The rank races of territory, of the unions and of the beauties

/// How the others run a race over that span: intimacy and strength are gained on the world's clock, so that every race
/// of them, the week's or a shorter one within it, counts one gain of each person.
OthersPlay othersRacing(std::string_view race, const Period& span) {
    if (race == storedRankings::beautyRace) return {.activity = "intimacy", .round = span, .mostADay = 250};
    return {.activity = "strength", .round = span, .step = 100, .mostADay = 20'000};
}

constexpr StoredRanking raceRows{.myScore = "myGrowth", .place = "rank", .lazy = "rankLazy"};
constexpr StoredRanking unionRaceRows{.score = "growth", .myScore = "myGrowth", .place = "rank", .lazy = "rankLazy"};
constexpr StoredRanking unionRaceUnions{
    .score = "growth", .myScore = "unionGrowth", .myRank = "unionRank", .place = "rank", .myName = "myUnion"};

/// The cross-server union race of its round: every person by the strength he gained in it, and every union by what
/// its members gained.
std::vector<Played> unionRacers(Call& call) {
    const Period round = calendar::roundOf(calendar::unionRace, call.world.now());
    return standingAcross(call, othersRacing(storedRankings::personalRace, round),
                          talliedInFirstRound(call, round, tallied("sprintGains", "unionRace")));
}

const Feature storedRankings([] {
    answerRanking("Fortune.GetRank", placeDays);
    answerRanking("Fortune.GetOutcome", placeDays);

    answerRanking("CrossAnabasis.GetRank", [](Call& call, Json& body) {
        const Period round = calendar::roundOf(calendar::expedition, call.world.now());
        const std::vector<Played> standing =
            standingAcross(call, {.activity = "crossAnabasis", .round = round, .most = 9'000, .step = 10},
                           talliedInFirstRound(call, round, tallied("crossAnabasisScore")));
        placePlayed(call, body.edit("personalRank"), {.lazy = "rankLazy"}, standing);
        placeUnions(call, body.edit("unionRank"), {}, "name", standing);
    });
    answer("CrossAnabasis.RankReward", [](Call& call, Json& body) {
        const Json ranks = ranking(call, "CrossAnabasis.GetRank");
        body.set("myRank", ranks["personalRank"]["myRank"])
            .set("myScore", ranks["personalRank"]["myScore"])
            .set("myUnionName", me(call).unionName)
            .set("myUnionRank", ranks["unionRank"]["myRank"]);
    });

    answerRanking("Bandit.GetStageReport", [](Call& call, Json& body) {
        constexpr StoredRanking reports{.score = "value", .myScore = "value", .place = "rank", .myName = "myName"};
        const Period week = weekOf(call);
        placePlayed(call, body.edit("stronghold"), reports,
                    standingOnHisServer(call, {.activity = "bandit.strongholds", .round = week, .most = 12},
                                        talliedInFirstRound(call, week, tallied("bandits", "strongholds"))));
        placePlayed(
            call, body.edit("boss"), reports,
            standingOnHisServer(call, {.activity = "bandit.boss", .round = week, .most = 30'000'000, .step = 1'000},
                                talliedInFirstRound(call, week, tallied("bandits", "bossDamage"))));
    });

    // His server's race: its players as the world has them, in the rows of the stored form.
    answerRanking("sprint.EnterRank", [](Call& call, Json& body) {
        placePlayed(call, body, raceRows,
                    storedRankings::racersOn(call, storedRankings::personalRace, me(call).areaId, call.world.now()));
    });
    answer("sprint.EnterReward", [](Call& call, Json& body) {
        const Json ranks = ranking(call, "sprint.EnterRank");
        body.edit("person").set("rank", ranks["myRank"]).set("growth", ranks["myGrowth"].count());
    });
    answerRanking(
        "sprint.EnterCrossUnionRank",
        [](Call& call, Json& body) {
            const std::vector<Played> racers = unionRacers(call);
            placePlayed(call, body.edit("personalRank"), unionRaceRows, racers);
            placeUnions(call, body.edit("unionRank"), unionRaceUnions, "unionName", racers);
        },
        true);
    // The race's hub shows its ranking of persons and its three best unions.
    answer(
        "sprint.EnterCrossUnion",
        [](Call& call, Json& body) {
            const Json ranks = ranking(call, "sprint.EnterCrossUnionRank");
            const Json& persons = ranks["personalRank"];
            body.edit("myData").set("rank", persons["myRank"]).set("growth", persons["myGrowth"]);
            body.set("rankList", persons["rankList"]).set("rankLazy", persons["rankLazy"]);
            Json best = Json::array();
            for (const Json& row : ranks["unionRank"]["rankList"])
                if (best.size() < body["top3UnionArr"].size()) best.push(row);
            body.set("top3UnionArr", best);
        },
        true);
    answer(
        "sprint.EnterCrossUnionReward",
        [](Call& call, Json& body) {
            const Json ranks = ranking(call, "sprint.EnterCrossUnionRank");
            body.edit("person")
                .set("rank", ranks["personalRank"]["myRank"])
                .set("growth", ranks["personalRank"]["myGrowth"]);
            const Json& unions = ranks["unionRank"];
            body.edit("union")
                .set("rank", unions["unionRank"])
                .set("name", unions["myUnion"])
                .set("growth", unions["unionGrowth"]);
        },
        true);
    answerRanking("sprint.EnterBeautyRank", [](Call& call, Json& body) {
        placePlayed(call, body, raceRows,
                    storedRankings::racersOn(call, storedRankings::beautyRace, me(call).areaId, call.world.now()));
    });
    // The beauties of every server.
    answerRanking("sprint.EnterBeautyAllRank", [](Call& call, Json& body) {
        const Period week = weekOf(call);
        placePlayed(call, body, raceRows,
                    standingAcross(call, othersRacing(storedRankings::beautyRace, week),
                                   talliedInFirstRound(call, week, tallied("sprintGains", "allBeauties"))));
    });

    answerRanking("jiaochang.personRank", [](Call& call, Json& body) {
        const Period round = calendar::roundOf(calendar::drillGround, call.world.now());
        placePlayed(call, body, {.place = "index"},
                    standingAcross(call, {.activity = "jiaochang.person", .round = round, .most = 300},
                                   talliedInFirstRound(call, round, tallied("drillScore"))));
        body.set("myArea", me(call).areaId);
    });

    answerRanking("PlatLuBan.EnterRank", [](Call& call, Json& body) {
        const Period week = weekOf(call);
        placePlayed(call, body, {.place = "rankIndex"},
                    standingAcross(call, {.activity = "luBan", .round = week, .most = 8'000, .step = 100},
                                   talliedInFirstRound(call, week, tallied("luBanScore"))));
    });
    answer("PlatLuBan.GetRankReward", [](Call& call, Json& body) {
        const Json ranks = ranking(call, "PlatLuBan.EnterRank");
        body.set("myRank", ranks["myRank"]).set("myScore", ranks["myScore"]);
    });

    answerRanking("LotusLampGift.Rank", [](Call& call, Json& body) {
        const Period week = weekOf(call);
        placePlayed(call, body, {.list = "rank", .place = "rank"},
                    standingAcross(call, {.activity = "lotusLamps", .round = week, .most = 1'500},
                                   talliedInFirstRound(call, week, tallied("lotusLamps"))));
    });
    answer("LotusLampGift.Award", [](Call& call, Json& body) {
        body.edit("rankReward").set("myRank", ranking(call, "LotusLampGift.Rank")["myRank"]);
    });

    // The families stand by their strength; no emperor of this world leads or has joined one, and each is led by one
    // of the others of his server.
    answerRanking("Family.EnterRank", [](Call& call, Json& body) {
        std::vector<Me> leaders;
        for (const Me& one : othersOfTheWorld(call))
            if (one.areaId == me(call).areaId) leaders.push_back(one);
        for (std::size_t at = 0; Json & family : body.edit("rank").editItems()) {
            if (leaders.empty()) break;
            family.set("owner", leaders[at++ % leaders.size()].name).set("area", me(call).areaId);
        }
        body.set("myRank", 0);
    });
});

}

namespace storedRankings {

Count placeOf(Call& call, std::string_view rankingCmd) { return ranking(call, rankingCmd)["myRank"].count(); }

std::vector<Played> castRacing(Call& call, std::string_view race, std::span<const std::string_view> names,
                               Count moment) {
    // The avatars that come from other servers run the week at their own pace, so that one may be held off before
    // it ends; no screen ranks their servers beside them.
    if (race == storedRankings::beautyRace)
        return castPlayed(names, {.activity = "sprint.beauty", .round = weekOf(call), .most = 3'000}, moment);
    return castPlayed(names, othersRacing(race, weekOf(call)), moment);
}

std::vector<Played> racersOn(Call& call, std::string_view race, int areaId, Count moment) {
    return racersOver(call, race, areaId, weekOf(call), moment);
}

std::vector<Played> racersOver(Call& call, std::string_view race, int areaId, const Period& span, Count moment,
                               const Fn<Count(const Emperor&)>& emperorsGain) {
    // An emperor who plays here gains strength as his city shows it; of intimacy, what his record tallies he gained
    // before the world began, in the span in which it began, and nothing in a later one.
    const Fn<Count(const Emperor&)> inTheFirstSpan = talliedInFirstRound(
        call, span, [race = std::string(race)](const Emperor& one) { return tally(one, "sprintGains")[race].count(); });
    const auto gainOf = [&](const Emperor& one) {
        if (emperorsGain) return emperorsGain(one);
        if (race == storedRankings::personalRace) return rankRaces::strengthGainedThisWeek(call, one);
        return inTheFirstSpan(one);
    };
    const int areas[] = {areaId};
    return standingOn(call, areas, othersRacing(race, span), moment, gainOf);
}

}
}
