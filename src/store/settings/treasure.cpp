/*
 * Turns the design data of the module "settings/treasure" into typed tables and hands them out by
 * reference. Each row reader converts one entry, Tables runs the readers when it is built, and the
 * accessors reach its members through `state`, so all callers share one copy. Only the table from
 * treasure() is open to writing, and a change made there shows for every later reader.
 */
#include "store/settings/treasure.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

Treasure readTreasure(const Json& row) {
    return {.title = row["title"].string(),
            .detail1 = row["detail1"].string(),
            .detail3 = row["detail3"].string(),
            .from = row["from"].string(),
            .factor = row["factor"].number()};
}

// The row is a bare pair, so position alone tells the two apart: [12, 300] is item 12 at 300.
PropPrice readPrice(const Json& pair) { return {.id = pair[0].integer(), .price = pair[1].count()}; }

NewTreasure readPrices(const Json& prices) { return {.props = prices["props"].list(readPrice)}; }

BookTable readBookTable(const Json& rows) {
    return perAttribute([&](Attribute attribute) { return rows.nth(numberOf(attribute)).counts(); });
}

GoodsTexts readTexts(const Json& row) {
    return {.title = row["title"].string(), .detail = row["detail"].string(), .from = row["from"].string()};
}

// Serves as the row reader of an outer table: readIdTable runs it once per id, and it runs
// readTexts once per variant.
IdTable<GoodsTexts> readVariants(const Json& rows) { return readIdTable(rows, readTexts); }

IconTreasure readIconTreasure(const Json& row) {
    return {.title = row["title"].string(), .effect = row["effect"].string(), .from = row["from"].string()};
}

struct Tables {
    // Has to stay the first member, since members are initialised in order of declaration and the
    // initialisers below read from it.
    const Json& data = dataModule("settings/treasure");
    IdTable<Treasure> treasure = readIdTable(data["treasure"], readTreasure);
    NewTreasure newTreasure = readPrices(data["newTreasure"]);
    IdTable<int> bookIds = readIntegerTable(data["bookIds"]);
    BookTable bookAdd = readBookTable(data["bookAdd"]);
    IdTable<GoodsTexts> baseAttr = readIdTable(data["baseAttr"], readTexts);
    IdTable<IconTreasure> icon_treasure = readIdTable(data["icon_treasure"], readIconTreasure);
    IdTable<IdTable<GoodsTexts>> swordsmanItems = readIdTable(data["swordsmanItems"], readVariants);
    IdTable<IdTable<GoodsTexts>> swordsmanWeaponItems = readIdTable(data["swordsmanWeaponItems"], readVariants);
    IdTable<GoodsTexts> rareSwordsmanItems = readIdTable(data["rareSwordsmanItems"], readTexts);
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

IdTable<Treasure>& treasure() { return state->treasure; }
const NewTreasure& newTreasure() { return state->newTreasure; }
const IdTable<int>& bookIds() { return state->bookIds; }
const BookTable& bookAdd() { return state->bookAdd; }
const IdTable<GoodsTexts>& baseAttr() { return state->baseAttr; }
const IdTable<IconTreasure>& icon_treasure() { return state->icon_treasure; }
const IdTable<IdTable<GoodsTexts>>& swordsmanItems() { return state->swordsmanItems; }
const IdTable<IdTable<GoodsTexts>>& swordsmanWeaponItems() { return state->swordsmanWeaponItems; }
const IdTable<GoodsTexts>& rareSwordsmanItems() { return state->rareSwordsmanItems; }

}  // namespace gSetting
