// The configurations of goods: the item catalogue, medals, exchanges and the territory's crafts.
#include <algorithm>

#include "engine/core/text.hpp"
#include "launch/rt.hpp"
#include "net/mappings/configurations/configurations.hpp"
#include "store/court.hpp"
#include "store/honors.hpp"
#include "store/items.hpp"
#include "store/settings/honours.hpp"
#include "store/strength.hpp"

namespace tFuncMappingCfg {
namespace {

// The item's id comes from `oldId`, the same member that `readCatalogue` uses as the key, so the
// two agree. `useType` stays optional because the order of the catalogue depends on whether it was
// sent.
gConfigure::SuperProp readProduct(const Json& row) {
    gConfigure::SuperProp item;
    item.id = row["oldId"].integer();
    item.title = row["name"].string();
    item.detail3 = row["intro"].string();
    item.detail = row["remark"].string("其他地方使用");
    item.from = row["provenance"].string();
    item.picUrl = row["picUrl"].string();
    item.picVer = row["ver"].string();
    item.useType = row["usageMode"].optInteger();
    item.childId = row["childId"];
    item.isHideTreasure = row["hideInTreasure"].integer();
    return item;
}

gConfigure::SuperProps readCatalogue(const Json& products) {
    gConfigure::SuperProps catalogue;
    for (const Json& row : products) {
        const auto id = row["oldId"].optInteger();
        // A row without an id is dropped; reading it as 0 would file unrelated rows under one key.
        if (!id) continue;
        catalogue.listId.push_back(*id);
        catalogue.byId[*id] = readProduct(row);
    }
    // Highest `useType` first. An empty optional compares below every number, so items without one
    // come last, and the stable sort keeps the server's order among equals: types 7:1, 8:none,
    // 9:3, 10:1 give 9, 7, 10, 8. It must follow the loop, since `at` needs each listed id to be
    // in `byId`.
    std::ranges::stable_sort(catalogue.listId, std::greater{}, [&](int id) { return catalogue.byId.at(id).useType; });
    return catalogue;
}

// Files each offer twice, so that it can be found from the minister or from the item. The item's
// side uses `smallType` alone as the key, and a later offer replaces an earlier one with the same
// key.
gConfigure::Recruit readRecruitOffers(const Json& rows) {
    gConfigure::Recruit recruit;
    for (const Json& row : rows) {
        if (!row.has("costItem")) continue;
        const gConfigure::Recruit::Offer offer{.costItem = readAward(row["costItem"]),
                                               .ministerId = row["ministerId"].integer()};
        recruit.ministerToItem[offer.ministerId] = offer;
        recruit.itemToMinister[offer.costItem.smallType] = offer;
    }
    return recruit;
}

gSetting::Medal readMedal(const Json& row) {
    const Json usualTexts = Json::array({"您获得了一枚勋章", "", "大神附体，国力提升"});
    // The usual texts stand in only for a missing `lookForText`; a list that was sent is used as
    // it is.
    return {.id = row["id"].integer(),
            .lookforText = (row.has("lookForText") ? row["lookForText"] : usualTexts).strings(),
            .name = row["name"].string(),
            .describe = row["describe"].string(),
            .luck = row["luck"].number(),
            .addition = row["addition"].number(),
            .probability = row["probability"].number(),
            .lv = row["lv"].integer(),
            .userId = row["userId"].count()};
}

// A row without `limitTime` may be exchanged once, not zero times.
Json readExchangeRow(const Json& row) {
    return {{"propsID", row["propId"].integer()},
            {"propsType", row["propType"].string()},
            {"integral", row["integral"].count()},
            {"limitTimes", row["limitTime"].count(1)}};
}

/// Tells each item that a line generates where on that line it stands.
void placeItems(std::map<int, Json>& items, const Json& craft, const Json& line) {
    const Json& generated = line["generateItems"];
    for (const auto& [position, itemId] : generated.byId()) {
        // Positions whose id is not in the item list are passed over.
        if (Json* item = lookUp(items, itemId.integer())) {
            // `isMax` marks the item whose position equals the size of the line: of three items,
            // the one at position 3 gets `lv` 3 and `isMax` true, the others false.
            item->merge({{"lv", position},
                         {"craftId", craft["id"]},
                         {"lineId", line["id"]},
                         {"isMax", std::cmp_equal(position, generated.size())}});
        }
    }
}

}  // namespace

void productSetting(const Json& cfg) {
    // Keeps the catalogue, the offers and the badges already held when the configuration could not
    // be read.
    if (cfg.empty()) return;
    gConfigure::superProps() = readCatalogue(cfg["productInfos"]);
    gConfigure::recruit() = readRecruitOffers(cfg["recruitProducts"]);
    gConfigure::badgeInfos().clear();
    for (const Json& badge : cfg["badgeInfos"]) {
        // The year and the season together make the key: year 2024 with season 3 becomes "2024_3".
        gConfigure::badgeInfos()[text::cat(badge["year"].string(), "_", badge["seasonIndex"].string())] = badge;
    }
}

// Fills the full list first and derives the short one from it, so both hold the same medals in the
// same order.
void medalSetting(const Json& cfg) {
    gSetting::ahkMedal() = cfg["medalList"].list(readMedal);
    gConfigure::ahkMedal().clear();
    for (const gSetting::Medal& medal : gSetting::ahkMedal()) {
        gConfigure::ahkMedal().push_back(
            {.id = medal.id, .userId = medal.userId, .addition = medal.addition, .lv = medal.lv});
    }
}

void ReikiTreasureSetting(const Json& cfg) { gConfigure::reikiTreasureCfg().treasure = cfg["treasure"]; }

void zombieExchangeSetting(const Json& cfg) { rt->integralExchange = cfg["exchangeList"].list(readExchangeRow); }

void serritoryCombinationSetting(const Json& cfg) {
    if (cfg.empty()) return;
    // Built aside and moved into the store at the end, which replaces the old items and crafts in
    // one step.
    gConfigure::TerritoryCombination territory;
    for (const Json& item : cfg["itemList"]) territory.itemList[item["id"].integer()] = item;
    for (const Json& craft : cfg["craftList"]) {
        Json linesById = Json::object();
        for (const Json& line : craft["lines"]) {
            // Writes into the items read by the loop above, so the items have to come before the
            // crafts.
            placeItems(territory.itemList, craft, line);
            linesById.set(line["id"].string(), line);
        }
        // The configuration is constant, so a copy of the craft is changed: its `lines` become an
        // object keyed by line id.
        territory.craftList[craft["id"].integer()] = Json(craft).set("lines", linesById);
    }
    gConfigure::serritoryCombinationSetting() = std::move(territory);
}

}  // namespace tFuncMappingCfg
