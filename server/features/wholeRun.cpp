// The ranking races, on the rounds that the world's calendar gives them: each runs five days and pays out for a day,
// and then comes round again.
#include <limits>

#include "engine/core/dataModules.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "server/features/wholeRun.hpp"

#include "server/claims.hpp"
#include "server/features/storedRankings.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

using calendar::hour;
constexpr int strengthRace = 1, intimacyRace = 3, unionRace = 5, fameRace = 7, unionPositions = 4;
constexpr int notMet = 0, claimable = 1, claimed = 2;

struct Race {
    int kind = 0;
    calendar::Timed timed;
    int winnersTitle = 0;
};
constexpr Race races[] = {{fameRace, calendar::fameRace, 10},
                          {strengthRace, calendar::strengthRace, 1},
                          {unionRace, calendar::unionRace, 5},
                          {intimacyRace, calendar::intimacyRace, 3}};
constexpr std::pair<int, int> brackets[] = {{1, 1}, {2, 2}, {3, 3}, {4, 10}, {11, 50}};

/// The days of play of the race's round that runs or pays out now.
Period roundOf(Call& call, const Race& race) { return calendar::roundOf(race.timed, call.world.now()); }
Count endOf(Call& call, const Race& race) { return roundOf(call, race).end; }

/// A race's reward is claimed once a round of that race.
std::string claimName(const Race& race) { return text::cat("rankingRace", race.kind); }
Count roundOfClaim(Call& call, const Race& race) { return roundOf(call, race).begin; }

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
                                   {"startTime", roundOf(call, race).begin},
                                   {"endTime", endOf(call, race)},
                                   {"holdTime", race.timed.claims / hour},
                                   {"awardT", awardT},
                                   {"gameTip", "按活动期间的涨幅排名，奖励在结束后保留一日"}});
    }
}

Ranking standings(Call& call, int kind);

/// The band of the race's rewards that holds the sender's place in its standings, or none.
const std::pair<int, int>* myBracket(Call& call, int kind) {
    const Count rank = standings(call, kind).myRank;
    const auto bracket =
        std::ranges::find_if(brackets, [rank](const auto& one) { return rank >= one.first && rank <= one.second; });
    return bracket == std::end(brackets) ? nullptr : &*bracket;
}

/// A round's reward waits once it has ended, and only for one whom it ranked.
/// The race that a command names by its whole number, or 0, which is none of them.
int askedRace(const Call& call, std::string_view key) {
    return static_cast<int>(wholeWithin(call[key], 1, std::numeric_limits<int>::max()).value_or(0));
}

int statusOf(Call& call, int kind) {
    const Race* race = findBy(races, &Race::kind, kind);
    if (!race || call.world.now() < endOf(call, *race)) return notMet;
    if (claims::isTaken(call, claimName(*race), roundOfClaim(call, *race), "rank")) return claimed;
    return myBracket(call, kind) ? claimable : notMet;
}

struct Payment {
    int result = notMet;
    Json title{};
    Json awards{};
};

/// The strength with which that emperor's record began, before anything of this run raised it.
Count beginningPower(const Emperor& one) {
    for (const auto& [mark, beginning] : dataModule("server/players").members())
        if (meOf(beginning).userId == one.me.userId) return meOf(beginning).power;
    return one.me.power;
}

/// The moment that the record of one who plays here began: when his role was made, or, while he has not logged in,
/// when his login would make it.
Count beganAt(Call& call, const Emperor& one) {
    const Json& role = (*one.record)["role"];
    if (role.has("roleCreateTime")) return role["roleCreateTime"].count() + calendar::start2010;
    return call.world.now() - (*one.record)["daysPlayed"].count() * calendar::day;
}

/// A round of the strength's races: the strength race's, or the week of the personal race, with what his record
/// keeps of his strength when it began and what it tallies of his gain in the world's first one.
struct StrengthRound {
    calendar::Timed timed;
    std::string_view kept;
    Fn<const Json&(const Json& tallies)> tallied;
};

/// That emperor's strength when the round began: as his record kept it before his strength first changed in the
/// round; while it has not changed, what it is.
Count strengthAtStart(Call& call, const StrengthRound& round, const Emperor& one) {
    const Period span = calendar::roundOf(round.timed, call.world.now());
    const Json& kept = (*one.record)[round.kept];
    return kept["round"].count() == span.begin ? kept["power"].count() : one.me.power;
}

/// What an emperor who has a record here gained of strength in the round that runs or pays out now. In the world's
/// first round his record tallies what he had gained when it began, to which is added what his strength has risen
/// since, so that a newcomer gains only what his strength has risen since he came; every later round starts him afresh
/// and counts the rise of his strength in it. One takes part only in a round that was still running when he came.
Count strengthGainedIn(Call& call, const StrengthRound& round, const Emperor& one) {
    const Period span = calendar::roundOf(round.timed, call.world.now());
    if (beganAt(call, one) >= span.end) return 0;
    if (calendar::roundOf(round.timed, call.world.began).end != span.end)
        return one.me.power - strengthAtStart(call, round, one);
    return round.tallied(*one.tallies).count() + one.me.power - beginningPower(one);
}

const StrengthRound strengthRaceRound{calendar::strengthRace, "strengthOfRound",
                                      [](const Json& tallies) -> const Json& { return tallies["raceGains"]["1"]; }};
const StrengthRound personalRaceWeek{calendar::ordinaryWeek, "strengthOfWeek", [](const Json& tallies) -> const Json& {
                                         return tallies["sprintGains"][storedRankings::personalRace];
                                     }};

