/*
 * Finds items in two stores, the shipped treasure table and the server's own items, and answers
 * for their counts, texts, prices, use types and limits. Stock is changed in place through the
 * pointer from getPropAttr, so later readers see it at once. For shipped items, price and use type
 * come from the same list, where a negative number is a use code. Limits depend on timeMod's clock
 * at the moment of the call.
 */
#include "modules/player/propMod.hpp"

#include <algorithm>

#include "engine/core/search.hpp"
#include "modules/system/timeMod.hpp"

namespace propMod {
namespace {

using gEnum::Prop;

gConfigure::SuperProp* findSuperProp(int id) { return lookUp(gConfigure::superProps().byId, id); }

/// The item's last entry in the price list: a price, or a negative code for how it is used.
std::optional<Count> listedPrice(int id) {
    std::optional<Count> price;
    for (const auto& entry : gSetting::newTreasure().props) {
        // The loop has no early exit, since a later entry for the same id must replace an earlier
        // one.
        if (entry.id == id) price = entry.price;
    }
    return price;
}

Prop useTypeOfCode(Count code) {
    switch (code) {
        case -1: return Prop::USETYPE_USE;
        case -2: return Prop::USETYPE_SEND;
        case -3: return Prop::USETYPE_MULTIPLECHOICE;
        case -4: return Prop::USETYPE_SINGLE;
        // A real price, such as 50, ends up here too.
        default: return Prop::USETYPE_NONE;
    }
}

bool isNowWithin(UnixStamp first, UnixStamp last) {
    const UnixStamp now = timeMod::getTime();
    return first <= now && now <= last;
}

}  // namespace

std::optional<bool> isSuperProp(int id) {
    // The server's items are asked first here, but last in getPropAttr and getPropCfg. An id of
    // both kinds therefore answers true.
    if (findSuperProp(id)) return true;
    if (gSetting::treasure().contains(id)) return false;
    return std::nullopt;
}

gConfigure::Stock* getPropAttr(int id) {
    if (auto* stock = lookUp(gConfigure::treasure(), id)) return stock;
    return findSuperProp(id);
}

std::optional<PropCfg> getPropCfg(int id) {
    if (const auto* item = gSetting::treasure().find(id)) {
        return PropCfg{.title = item->title, .detail3 = item->detail3, .from = item->from, .factor = item->factor};
    }
    if (const auto* item = findSuperProp(id)) {
        return PropCfg{.title = item->title,
                       .detail3 = item->detail3,
                       .from = item->from,
                       .detail = item->detail,
                       .picUrl = item->picUrl,
                       .picVer = item->picVer,
                       .useType = item->useType ? std::optional(Prop{*item->useType}) : std::nullopt};
    }
    return std::nullopt;
}

std::string getPropCfg(int id, std::string PropCfg::*text) { return getPropCfg(id).value_or(PropCfg{}).*text; }

std::optional<Count> getPropNumber(int id) {
    const auto* stock = getPropAttr(id);
    return stock ? std::optional(stock->number) : std::nullopt;
}

void addPropNumber(int id, Count amount) {
    if (auto* stock = getPropAttr(id)) stock->number += amount;
}

void setPropNumber(int id, Count number) {
    if (auto* stock = getPropAttr(id)) stock->number = number;
}

void takeHeldNumber(const Json& tuple) {
    const auto id = tuple[1].optInteger();
    const auto number = tuple[3].optCount();
    // Presence is tested, not the value, so a count of 0 is stored like any other.
    if (id && number) setPropNumber(*id, *number);
}

void subPropNumber(int id, Count amount) {
    // Taking 5 from a stock of 3 leaves 0, not -2.
    if (auto* stock = getPropAttr(id)) stock->number = std::max<Count>(stock->number - amount, 0);
}

// The outer max turns a use code such as -2 into 0, so that it is never shown as a price.
Count getPropPrice(int id) { return findSuperProp(id) ? 0 : std::max<Count>(listedPrice(id).value_or(0), 0); }

Prop getPropUseType(int id) {
    // The result can be dereferenced because the lookup just before it has found the item.
    if (findSuperProp(id)) return getPropCfg(id)->useType.value_or(Prop::USETYPE_NONE);

    const auto code = listedPrice(id);
    if (!code) return Prop::USETYPE_NONE;
    // This comes after the check for a listing, so a treasure map without one is still
    // USETYPE_NONE.
    if (id == treasureMapId && gConfigure::isCanUseTreasureMap()) return Prop::USETYPE_USE;
    return useTypeOfCode(*code);
}

const gSetting::GoodsTexts* getBaseAttr(int id) { return gSetting::baseAttr().find(id); }

std::optional<ItemLimit> getTreasureLimit(int id) {
    const auto* limit = lookUp(gConfigure::treasureLimit(), id);
    if (!limit) return std::nullopt;
    return ItemLimit{.limit = *limit, .isCanUse = !isNowWithin(limit->startTime, limit->endTime)};
}

MinisterItemLimit getMinisterTreasureLimit(int ministerId, int itemId) {
    const auto& [ministers, items] = gConfigure::ministerTreasureLimit();
    const auto* item = findBy(items, &gConfigure::MinisterTreasureLimit::Item::id, itemId);
    // A limit needs both the item and the minister to be listed; otherwise the defaults say that
    // there is none.
    if (!item || !holds(ministers, ministerId)) return {};

    // Outside its window the limit is still reported with its time text, but the item can be used.
    if (!isNowWithin(item->startStamp, item->endStamp)) return {.isHasLimit = true, .strTime = item->strTime};
    return {.isHasLimit = true, .isCanUse = false, .limitMax = item->limitMax, .strTime = item->strTime};
}

}  // namespace propMod
