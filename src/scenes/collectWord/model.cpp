/*
 * Sends the activity's commands and turns the answers into enter data, awards and synthesis
 * results. Each success path first updates the local state, meaning the enter data, the recipe
 * limits and the item records, and only then calls the listener, so the listener can redraw from
 * current numbers. Recipes are held by shared pointers and changed in place, which lets rows that
 * show them see new limits. Two requests repeat until the server has moved on or the time limit is
 * reached. The activity id must be set before the first request, as it goes into every command.
 */
#include "scenes/collectWord/model.hpp"
#include "lib/common/bounded.hpp"

#include <algorithm>
#include <cmath>

#include "lib/func/lists.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"

namespace collectWord {
namespace {

constexpr Millis loopInterval = 1000, loopLimit = 5000;
/// An activity has some tens of words and recipes; the rows of a list beyond these are never read.
constexpr std::size_t mostWords = 1000, mostFormulas = 1000;

// A tuple counts as whole when its first field is a number and its fourth is there.
bool isWholeTuple(const Json& field) { return field[0].isNumber() && field[3].exists(); }

// Accepts a single tuple or a list of tuples, told apart by whether the first element is itself an
// array. Anything else, such as an absent field, gives an empty list.
Awards readOneOrMany(const Json& field) {
    if (field[0].isArray()) return readAwards(field);
    return isWholeTuple(field) ? Awards{readAward(field)} : Awards{};
}

void applyCost(const Json& costItem) {
    Awards costs = readOneOrMany(costItem);
    // Makes the count negative whichever sign it came with, so 5 and -5 both book as -5 and a cost
    // cannot add items.
    for (AwardTuple& cost : costs) cost.num = -std::abs(cost.num);
    goodsAwardMod::Award(costs);
}

/// The tuple's count is how many the player owns.
AwardTuple takeOwned(const Json& tuple) {
    propMod::takeHeldNumber(tuple);
    return readAward(tuple);
}

Word takeWord(const Json& row) { return {takeOwned(row["item"]), row.has("probility") ? row["probility"] : Json("")}; }

Formula::AreaLimit readAreaLimit(const Json& block) { return {block["cur"].optCount(), block["max"].optCount()}; }

// A prize without a second field leaves the recipe without one, and the row then draws no prize
// icon.
std::shared_ptr<Formula> readFormula(const Json& row) {
    const Json& prize = row["aimsItem"];
    return std::make_shared<Formula>(
        Formula{.id = row["id"].string(),
                .aimsItem = prize[1].exists() ? std::optional(readAward(prize)) : std::nullopt,
                .needItems = readAwards(row["needItems"]),
                .areaLimit = readAreaLimit(row["areaLimit"]),
                .personalLimit = row["personalLimit"].count()});
}

}

void Model::request_enter(Outcome<EnterData> outcome) {
    request(commandOf("SyntheticActivity.Enter"), outcome, [this, outcome](const Json& body) {
        takeEnterData(body);
        func::tryCall(outcome.onSuccess, enterData);
    });
}

// Each answer replaces the enter data, even one that has no time left and so leads to another try.
// The success listener runs once, with the first answer whose remaining time is above 0.
void Model::request_loopEnter(Outcome<EnterData> outcome, Fn<void()> onOvertime) {
    repeat({.data = commandOf("SyntheticActivity.Enter"),
            .interval = loopInterval,
            .limitTime = loopLimit,
            .isUnfinished =
                [this, outcome](const Json& body) {
                    takeEnterData(body);
                    if (enterData.overTime <= 0) return true;
                    func::tryCall(outcome.onSuccess, enterData);
                    return false;
                },
            .onOvertime = onOvertime},
           outcome);
}

void Model::request_openEgg(Count num, Outcome<Awards> outcome) {
    request(commandOf("SyntheticActivity.Use", {{"num", num}}), outcome, [this, num, outcome](const Json& body) {
        const Awards getItems = readAwards(body["getItems"]);
        // The broken eggs are taken off the records here, by the number asked for, before the
        // listener refreshes the count.
        propMod::subPropNumber(enterData.egg.smallType, num);
        goodsAwardMod::Award(getItems);
        func::tryCall(outcome.onSuccess, getItems);
    });
}

void Model::request_buyEgg(Count buyNum, Outcome<Awards> outcome) {
    request(commandOf("SyntheticActivity.Buy", {{"buyNum", buyNum}}), outcome, [outcome](const Json& body) {
        const Awards eggs = readOneOrMany(body["egg"]);
        goodsAwardMod::Award(eggs);
        // Eggs and price are both booked before the listener runs.
        applyCost(body["costItem"]);
        func::tryCall(outcome.onSuccess, eggs);
    });
}

void Model::request_exchange(const std::string& id, Count count, Outcome<Synthesis> outcome) {
    const Json synthesize = commandOf("SyntheticActivity.Synthesize", {{"id", id}, {"count", count}});
    request(synthesize, outcome, [this, id, outcome](const Json& body) {
        // An answer without a stock reads as unlimited and leaves the known stock alone. The
        // recipe is looked up by id at this point because the list may have been replaced while
        // the request was under way.
        const Count stock = body["curAreaLimitNum"].count(unlimited);
        if (Formula* formula = findFormula(id); formula && stock != unlimited) formula->areaLimit.cur = stock;
        func::tryCall(outcome.onSuccess, takeSynthesis(id, body));
    });
}

void Model::loopRequest_exchange(const std::string& id, Count count, Outcome<Synthesis> outcome,
                                 Fn<void()> onOvertime) {
    const Json synthesize = commandOf("SyntheticActivity.Synthesize", {{"id", id}, {"count", count}});
    repeat({.data = synthesize,
            .interval = loopInterval,
            .limitTime = loopLimit,
            .isUnfinished =
                [this, id, outcome](const Json& body) {
                    // Limits are updated with each answer, also while the server is still
                    // computing, so they are current when the listener runs.
                    Formula* formula = findFormula(id);
                    if (formula && body.has("areaLimit")) formula->areaLimit = readAreaLimit(body["areaLimit"]);
                    const Synthesis result = takeSynthesis(id, body);
                    // A missing state counts as unfinished too. Sold out ends the loop through the
                    // success listener, which must tell the outcomes apart.
                    if (!result.state || result.state == SynthesisState::computing) return true;
                    func::tryCall(outcome.onSuccess, result);
                    return false;
                },
            .onOvertime = onOvertime},
           outcome);
}

Json Model::getWordProbability(int itemId) const {
    for (const Word& word : enterData.myWordList) {
        if (word.item.smallType == itemId) return word.probility;
    }
    return 0;
}

// The scarcest item decides: needing 2 of one with 6 owned and 1 of another with 2 owned gives 3
// and 2, so 2 syntheses.
Count Model::getComposeNum(const Awards& needItems) {
    std::vector<Count> quotients;
    for (const AwardTuple& need : needItems) {
        // Skipping needs of zero or less avoids dividing by zero.
        if (need.num > 0) quotients.push_back(toCount(goodsAwardMod::GetGoodsNum(need) / need.num));
    }
    // The minimum of an empty range is undefined, so a recipe with no countable needs gives 0.
    return quotients.empty() ? 0 : std::ranges::min(quotients);
}

Json Model::commandOf(std::string_view cmd, Json fields) const {
    return roleCommand(cmd, fields.set("activityId", activityId));
}

// The pointer is borrowed from the list, or null for an unknown id. Do not keep it across an enter
// answer, which replaces the list. The method is const, yet the recipe can be changed through the
// shared pointer.
Formula* Model::findFormula(const std::string& id) const {
    const auto found = std::ranges::find(enterData.formula, id, &Formula::id);
    return found == enterData.formula.end() ? nullptr : found->get();
}

// Replaces everything with new recipe objects. Rows built earlier keep the old ones alive but no
// longer see changes, so they have to be rebuilt from the new data.
void Model::takeEnterData(const Json& body) {
    enterData = {.activityState = body["activityState"].as(Phase::notStarted),
                 .overTime = body["overTime"].count(),
                 .egg = takeOwned(body["egg"]),
                 .eggPrice = body["eggPrice"].count(),
                 .myWordList = common::readFirst(body["myWordList"], mostWords, takeWord),
                 .formula = common::readFirst(body["formula"], mostFormulas, readFormula)};
}

// The personal allowance is taken from any answer and keeps its old value if the field is absent.
Synthesis Model::takeSynthesis(const std::string& id, const Json& body) const {
    if (Formula* formula = findFormula(id))
        formula->personalLimit = body["personalLimit"].count(formula->personalLimit);
    Synthesis result{.aimsItem = readOneOrMany(body["aimsItem"])};
    if (const auto state = body["state"].optInteger()) result.state = static_cast<SynthesisState>(*state);
    // Goods and costs are booked only for a finished synthesis. A computing answer books nothing,
    // so the later made answer from the loop does not count them twice.
    if (result.state == SynthesisState::made) {
        goodsAwardMod::Award(result.aimsItem);
        applyCost(body["costItem"]);
    }
    return result;
}

}