/// What an emperor gained in the race of that kind: the strength race counts what his strength gained; the others, in
/// the world's first round, what his record tallies of it, and nothing in a later one. Another's entry gives a share
/// of his strength for each measure.
Count gainOf(Call& call, const Emperor& one, int kind) {
    if (one.playsHere && kind == strengthRace) return strengthGainedIn(call, strengthRaceRound, one);
    const Race* race = findBy(races, &Race::kind, kind);
    if (one.playsHere && race && beganAt(call, one) >= endOf(call, *race)) return 0;
    if (one.playsHere && race && calendar::roundOf(race->timed, call.world.began).end != endOf(call, *race)) return 0;
    const Json& tallied = (*one.tallies)["raceGains"][std::to_string(kind)];
    if (one.playsHere || tallied.exists()) return tallied.count();
    constexpr std::pair<int, Count> perMillion[] = {{unionRace, 1'000}, {fameRace, 50'000}};
    for (const auto& [measured, share] : perMillion)
        if (measured == kind) return one.me.power / 1'000'000 * share + one.me.power % 1'000'000 * share / 1'000'000;
    return 0;
}

/// The race's standings, the same whoever asks: every emperor by what he gained, or every union by what its members
/// gained, with the sender's place (0 when he, or his union, is not on it).
Ranking standings(Call& call, int kind) {
    const Me self = me(call);
    std::vector<std::pair<std::string, Count>> rows;
    // Intimacy and strength are each one gain of each person over any span: this round's is counted as the avatar's
    // beauty race and personal race count the week's, of the same people of his server.
    const bool countedByTheWeeksRace = kind == intimacyRace || kind == strengthRace;
    if (countedByTheWeeksRace) {
        const Race& race = *findBy(races, &Race::kind, kind);
        const Period round = roundOf(call, race);
        const std::string_view measure =
            kind == intimacyRace ? storedRankings::beautyRace : storedRankings::personalRace;
        const auto strengthGained = [&call](const Emperor& one) { return gainOf(call, one, strengthRace); };
        for (const Played& one :
             storedRankings::racersOver(call, measure, self.areaId, round, std::min(call.world.now(), round.end),
                                        kind == strengthRace ? strengthGained : Fn<Count(const Emperor&)>{}))
            rows.emplace_back(one.who.name, one.score);
    }
    for (const Emperor& one : countedByTheWeeksRace ? std::vector<Emperor>{} : emperors(call)) {
        const Count gain = gainOf(call, one, kind);
        const std::string name = kind == unionRace ? one.me.unionName : one.me.name;
        if (gain <= 0 || name.empty()) continue;
        const auto known = std::ranges::find(rows, name, &std::pair<std::string, Count>::first);
        if (known == rows.end())
            rows.emplace_back(name, gain);
        else
            known->second += gain;
    }
    const std::string mine = kind == unionRace ? self.unionName : self.name;
    std::vector<Ranked> ranking;
    for (const auto& [name, gain] : rows) ranking.push_back({Json::array({name, gain}), gain, name == mine});
    return ranked(std::move(ranking));
}

Count myGrowth(Call& call, int kind) {
    const Ranking ranking = standings(call, kind);
    return ranking.myRank > 0 ? ranking.rows[ranking.myRank - 1][1].count() : 0;
}

/// "第二名" up to the tenth, then in figures.
std::string placeName(Count rank) {
    constexpr std::string_view numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
    return rank >= 1 && rank <= 10 ? text::cat("第", numerals[rank - 1], "名") : text::cat("第", rank, "名");
}

Payment claim(Call& call, int kind) {
    const int status = statusOf(call, kind);
    if (status != claimable) return {status};
    const Race& race = *findBy(races, &Race::kind, kind);
    const Count rank = standings(call, kind).myRank;
    const auto* bracket = myBracket(call, kind);
    if (!claims::take(call, claimName(race), roundOfClaim(call, race), "rank")) return {claimed};
    Json awards = prizes(bracket->first);
    if (kind == unionRace)
        awards = prizes(bracket->first + std::max(me(call).unionPost, 1) - 1);
    else if (bracket->first == 1)
        awards.push(title(race.winnersTitle));
    return {status, text::cat("恭喜圣上荣获", placeName(rank)), grant(call, awards)};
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
            const Payment paid = claim(call, askedRace(call, "RankType"));
            return okLegacy({{"ResultType", paid.result}, {"MyReward", Json::array({paid.title, paid.awards})}});
        });
    }
    on("4800", [](Call& call) {
        const int kind = askedRace(call, "RankType");
        const Ranking ranking = standings(call, kind);
        return okLegacy({{"MyRank", ranking.myRank}, {"MyGrowth", myGrowth(call, kind)}, {"RankList", ranking.rows}});
    });
});

const Feature rallyCommands([] {
    on("Rally.FindStates", [](Call& call) {
        return ok(Json::array({{{"id", fameRace}, {"state", statusOf(call, fameRace)}}}));
    });
    on("Rally.ReciveRewards", [](Call& call) {
        const Payment paid = claim(call, askedRace(call, "rankType"));
        return ok({{"resultType", paid.result}, {"myReward", {{"title", paid.title}, {"awardT", paid.awards}}}});
    });
    on("Rally.Ranking", [](Call& call) {
        const Ranking ranking = standings(call, fameRace);
        Json rows = Json::array();
        for (const Json& row : ranking.rows) rows.push({{"name", row[0]}, {"score", row[1]}});
        return ok({{"myRank", ranking.myRank}, {"myGrowth", myGrowth(call, fameRace)}, {"thisRanks", rows}});
    });
});

}

namespace rankRaces {

Count strengthGainedThisWeek(Call& call, const Emperor& one) { return strengthGainedIn(call, personalRaceWeek, one); }

}

}
