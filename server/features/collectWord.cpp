// Word collecting, on the days of the world's calendar.
#include <algorithm>

#include "engine/core/rng.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "server/features/collectWord.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

// Players buy eggs for gold, open them into random word items and trade sets of those for prizes
// by fixed formulas. The handlers take the phase from the calendar through currentMoment: buying
// and opening need the running phase, while trading goes on through the days of claims. What a
// formula still allows is worked out by limitsOf from two counters of the round, and synthesize
// moves both counters once a trade goes through. The same limits feed the page, the trade and
// canSynthesize.
constexpr int notStarted = 0, running = 1, claiming = 2;
constexpr int made = 1, soldOut = 2, computing = 3;
constexpr Count unlimited = -1;

constexpr int eggId = 1022;
constexpr Count eggPrice = 50, mostEggsAtOnce = 100;

// The percents must add up to 100, since drawWord counts its lot down through them and expects to
// stop at some word.
constexpr struct Word {
    int id;
    int percent;
} words[] = {{1017, 30}, {1018, 30}, {1019, 20}, {1020, 15}, {1021, 5}};

// The needs are those of a single prize. The stock is shared by all players in a round, the
// allowance is each player's own, and the id keys both counters, so it must be unique.
struct Formula {
    std::string id;
    Json prize;
    Json needs;
    Count stock = unlimited;
    Count allowance = unlimited;
};

std::vector<Formula> formulas() {
    return {{"peace", gold(200), {item(1017, 1), item(1018, 1)}, 10, 3},
            {"people", item(2, 1), {item(1019, 1), item(1020, 1)}},
            {"realm", item(31, 2), {item(1017, 1), item(1018, 1), item(1019, 1), item(1020, 1)}, unlimited, 5},
            {"fortune", gold(2000), Json::array({item(1021, 3)}), 3, 1}};
}

struct Moment {
    int phase = notStarted;
    Count secondsLeft = 0;
};

/// The round of the world's calendar that holds now: it runs, then lets the player claim until the next begins.
Moment currentMoment(Call& call) {
    const Count now = call.world.now();
    const Period round = calendar::roundOf(calendar::wordCollecting, now);
    // The end is exclusive: at round.end itself the phase is already claiming, with the whole span
    // of claims left.
    if (now < round.end) return {running, round.end - now};
    return {claiming, round.end + calendar::wordCollecting.claims - now};
}

Json ownedItem(Call& call, int id) { return item(id, owned(call, item(id, 0))); }
// Only the count, at index 3, is multiplied: item(31, 2) taken 3 times has a count of 6.
Json times(const Json& award, Count count) { return {award[0], award[1], award[2], award[3].count() * count}; }

/// Each round's prizes are counted afresh, the server's stock and each player's take alike.
Json& soldToAll(Call& call, const Formula& formula) {
    const Count round = calendar::roundOf(calendar::wordCollecting, call.world.now()).begin;
    return call.sharedOfRound("wordPrizesSold", round).edit(formula.id);
}
Json& soldToPlayer(Call& call, const Formula& formula) {
    return stateOfRound(call, "wordPrizesTaken", calendar::wordCollecting, Json::object()).edit(formula.id);
}
// What is left must not fall below 0, because -1 would read as unlimited. synthesize keeps to this
// by checking both limits before it sells.
Count remaining(Count limit, const Json& sold) { return limit == unlimited ? unlimited : limit - sold.count(); }
bool allows(Count left, Count count) { return left == unlimited || count <= left; }

Json limitsOf(Call& call, const Formula& formula) {
    const Count stock = remaining(formula.stock, soldToAll(call, formula));
    return {{"areaLimit", {{"cur", stock}, {"max", formula.stock}}},
            {"curAreaLimitNum", stock},
            {"personalLimit", remaining(formula.allowance, soldToPlayer(call, formula))}};
}

Json enter(Call& call) {
    Json wordList, formulaList;
    for (const auto& [id, percent] : words)
        wordList.push({{"item", ownedItem(call, id)}, {"probility", std::to_string(percent)}});
    for (const Formula& formula : formulas()) {
        formulaList.push(limitsOf(call, formula)
                             .merge({{"id", formula.id}, {"aimsItem", formula.prize}, {"needItems", formula.needs}}));
    }
    const Moment moment = currentMoment(call);
    return ok({{"activityState", moment.phase},
               {"overTime", moment.secondsLeft},
               {"egg", ownedItem(call, eggId)},
               {"eggPrice", eggPrice},
               {"myWordList", wordList},
               {"formula", formulaList}});
}

Json buy(Call& call) {
    const Count count = wholeWithin(call["buyNum"], 1, mostEggsAtOnce).value_or(0);
    if (currentMoment(call).phase != running) return refuse("活动未开始");
    if (count < 1 || count > mostEggsAtOnce) return refuse("购买数量有误");
    const Json cost = gold(count * eggPrice);
    if (!pay(call, cost)) return refuse("元宝不足");
    // A single award is granted, so the reply takes the first of the granted list.
    return ok({{"egg", grant(call, Json::array({item(eggId, count)}))[0]}, {"costItem", cost}});
}

