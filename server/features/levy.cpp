// The levy. Charges come back with the clock, and every fourth levy of silver and seventh of soldiers is a miracle.
#include <algorithm>
#include <cmath>

#include "engine/core/dataModules.hpp"

#include "server/purse.hpp"

namespace server {
namespace {

constexpr int silver = 1, food = 2, soldiers = 3, allKinds = 4;
// An emptied levy is full again after maxTimes * cdTime = 3000 seconds.
constexpr Count maxTimes = 5, cdTime = 600;
constexpr Count maxLv = 100;
constexpr double percentPerLevel = 0.2;
constexpr int paidWithItem = 1, paidWithGold = 2, expansionOrder = 29;

// What sets one kind of levy apart: the role's stock that it fills, the strength attribute that
// sizes it, the progress key of its warehouse level (null where there is none), and its miracle,
// which multiplies every miracleEvery-th levy by miracleEffect; 0 there means no miracles.
struct KindRules {
    const char* stock;
    const char* attribute;
    const char* levelKey = nullptr;
    int miracleEvery = 0, miracleId = 0, miracleEffect = 1;
};
// Indexed by kind - 1, so the rows must stay in the order of silver, food and soldiers.
constexpr KindRules kindRules[] = {
    {"money", "business", "MoneyLv", 4, 5, 10},
    {"food", "agriculture", "FoodLv"},
    {"soldier", "military", nullptr, 7, 2, 2},
};

double addition(Count level) { return static_cast<double>(level) * percentPerLevel; }

const Json& prices() { return dataModule("settings/court"); }

/// One of the sender's three levies.
class Levy {
public:
    // The kind must be one of the three real ones: allKinds would index past the end of kindRules.
    Levy(Call& call, int kind)
        : call(call), kind(kind), rules(kindRules[kind - 1]), state(call.state("levy").edit(rules.stock)) {}

    // Only the moment at which all charges are back is stored, as fullAt; what is left of the wait
    // follows from the clock, and a moment already past counts as 0.
    Count overTime() const { return std::max<Count>(0, state["fullAt"].count() - call.world.now()); }
    // Rounded up, since a charge partly regained is still missing: with 1300 seconds to go, 3 are
    // missing.
    Count missing() const { return (overTime() + cdTime - 1) / cdTime; }
    // The seconds until the next single charge returns: of 1300 seconds, the two later charges
    // take 1200, which leaves 100. It is 0 when nothing is missing.
    Count countDown() const { return overTime() - std::max<Count>(missing() - 1, 0) * cdTime; }
    Count attribute() const { return call.player()["role"]["strength"][rules.attribute].count(); }
    Count level() const { return rules.levelKey ? call.player()["progress"]["QinZheng"][rules.levelKey].count(1) : 0; }
    // The warehouse adds its percentage to the attribute: 1000 at level 50 yields 1100. Soldiers
    // have no warehouse, so their level is 0 and the attribute counts alone.
    Count value() const { return toCount(attribute() * (100 + addition(level())) / 100); }

    Json times() const { return {{"CurrentTimes", maxTimes - missing()}, {"OverTime", overTime()}}; }
    Json warehouse() const {
        return {{"CurrentLv", level()},
                {"maxLv", maxLv},
                {"curAddition", addition(level())},
                {"nextAddition", addition(level() + 1)},
                {"LevyValue", value()}};
    }

    void setOverTime(Count seconds) { state.set("fullAt", call.world.now() + seconds); }
    void setLevel(Count level) { call.state("progress").edit("QinZheng").set(rules.levelKey, level); }

    /// Spends up to that many charges.
    Json collect(Count most) {
        Count total = 0, last = 0, made = 0;
        Json miracles = Json::array();
        // Soldiers are raised from food one for one, so their levy also stops once the food runs
        // out; the last one may be smaller for want of food.
        while (made < most && missing() < maxTimes && (kind != soldiers || stock("food") > 0)) {
            last = kind == soldiers ? std::min(value(), stock("food")) : value();
            if (kind == soldiers) addStock("food", -last);
            const bool isMiracle = countLevy();
            // A miracle multiplies the gain only: a doubled levy of soldiers still eats the food
            // of a single one.
            total += last * (isMiracle ? rules.miracleEffect : 1);
            ++made;
            // Miracles are reported by their position within this call, not by the lifetime
            // number: with 2 silver levies made before, a run of five has its miracle at 2.
            if (isMiracle) miracles.push(made);
        }
        addStock(rules.stock, total);
        // What all his levies brought in, which the achievements of silver, food and soldiers count.
        Json& tallies = call.player().edit("tallies");
        tallies.set(rules.stock, tallies[rules.stock].count() + total);
        return times().merge({{"LevyNum", total},
                              {"CountNum", made},
                              {"MiracleID", miracles.empty() ? 0 : rules.miracleId},
                              {"MiracleNum", miracles},
                              {"LastSoldierNum", kind == soldiers ? Json(last) : Json()}});
    }

private:
    /// Takes a charge, and tells whether this levy is a miracle.
    bool countLevy() {
        // Adding to the remaining wait keeps the progress of the charge now returning: 100 seconds
        // become 700. As collect asks for a charge first, the wait cannot pass 3000.
        setOverTime(overTime() + cdTime);
        const Count number = state["made"].count() + 1;
        state.set("made", number);
        return rules.miracleEvery > 0 && number % rules.miracleEvery == 0;
    }
    Count stock(const char* name) const { return call.player()["role"][name].count(); }
    void addStock(const char* name, Count amount) { call.state("role").set(name, stock(name) + amount); }

