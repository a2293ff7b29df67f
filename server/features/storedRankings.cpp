// The rankings whose screens keep the form of their stored replies: each places every emperor of the world by his own
// record's score, the same whoever asks, and tells the sender his own place and score. A race ranks by what each
// gained in it.
#include "engine/core/storedReplies.hpp"
#include "server/me.hpp"

namespace server {
namespace {

Json stored(Call& call, std::string_view cmd) {
    return storedReplies::dated(storedReplies::find(cmd)->envelope, call.world.now());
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

/// The command answers its stored reply with its rankings placed by `place`.
void answer(std::string_view cmd, Fn<void(Call&, Json& body)> place, bool isUnions = false) {
    Handler handler = [cmd = std::string(cmd), place = std::move(place)](Call& call) {
        Json envelope = stored(call, cmd);
        place(call, envelope.edit("Body"));
        return envelope;
    };
    on(cmd, isUnions ? unionOnly(std::move(handler)) : std::move(handler));
}

// ---- The wheel of fortune: a ranking of luck for each of its three days

void placeDays(Call& call, Json& body) {
    for (Count day = 0; Json & ranking : body.edit("daysList").editItems()) {
        placeEmperors(call, ranking, {.score = "luckyValue", .myScore = "myLuckyValue"},
                      [day](const Emperor& one) { return tally(one, "fortuneLuck")[day].count(); });
        ++day;
    }
}

// ---- The master builder's ranking of the platform's stages

constexpr StoredRanking builders{.place = "rankIndex"};

Json builderRanking(Call& call) {
    Json body = stored(call, "PlatLuBan.EnterRank")["Body"];
    placeEmperors(call, body, builders, tallied("luBanScore"));
    return body;
}

// ---- The lotus lamps: who lit the most

constexpr StoredRanking lampLighters{.list = "rank", .place = "rank"};

Json lampRanking(Call& call) {
    Json body = stored(call, "LotusLampGift.Rank")["Body"];
    placeEmperors(call, body, lampLighters, tallied("lotusLamps"));
    return body;
}

const Feature storedRankings([] {
    answer("Fortune.GetRank", placeDays);
    answer("Fortune.GetOutcome", placeDays);

    answer("CrossAnabasis.GetRank", [](Call& call, Json& body) {
        placeEmperors(call, body.edit("personalRank"), {.lazy = "rankLazy"}, tallied("crossAnabasisScore"));
        placeUnions(call, body.edit("unionRank"), {}, "name", tallied("crossAnabasisScore"));
    });

    answer("Bandit.GetStageReport", [](Call& call, Json& body) {
        constexpr StoredRanking reports{.score = "value", .myScore = "value", .place = "rank", .myName = "myName"};
        placeEmperors(call, body.edit("stronghold"), reports, tallied("bandits", "strongholds"));
        placeEmperors(call, body.edit("boss"), reports, tallied("bandits", "bossDamage"));
    });

    answer("sprint.EnterRank", [](Call& call, Json& body) {
        placeEmperors(call, body, {.myScore = "myGrowth", .place = "rank", .lazy = "rankLazy"},
                      tallied("sprintGains", "personal"));
    });
    answer(
        "sprint.EnterCrossUnionRank",
        [](Call& call, Json& body) {
            placeEmperors(call, body.edit("personalRank"),
                          {.score = "growth", .myScore = "myGrowth", .place = "rank", .lazy = "rankLazy"},
                          tallied("sprintGains", "unionRace"));
            placeUnions(call, body.edit("unionRank"),
                        {.score = "growth",
                         .myScore = "unionGrowth",
                         .myRank = "unionRank",
                         .place = "rank",
                         .myName = "myUnion"},
                        "unionName", tallied("sprintGains", "unionRace"));
        },
        true);
    answer("sprint.EnterBeautyRank", [](Call& call, Json& body) {
        placeEmperors(call, body, {.myScore = "myGrowth", .place = "rank", .lazy = "rankLazy"},
                      tallied("sprintGains", "beauty"));
    });
    answer("sprint.EnterBeautyAllRank", [](Call& call, Json& body) {
        placeEmperors(call, body, {.myScore = "myGrowth", .place = "rank", .lazy = "rankLazy"},
                      tallied("sprintGains", "allBeauties"));
    });

    answer("jiaochang.personRank", [](Call& call, Json& body) {
        placeEmperors(call, body, {.place = "index"}, tallied("drillScore"));
        body.set("myArea", me(call).areaId);
    });

    answer("PlatLuBan.EnterRank",
           [](Call& call, Json& body) { placeEmperors(call, body, builders, tallied("luBanScore")); });
    answer("PlatLuBan.GetRankReward", [](Call& call, Json& body) {
        const Json ranking = builderRanking(call);
        body.set("myRank", ranking["myRank"]).set("myScore", ranking["myScore"]);
    });

    answer("LotusLampGift.Rank",
           [](Call& call, Json& body) { placeEmperors(call, body, lampLighters, tallied("lotusLamps")); });
    answer("LotusLampGift.Award",
           [](Call& call, Json& body) { body.edit("rankReward").set("myRank", lampRanking(call)["myRank"]); });

    // The families stand by their strength; no emperor of this world leads or has joined one.
    answer("Family.EnterRank", [](Call& call, Json& body) {
        placeEmperors(call, body, {.list = "rank", .score = "strength", .myScore = {}},
                      [](const Emperor&) { return Count(0); });
    });
});

}
}
