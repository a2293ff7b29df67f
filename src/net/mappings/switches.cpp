// "Old.GetSwitch": the feature switches, and the static texts that follow them.
#include "store/switches.hpp"

#include "host/sdk/sdkFunc.hpp"
#include "modules/navigation/logicMod.hpp"
#include "net/mappings/mappings.hpp"
#include "net/mappings/switchTable.hpp"
#include "store/chat.hpp"
#include "store/recharge.hpp"
#include "store/settings/court.hpp"
#include "store/settings/recharge.hpp"
#include "store/settings/treasure.hpp"
#include "store/union.hpp"

namespace mappings {
namespace {

constexpr int crossChatPosition = 2;
constexpr int familyLockedState = 2;
constexpr int mineRefreshItem = 318;
constexpr int banquetImmortal = 2;

constexpr std::pair<int, const char*> banquetItemTexts[] = {
    {104, "可用于开启本服皇家小宴"},
    {105, "可用于开启本服皇家小宴"},
    {106, "可用于开启本服皇家大宴"},
    {107, "可用于开启本服皇家大宴"},
};

/// From a pair of state and text. Once locked, the family stays so for this login.
void mapFamilyLock(const Json& sync) {
    // An empty pair keeps the state and text of the last reply.
    if (sync.empty()) return;
    auto& family = gConfigure::family();
    family.sync = sync.nth(1).integer();
    family.syncInfo = sync.nth(2).string();
    if (family.sync == familyLockedState) family.familyLock = 1;
}

void mapSwitchVector(const Json& values) {
    gConfigure::chat().crossChatData.isOpen = values.nth(crossChatPosition).integer();
    for (const auto& [position, key, whenMissing] : switchTable) {
        // A vector shorter than the table is fine: with 20 values, a row at position 25 gets its
        // own whenMissing, not a common default.
        gConfigure::activityKg()[std::string(key)] = values.nth(position).integer(whenMissing);
    }
}

void rebuildRechargeTiers() {
    // The list must be initialised before the loop reads it. The settings are emptied in between,
    // so that tiers no longer in the list do not linger.
    sdkFunc::initRechargeList();
    gSetting::recharge() = {};
    for (const auto& [id, product] : sdkFunc::sdkConfClass::getRechargeList()) {
        gSetting::recharge().set(id, {.price = product.price, .gold = product.gold, .present = product.present});
    }
}

void wordWithoutUnionMining() {
    if (auto* item = gSetting::treasure().find(mineRefreshItem)) {
        item->detail3 = "在九天灵境活动中使用，使用后刷新一座高级灵矿";
    }
}

// Items and the immortal are worded independently: an item missing from the settings is skipped,
// and a missing immortal ends the method with the item texts already in place.
void wordForBanquets() {
    for (const auto& [id, description] : banquetItemTexts) {
        if (auto* item = gSetting::treasure().find(id)) {
            item->from = "宴会活动商店，兑换商店等";
            item->detail3 = description;
        }
    }
    auto* immortal = gSetting::immortal().find(banquetImmortal);
    if (!immortal) return;
    immortal->talent = "每日首次赴宴入席，收益+50%";
    // The two %d stay in the text as placeholders, first the seats at the small banquet, then
    // those at the grand one. Code that fills them must pass two integers in this order.
    immortal->skillTxt = "(下级本服小宴席位+%d,本服大宴席位+%d)";
    // The first skill speaks of the small banquet and the second of the grand one; a skill that is
    // not there is passed over.
    if (auto* skill = nth(immortal->skills, 1)) skill->text = "额外获得本服小宴席位";
    if (auto* skill = nth(immortal->skills, 2)) skill->text = "额外获得本服大宴席位";
}

}  // namespace

void mappintTable_kg(const Json& body) {
    gConfigure::salesPackage().first = body["firstGiftBag"];
    gConfigure::isUpCfgOpen() = body["ConfigError"].integer();
    mapFamilyLock(body["Syn"].nth(1));
    // Comes before the texts below, which depend on switches. Without "kg" the switches keep their
    // earlier values, and the tiers and texts are still worked through.
    if (body.has("kg")) mapSwitchVector(body["kg"]);

    rebuildRechargeTiers();
    if (logicMod::getKgState("unionMining9_8") == 0) wordWithoutUnionMining();
    if (logicMod::isKgOn("banquet")) wordForBanquets();
}

}  // namespace mappings
