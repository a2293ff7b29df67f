// The ranking races. Their times count from the first login: one is paying out, and one ends within the hour. Each
// runs five days and pays out for a day, and then comes round again.
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr Count minute = 60, hour = 60 * minute, day = 24 * hour;
constexpr int holdHours = 24;
constexpr int unionRace = 5, fameRace = 7, unionPositions = 4;
constexpr int notMet = 0, claimable = 1, claimed = 2;
constexpr int playersRank = 2;

struct Race {
    int kind = 0;
    Count endsAfter = 0;
    int winnersTitle = 0;
};
constexpr Race races[] = {{fameRace, 3 * minute, 10}, {1, -2 * hour, 1}, {unionRace, 2 * day, 5}, {3, 4 * day, 3}};
constexpr std::pair<int, int> brackets[] = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 50}};

constexpr Count raceDays = 5;

/// The end of the race's round that runs or pays out now. A race ends on the hour, as its date text says.
Count endOf(Call& call, const Race& race) {
    const Count firstEnd =
        calendar::nextWholeHour(call.shared("firstRaceLogin", call.world.now()).count() + race.endsAfter);
    const Count firstBegin = firstEnd - raceDays * day;
    return roundHolding(firstBegin, call.world.now(), raceDays * day + holdHours * hour) + raceDays * day;
}

/// A claim counts for one round of one race.
std::string claimKey(Call& call, const Race& race) { return text::cat(race.kind, "@", endOf(call, race)); }

Json prizes(int firstRank) {
    const Count share = std::max(1, 6 - firstRank);
    return {gold(200 * share), item(324, share), item(82, share), item(2, 2 * share)};
}

Json bracketAward(const Race& race, int firstRank) {
    if (race.kind != unionRace) {
        Json awards = prizes(firstRank);
        if (firstRank == 1) awards.push(title(race.winnersTitle));
        return awards;
    }
    Json byPosition;
    for (int position = 1; position <= unionPositions; ++position)
        byPosition.push({position, prizes(firstRank + position - 1)});
    return byPosition;
}

void addRaces(Call& call, Json& body) {
    for (const Race& race : races) {
        Json awardT;
        for (const auto& [first, last] : brackets) {
            awardT.push({{"firstRank", first}, {"lastRank", last}, {"award", bracketAward(race, first)}});
        }
        body.edit("FameCfg").push({{"id", race.kind},
                                   {"startTime", endOf(call, race) - raceDays * day},
                                   {"endTime", endOf(call, race)},
                                   {"holdTime", holdHours},
                                   {"awardT", awardT},
                                   {"gameTip", "按活动期间的涨幅排名，奖励在结束后保留一日"}});
    }
}

int statusOf(Call& call, int kind) {
    const Race* race = findBy(races, &Race::kind, kind);
    if (!race || call.world.now() < endOf(call, *race)) return notMet;
    return call.state("claimedRaces").has(claimKey(call, *race)) ? claimed : claimable;
}

struct Payment {
    int result = notMet;
    Json title{};
    Json awards{};
};

Payment claim(Call& call, int kind) {
    const int status = statusOf(call, kind);
    if (status != claimable) return {status};
    call.state("claimedRaces").set(claimKey(call, *findBy(races, &Race::kind, kind)), true);
    return {status, "恭喜圣上荣获第二名", grant(call, prizes(playersRank))};
}

Count growthAt(int rank) { return 960'000 / (rank + 1); }

/// Pairs of name and growth: the world's other emperors, strongest first, or the unions, with the player's own second.
Json standings(Call& call, int kind) {
    constexpr std::size_t othersShown = 7;
    std::vector<std::string> names;
    const Count self = me(call).userId;
    for (const Emperor& other : emperors(call)) {
        if (other.me.userId != self && names.size() < othersShown) names.push_back(other.me.name);
    }
    if (kind == unionRace) names = {"九五至尊", "凌烟阁", "锦绣山河", "问鼎中原"};
    const Json& role = call.player()["role"];
    names.insert(names.begin() + playersRank - 1,
                 (kind == unionRace ? role["myUnionInfo"]["unionName"] : role["name"]).string());
    Json rows;
    for (int rank = 0; const std::string& name : names) rows.push(Json::array({name, growthAt(++rank)}));
    return rows;
}

const Feature numericCommands([] {
    extend("Old.Enter", addRaces);
    on("4803", [](Call& call) {
        Json pairs;
        for (const Race& race : races) {
            if (race.kind != fameRace) pairs.push({race.kind, statusOf(call, race.kind)});
        }
        return okLegacy({{"RankGrowth", {1, pairs, 1}}});
    });
    for (const auto cmd : {"4801", "4802"}) {
        on(cmd, [](Call& call) {
            const Payment paid = claim(call, call["RankType"].integer());
            return okLegacy({{"ResultType", paid.result}, {"MyReward", Json::array({paid.title, paid.awards})}});
        });
    }
    on("4800", [](Call& call) {
        return okLegacy({{"MyRank", playersRank},
                         {"MyGrowth", growthAt(playersRank)},
                         {"RankList", standings(call, call["RankType"].integer())}});
    });
});

const Feature rallyCommands([] {
    on("Rally.FindStates", [](Call& call) {
        return ok(Json::array({{{"id", fameRace}, {"state", statusOf(call, fameRace)}}}));
    });
    on("Rally.ReciveRewards", [](Call& call) {
        const Payment paid = claim(call, call["rankType"].integer());
        return ok({{"resultType", paid.result}, {"myReward", {{"title", paid.title}, {"awardT", paid.awards}}}});
    });
    on("Rally.Ranking", [](Call& call) {
        Json rows;
        for (const Json& row : standings(call, fameRace)) rows.push({{"name", row[0]}, {"score", row[1]}});
        return ok({{"myRank", playersRank}, {"myGrowth", growthAt(playersRank)}, {"thisRanks", rows}});
    });
});

}

std::optional<Period> racePeriod(Call& call, int kind) {
    const Race* race = findBy(races, &Race::kind, kind);
    if (!race) return std::nullopt;
    const Count end = endOf(call, *race);
    return Period{end - raceDays * day, end};
}

}
