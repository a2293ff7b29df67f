// The rankings whose screens keep the form of their stored replies: each places every emperor of the world by his own
// record's score, the same whoever asks, and tells the sender his own place and score. A race ranks by what each
// gained in it, and its hub and its rewards tell him the place and the gain that its ranking gives him.
#include "server/features/storedRankings.hpp"

#include <map>

#include "server/features/wholeRun.hpp"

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

// ---- The wheel of fortune: a ranking of luck for each of its three days

void placeDays(Call& call, Json& body) {
    for (Count day = 0; Json & ranking : body.edit("daysList").editItems()) {
        placeEmperors(call, ranking, {.score = "luckyValue", .myScore = "myLuckyValue"},
                      [day](const Emperor& one) { return tally(one, "fortuneLuck")[day].count(); });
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

Period weekOf(Call& call) { return calendar::roundOf(calendar::ordinaryWeek, call.world.now()); }

constexpr StoredRanking raceRows{.myScore = "myGrowth", .place = "rank", .lazy = "rankLazy"};
constexpr StoredRanking unionRaceRows{.score = "growth", .myScore = "myGrowth", .place = "rank", .lazy = "rankLazy"};
constexpr StoredRanking unionRaceUnions{
    .score = "growth", .myScore = "unionGrowth", .myRank = "unionRank", .place = "rank", .myName = "myUnion"};

const Feature storedRankings([] {
    answerRanking("Fortune.GetRank", placeDays);
    answerRanking("Fortune.GetOutcome", placeDays);

    answerRanking("CrossAnabasis.GetRank", [](Call& call, Json& body) {
        placeEmperors(call, body.edit("personalRank"), {.lazy = "rankLazy"}, tallied("crossAnabasisScore"));
        placeUnions(call, body.edit("unionRank"), {}, "name", tallied("crossAnabasisScore"));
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
        placeEmperors(call, body.edit("stronghold"), reports, tallied("bandits", "strongholds"));
        placeEmperors(call, body.edit("boss"), reports, tallied("bandits", "bossDamage"));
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
            placeEmperors(call, body.edit("personalRank"), unionRaceRows, tallied("sprintGains", "unionRace"));
            placeUnions(call, body.edit("unionRank"), unionRaceUnions, "unionName",
                        tallied("sprintGains", "unionRace"));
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
    answerRanking("sprint.EnterBeautyAllRank", [](Call& call, Json& body) {
        placeEmperors(call, body, raceRows, tallied("sprintGains", "allBeauties"));
    });

    answerRanking("jiaochang.personRank", [](Call& call, Json& body) {
        placeEmperors(call, body, {.place = "index"}, tallied("drillScore"));
        body.set("myArea", me(call).areaId);
    });

    answerRanking("PlatLuBan.EnterRank", [](Call& call, Json& body) {
        placeEmperors(call, body, {.place = "rankIndex"}, tallied("luBanScore"));
    });
    answer("PlatLuBan.GetRankReward", [](Call& call, Json& body) {
        const Json ranks = ranking(call, "PlatLuBan.EnterRank");
        body.set("myRank", ranks["myRank"]).set("myScore", ranks["myScore"]);
    });

    answerRanking("LotusLampGift.Rank", [](Call& call, Json& body) {
        placeEmperors(call, body, {.list = "rank", .place = "rank"}, tallied("lotusLamps"));
    });
    answer("LotusLampGift.Award", [](Call& call, Json& body) {
        body.edit("rankReward").set("myRank", ranking(call, "LotusLampGift.Rank")["myRank"]);
    });

    // The families stand by their strength; no emperor of this world leads or has joined one.
    answerRanking("Family.EnterRank", [](Call& call, Json& body) {
        placeEmperors(call, body, {.list = "rank", .score = "strength", .myScore = {}},
                      [](const Emperor&) { return Count(0); });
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
    std::vector<Played> racers;
    const OthersPlay play = othersRacing(race, span);
    for (const Played& one : othersPlayed(call, play, moment))
        if (one.who.areaId == areaId) racers.push_back(one);
    const int areas[] = {areaId};
    std::ranges::move(castPlayed(castOfAreas(areas), play, moment), std::back_inserter(racers));
    // An emperor who plays here gains strength as his city shows it; of intimacy, what his record tallies he gained
    // before the world began, in the span in which it began, and nothing in a later one.
    const bool holdsTheWorldsBeginning = span.begin <= call.world.began && call.world.began < span.end;
    const auto gainOf = [&](const Emperor& one) {
        if (emperorsGain) return emperorsGain(one);
        if (race == storedRankings::personalRace) return rankRaces::strengthGainedThisWeek(call, one);
        return holdsTheWorldsBeginning ? tally(one, "sprintGains")[race].count() : Count{0};
    };
    for (const Emperor& one : emperors(call))
        if (one.record && one.me.areaId == areaId) racers.push_back({one.me, gainOf(one)});
    std::erase_if(racers, [](const Played& one) { return one.score <= 0; });
    std::ranges::stable_sort(racers, std::greater<>(), &Played::score);
    return racers;
}

}
}