int drawWord() {
    int lot = rng::between(1, 100);
    // The predicate lowers the shared lot word by word and stops where it reaches 0 or less. A lot
    // of 65 goes to 35, then 5, then -15, which gives 1019; a lot of 100 reaches 0 just at 1021.
    return std::ranges::find_if(words, [&](const Word& word) { return (lot -= word.percent) <= 0; })->id;
}

Json use(Call& call) {
    const Count count = wholeWithin(call["num"]).value_or(0);
    if (currentMoment(call).phase != running) return refuse("活动未开始");
    // The count is tested first, so that pay is never asked for less than one egg. All the eggs
    // are paid for before any is drawn.
    if (count < 1 || !pay(call, item(eggId, count))) return refuse("金蛋不足");
    std::map<int, Count> drawn;
    // Equal words are gathered under their id, so the reply has one entry for each kind drawn.
    for (Count egg = 0; egg < count; ++egg) ++drawn[drawWord()];
    Json getItems;
    for (const auto& [id, num] : drawn) getItems.push(item(id, num));
    return ok({{"getItems", grant(call, getItems)}});
}

/// A prize from the shared stock is queued for: only the repeated request gets it.
bool mustQueue(Call& call, const Formula& formula) {
    Json& isQueued = stateOfRound(call, "wordPrizeQueue", calendar::wordCollecting, Json::object()).edit(formula.id);
    // The flag flips with each request for a limited prize: the first sets it and waits, the
    // second clears it and goes through, a third waits again. It is kept by formula, whatever
    // count is asked.
    isQueued = formula.stock != unlimited && !isQueued.boolean();
    return isQueued.boolean();
}

Json synthesize(Call& call) {
    const std::vector<Formula> all = formulas();
    // This points into the local list, which must therefore outlive it.
    const Formula* formula = findBy(all, &Formula::id, call["id"].string());
    const Count count = wholeWithin(call["count"]).value_or(0);
    if (!formula || count < 1 || currentMoment(call).phase == notStarted) return refuse("无法兑换");

    Json limits = limitsOf(call, *formula);
    const Json costs = formula->needs.list([count](const Json& need) { return times(need, count); });
    const auto isShort = [&](const Json& cost) { return owned(call, cost) < cost[3].count(); };
    if (!allows(limits["personalLimit"].count(), count)) return refuse("已达限购次数");
    if (std::ranges::any_of(costs, isShort)) return refuse("道具不足");
    // An exhausted stock is a normal reply with a state and the current limits, not a refusal.
    if (!allows(limits["curAreaLimitNum"].count(), count)) return ok(limits.set("state", soldOut));
    // This comes after the other checks because it changes the queue flag; a request that fails
    // one of them leaves the player's place as it was.
    if (mustQueue(call, *formula)) return ok(limits.set("state", computing));

    for (const Json& cost : costs) pay(call, cost);
    soldToAll(call, *formula) = soldToAll(call, *formula).count() + count;
    soldToPlayer(call, *formula) = soldToPlayer(call, *formula).count() + count;
    const Json prize = grant(call, Json::array({times(formula->prize, count)}));
    // The limits are read again here, since those taken above are from before the sale.
    return ok(limitsOf(call, *formula).merge({{"state", made}, {"aimsItem", prize}, {"costItem", costs}}));
}

}

// Applies the limits and needs for one prize of each formula, but leaves the queue flag alone, so
// asking never uses up a player's turn.
bool collectWord::canSynthesize(Call& call) {
    if (currentMoment(call).phase == notStarted) return false;
    return std::ranges::any_of(formulas(), [&](const Formula& formula) {
        const Json limits = limitsOf(call, formula);
        return allows(limits["personalLimit"].count(), 1) && allows(limits["curAreaLimitNum"].count(), 1) &&
               std::ranges::all_of(formula.needs.items(),
                                   [&](const Json& need) { return owned(call, need) >= need[3].count(); });
    });
}

namespace {

/// The login's block of the activity tells the same period as the activity itself.
void announce(Call& call, Json& body) {
    const Period round = calendar::roundOf(calendar::wordCollecting, call.world.now());
    const Json window = {{"picShowTime", round.begin},
                         {"picHideTime", round.end + calendar::wordCollecting.claims},
                         {"beginTime", round.begin},
                         {"endTime", round.end}};
    // The text ends with the day of the last second: a round that ends at midnight as the 8th
    // begins shows the 7th.
    body.set("CollectWord", Json(window).set("timeStr", inServersZone(round.begin, "%Y.%m.%d") + " - " +
                                                            inServersZone(round.end - 1, "%Y.%m.%d")));
}

const Feature collectWord([] {
    extend("Old.Enter", announce);
    on("SyntheticActivity.Enter", enter);
    on("SyntheticActivity.Buy", buy);
    on("SyntheticActivity.Use", use);
    on("SyntheticActivity.Synthesize", synthesize);
});

}
}
