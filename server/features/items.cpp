// Using resource tickets, combining items, the drop rates of boxes, and the gift for joining a first union.
#include "engine/core/search.hpp"
#include "server/periods.hpp"
#include "server/purse.hpp"

namespace server {
namespace {

constexpr int resourceKind = 1;

/// What a ticket gives, by the id of the silver ticket; those for food and for soldiers follow it.
const std::map<int, Count> ticketWorth = {{26, 10'000}, {101, 100'000}, {324, 1'000'000}};
constexpr int ticketResources = 3;

Json useTickets(Call& call) {
    const int id = static_cast<int>(wholeWithin(call["ListIndex"]).value_or(0));
    const Count num = wholeWithin(call["Num"]).value_or(0);
    for (const auto& [silverId, worth] : ticketWorth) {
        if (id < silverId || id >= silverId + ticketResources) continue;
        if (num < 1 || !pay(call, item(id, num))) return refuse("道具不足");
        return ok({{"GetContent", grant(call, Json::array({{resourceKind, id - silverId + 1, 0, worth * num}}))}});
    }
    return refuse("该道具无法使用");
}

struct Recipe {
    int id = 0;
    Json product;
    Json materials;
    bool isTimed = false;
};

std::vector<Recipe> recipes() {
    return {{1, item(82, 1), {item(80, 3), gold(50)}, true}, {2, item(61, 1), Json::array({item(62, 4)})}};
}

Json listRecipes(Call& call) {
    // A timed recipe is offered for the world's week, the same whoever asks and whenever.
    const Period week = calendar::roundOf(calendar::ordinaryWeek, call.world.now());
    Json list;
    for (const Recipe& recipe : recipes()) {
        const Json variant = {{"synthesisId", recipe.id},
                              {"consumes", recipe.materials},
                              {"startTime", std::to_string(recipe.isTimed ? week.begin : 0)},
                              {"endTime", std::to_string(recipe.isTimed ? week.end : 0)}};
        list.push({{"synthesisProduct", recipe.product}, {"synthesis", Json::array({variant})}});
    }
    return ok({{"synthesisList", Json::array({{{"formulaType", 0}, {"list", list}}})}});
}

Json times(const Json& award, Count factor) { return {award[0], award[1], award[2], award[3].count() * factor}; }

Json combine(Call& call) {
    const std::vector<Recipe> known = recipes();
    const Recipe* recipe = findBy(known, &Recipe::id, static_cast<int>(wholeWithin(call["synthesisId"]).value_or(0)));
    const Count count = wholeWithin(call["synthesisCount"]).value_or(0);
    if (!recipe || count < 1) return refuse("配方不存在");
    for (const Json& material : recipe->materials) {
        if (owned(call, material) < material[3].count() * count) return refuse("道具不足");
    }
    for (const Json& material : recipe->materials) pay(call, times(material, count));
    return ok({{"award", grant(call, Json::array({times(recipe->product, count)}))[0]}});
}

/// Only a thing that holds others has odds: a currency, a title or a minister draws nothing.
Json dropRates(Call& call) {
    constexpr int sure = 1, random = 2, items = 2;
    const Json& kind = call["ProductBigClass"];
    if (kind.exists() && kind.integer() != items) return ok({{"randomProduct", Json::array()}});
    const auto row = [](int type, std::vector<std::string> texts) { return Json{{"type", type}, {"item", texts}}; };
    const Json rows = {row(sure, {"银两×10000"}),
                       row(random, {"体力丹×1  50%", "藏宝图×1  30%", "挑战书×1  15%", "元宝×50  5%"})};
    return ok({{"randomProduct", Json::array({{{"label", "奖励概率"}, {"content", rows}}})}});
}

const Feature items([] {
    // The gift is to be had only by a player who has never joined a union.
    extend("Old.Enter", [](Call& call, Json& body) {
        const int state = call.player()["role"].has("myUnionInfo") ? 1 : 0;
        body.set("unionFirstGift", {{"state", state}, {"awards", {gold(100), item(101, 2), item(82, 1)}}});
    });
    on("Treasure.UseUniversal", useTickets);
    on("Treasure.getCombine", listRecipes);
    on("Treasure.combineItem", combine);
    on("Treasure.Probability", dropRates);
});

}
}
