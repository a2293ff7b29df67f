// The player's items, whether they ship with the client or the server defines them. Nothing here sends an event.
#pragma once

#include "config/gEnum/prop.hpp"
#include "store/items.hpp"
#include "store/settings/treasure.hpp"

namespace propMod {

inline constexpr int treasureMapId = 1;

/// Whether the server defines the item; nothing for an id that nobody does.
std::optional<bool> isSuperProp(int id);

/// The item's stock, or null. For an id of both kinds this is the shipped item's.
gConfigure::Stock* getPropAttr(int id);

/// What describes an item of either kind. `factor` is a shipped item's; the fields after it are the server's.
struct PropCfg {
    std::string title;
    std::string detail3;  ///< The description.
    std::string from;
    double factor = 0;
    std::string detail;
    std::string picUrl;
    std::string picVer;
    std::optional<gEnum::Prop> useType;
};
std::optional<PropCfg> getPropCfg(int id);
/// One text of it, empty for an unknown item: `getPropCfg(id, &PropCfg::title)`.
std::string getPropCfg(int id, std::string PropCfg::*text);

/// Nothing, not 0, for an unknown item; the three writers ignore one.
std::optional<Count> getPropNumber(int id);
void addPropNumber(int id, Count amount);
void setPropNumber(int id, Count number);
/// A reply's tuple of an item and how many he holds sets that count; one that lacks either tells nothing of it.
void takeHeldNumber(const Json& tuple);
/// Stops at 0.
void subPropNumber(int id, Count amount);

/// 0 for what is not for sale.
Count getPropPrice(int id);
gEnum::Prop getPropUseType(int id);

/// The texts of a resource, or null.
const gSetting::GoodsTexts* getBaseAttr(int id);

struct ItemLimit {
    gConfigure::TreasureLimit limit;
    bool isCanUse = true;  ///< False while the limit's window is open.
};
std::optional<ItemLimit> getTreasureLimit(int id);

struct MinisterItemLimit {
    bool isHasLimit = false;
    bool isCanUse = true;
    std::optional<Count> limitMax;  ///< Only while the limit's window is open.
    std::string strTime;
};
MinisterItemLimit getMinisterTreasureLimit(int ministerId, int itemId);

}  // namespace propMod
