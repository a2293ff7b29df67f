/*
 * Holds VIP limits, product names and gift offers read from JSON, beside a recharge table and
 * active privileges that start empty. Those two and the product names are returned as mutable
 * references, so other code can fill or change them; the rest is read-only.
 */
#include "store/settings/recharge.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace gSetting {
namespace {

// Assigning through operator[] means that a repeated code would keep its last name.
std::map<std::string, std::string> readProductNames(const Json& names) {
    std::map<std::string, std::string> byCode;
    for (const auto& [code, name] : names.members()) byCode[code] = name.string();
    return byCode;
}

LimitGift::Gift readGift(const Json& row) {
    return {.price = row["price"].count(), .awards = readAwards(row["awards"])};
}

LimitGift readLimitGift(const Json& gifts) { return {.setting = gifts["setting"].list(readGift)}; }

struct Tables {
    const Json& data = dataModule("settings/recharge");
    IdTable<VipLimits> VIPmax = readIdTable(data["VIPmax"], readVipLimits);
    VipLimits activePrivileges;
    IdTable<RechargeTier> recharge;
    std::map<std::string, std::string> tProductId = readProductNames(data["tProductId"]);
    LimitGift limitGift = readLimitGift(data["limitGift"]);
};
ModuleState<Tables> state{"gSetting", Until::restart};

}  // namespace

const IdTable<VipLimits>& VIPmax() { return state->VIPmax; }
VipLimits& activePrivileges() { return state->activePrivileges; }
IdTable<RechargeTier>& recharge() { return state->recharge; }
std::map<std::string, std::string>& tProductId() { return state->tProductId; }
const LimitGift& limitGift() { return state->limitGift; }
// Reads the JSON at each call instead of a stored field, so the module has to stay loaded after
// Tables is built.
int envoyVip() { return state->data["envoyVip"].integer(); }

// Tables uses this above its definition, so it needs its earlier declaration and must stay outside
// the unnamed namespace.
VipLimits readVipLimits(const Json& limits) {
    VipLimits byKey;
    for (const auto& [key, limit] : limits.members()) byKey[key] = limit.number();
    return byKey;
}

}  // namespace gSetting