    Call& call;
    int kind;
    const KindRules& rules;
    // Holds fullAt and made for this kind. It is looked up by rules.stock, so rules must be
    // declared before it.
    Json& state;
};

/// None for a type that does not exist.
std::vector<Levy> leviesOf(Call& call, int type) {
    std::vector<Levy> levies;
    // Food comes before soldiers, so that when everything is collected the soldiers can draw on
    // the food just brought in.
    for (const int kind : {silver, food, soldiers}) {
        if (type == kind || type == allKinds) levies.emplace_back(call, kind);
    }
    return levies;
}

Json enter(Call& call) {
    const Levy taxes(call, silver), harvest(call, food), draft(call, soldiers);
    Json levies;
    // The list copies the levies, which is harmless, as the copies refer to the same state.
    for (const Levy& levy : {taxes, harvest, draft}) {
        levies.push(levy.times().merge({{"MaxTimes", maxTimes}, {"CdTime", cdTime}, {"LevyValue", levy.value()}}));
    }
    return ok({{"Levy", levies},
               {"Upgrade", Json::array({taxes.warehouse(), harvest.warehouse()})},
               {"Property",
                {{"businessValue", taxes.attribute()},
                 {"agricultureValue", harvest.attribute()},
                 {"militaryValue", draft.attribute()},
                 {"consumeFood", draft.value()}}}});
}

Json collect(Call& call) {
    const std::optional<Count> asked = wholeWithin(call["LevyType"], silver, allKinds);
    if (!asked) return refuse(wrongFigure);
    const int type = static_cast<int>(*asked);
    Json results;
    for (Levy& levy : leviesOf(call, type)) results.push(levy.collect(type == allKinds ? maxTimes : 1));
    // Collecting everything succeeds even if nothing could be levied; a single kind is refused
    // when it made no levy, be it for want of charges or, with soldiers, of food.
    return type == allKinds || results[0]["CountNum"].count() > 0 ? ok(results) : refuse("暂无征收次数");
}

// Quickening one kind brings back only its next charge, while quickening all refills every levy.
// The whole cost is summed and paid before any wait is shortened.
Json quicken(Call& call) {
    const std::optional<Count> asked = wholeWithin(call["QuickenType"], silver, allKinds);
    if (!asked) return refuse(wrongFigure);
    const int type = static_cast<int>(*asked);
    const Json& factors = prices()["levyCost"];
    std::vector<Levy> levies = leviesOf(call, type);
    Count cost = 0;
    for (const Levy& levy : levies) {
        // All is priced by the missing charge, one kind by the time left, every quickFoctor
        // minutes begun counting in full: were the factor 1, 100 seconds would cost 2.
        cost += type == allKinds ? levy.missing() * factors["quickAllFactor"].count()
                                 : toCount(std::ceil(levy.countDown() / (factors["quickFoctor"].number() * 60)));
    }
    if (!pay(call, gold(cost))) return refuse("元宝不足");
    Json entries;
    for (Levy& levy : levies) {
        // Taking off the countdown leaves whole charges to wait for: 1300 seconds become 1200, and
        // 2 are missing instead of 3.
        levy.setOverTime(type == allKinds ? 0 : levy.overTime() - levy.countDown());
        entries.push(levy.times());
    }
    return ok({{"QuickenDatas", entries}, {"CostNum", cost}});
}

Json upgrade(Call& call) {
    // Only silver and food have a warehouse; setLevel relies on this, as soldiers have no level
    // key.
    const std::optional<Count> kind = wholeWithin(call["UpgradeType"], silver, food);
    if (!kind) return refuse("没有这座仓库");
    const std::optional<Count> costType = wholeWithin(call["CostType"], paidWithItem, paidWithGold);
    if (!costType) return refuse(wrongFigure);
    Levy levy(call, static_cast<int>(*kind));
    const bool usesItems = *costType == paidWithItem;
    // Items may buy several levels at once, one item a level, while gold buys a single level at
    // the price listed for the present one.
    const Count levels = usesItems ? wholeWithin(call["Nums"], 1, maxLv - levy.level()).value_or(0) : 1;
    // Checked before the price is looked up, so that no price is sought for a warehouse already at
    // maxLv.
    if (levels < 1 || levels > maxLv - levy.level()) return refuse("已达最高等级");

    const Count cost = usesItems ? levels : prices()["storage"].nth(levy.level())[1].count();
    if (!pay(call, usesItems ? item(expansionOrder, cost) : gold(cost))) {
        return refuse(usesItems ? "扩建令不足" : "元宝不足");
    }
    levy.setLevel(levy.level() + levels);
    return ok(levy.warehouse().set("CostNum", cost));
}

const Feature levy([] {
    on("QinZheng.Enter", enter);
    on("QinZheng.Collect", collect);
    on("QinZheng.Quicken", quicken);
    on("QinZheng.Upgrade", upgrade);
});

}
}
