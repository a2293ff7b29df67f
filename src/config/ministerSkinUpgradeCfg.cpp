/*
 * Answers whether a minister's skin can be upgraded, what the next level costs and what a level
 * adds. Two generations of rules live side by side in the shared configuration: one finds its
 * steps by the skin's quality, the other by the skin's own server id. The functions ending in New
 * ask a switch on each call and either use the rules by skin or hand over to their older
 * counterparts. Both generations share the same helpers once the steps are found, and both take
 * the current level from the player's wardrobe. The init functions must have filled the rules
 * before the questions make sense.
 */
#include "config/ministerSkinUpgradeCfg.hpp"

#include <algorithm>
#include <array>

#include "config/skinIdCSmapping.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/settings/minister.hpp"
#include "store/skinUpgrade.hpp"

namespace ministerSkinUpgradeCfg {
namespace {

using Steps = gConfigure::SkinUpgradeSteps;

constexpr std::array skinTypeCfg{"经典", "珍藏", "史诗", "传说", "限定"};
constexpr int allQualifications = 0;
const std::map<int, std::string> additionTypeCfg{{allQualifications, "四项资质"}};

gConfigure::SkinUpgradeRules& rules() { return gConfigure::ministerSkinUpgradeCfg(); }

bool goesBySkin() { return logicMod::isKgOn("additionalSkin"); }

// Finds the owning minister first, because the wardrobes are kept by minister, and then the skin
// in that wardrobe by its server id. The result is null when the skin is not mapped, the minister
// has no wardrobe or the wardrobe lacks the skin. The pointer leads to the stored record itself,
// which is how setSkinLv changes it.
gSetting::MinisterSkin* findRecord(int sSkinId) {
    const auto skin = getMinisterIdAndCSkinIdOnSSkinId(sSkinId);
    auto* wardrobe = skin ? gSetting::ministerDressInfo().find(skin->ministerId) : nullptr;
    return wardrobe ? wardrobe->find(sSkinId) : nullptr;
}

// Both give null for a skin without a record.

const Steps* stepsOfQuality(int sSkinId) {
    const auto* record = findRecord(sSkinId);
    return record ? rules().upgradeCostCfg.find(record->quality) : nullptr;
}

const Steps* stepsOfSkin(int sSkinId) {
    // The record serves here only as proof that the skin is there; unlike the quality lookup, the
    // rules are found by the skin id.
    return findRecord(sSkinId) ? rules().upgradeCostCfgBySkin.find(sSkinId) : nullptr;
}

// The number of steps is taken as the highest level, so the steps must run from 1 without gaps.
// With 5 steps, level 4 is below the top and level 5 is at it. Missing steps count as not at the
// top.
bool isAtTop(const Steps* steps, int sSkinId) { return steps && steps->length() <= getSkinLv(sSkinId); }

// The price of a level is stored on the step that it leads to: at level 3 of 5, the cost is that
// of step 4. The check for the top comes first because there is no step beyond it to fetch.
// Nothing is also returned when the step itself carries no cost.
std::optional<AwardTuple> nextCost(const Steps* steps, int sSkinId) {
    if (!steps || isAtTop(steps, sSkinId)) return std::nullopt;
    return steps->get(getSkinLv(sSkinId) + 1).cost;
}

Addition additionAt(const Steps* steps, int lv) {
    const auto* step = steps ? steps->find(lv) : nullptr;
    // The default has type 0, the same number as allQualifications, so a missing step is told from
    // a real one by its zero value and empty name, not by its type.
    if (!step) return {};
    return {
        .type = step->additionType, .value = step->additionValue, .name = valueOr(additionTypeCfg, step->additionType)};
}

// An empty tuple stands for a step without a cost, and is caught before readAward has to take it
// apart.
std::optional<AwardTuple> readCost(const Json& tuple) {
    return tuple.empty() ? std::nullopt : std::optional(readAward(tuple));
}

}  // namespace

std::string getMinisterSkinType(int quality) {
    const auto* name = nth(skinTypeCfg, quality);
    return name ? *name : "";
}

// Searches the ministers one after another and stops at the first whose map holds the server id.
std::optional<ClientSkin> getMinisterIdAndCSkinIdOnSSkinId(int sSkinId) {
    for (const auto& [ministerId, skins] : skinIdCSmapping::S2CMapMinister()) {
        if (const int* cSkinId = skins.find(sSkinId)) return ClientSkin{ministerId, *cSkinId};
    }
    return std::nullopt;
}

// Does nothing for a skin without a record; it never creates one.
void setSkinLv(int sSkinId, int newLv) {
    if (auto* record = findRecord(sSkinId)) record->lv = newLv;
}

// Gives 0 both for a skin without a record and for one whose record stands at level 0.
int getSkinLv(int sSkinId) {
    const auto* record = findRecord(sSkinId);
    return record ? record->lv : 0;
}

void initCfg(const Json& data) {
    for (const Json& quality : data["upgradeCostCfg"]) {
        Steps& steps = rules().upgradeCostCfg.set(quality["skinType"].integer(), {});
        for (const Json& step : quality["cfg"]) {
            // Here the cost is a list of tuples, of which only the first is used; the rules by
            // skin hold the tuple directly.
            steps.set(step["level"].integer(), {.cost = readCost(step["cost"][0]),
                                                .additionType = step["additionType"].integer(),
                                                .additionValue = step["additionValue"].number()});
        }
    }
    std::vector<int>& skinIds = rules().canUpgradeSkinIdList;
    std::ranges::copy(data["canUpgradeSkinIdList"].integers(), std::back_inserter(skinIds));
    // judgeIsCanUpgradeSkin looks ids up by binary search, which needs the whole list in order,
    // including ids that were there before this call.
    std::ranges::sort(skinIds);
}

void initUpgradeCfg(const Json& data) {
    const auto skinId = data["skinId"].optInteger();
    // An entry that names no skin has no key to be stored under and is passed over.
    if (!skinId) return;
    const auto readStep = [](const Json& step) {
        return gConfigure::SkinUpgradeStep{.cost = readCost(step["cost"]),
                                           .additionType = allQualifications,
                                           .additionValue = step["additionValue"].number()};
    };
    rules().upgradeCostCfgBySkin.set(*skinId, readIdTable(data["upgradeCfg"], readStep));
}

bool judgeIsCanUpgradeSkinNew(int sSkinId) {
    if (!goesBySkin()) return judgeIsCanUpgradeSkin(sSkinId);
    // In this generation there is no list of permitted skins: having at least one step is what
    // makes a skin upgradable. Id 0 never is.
    return sSkinId != 0 && !rules().upgradeCostCfgBySkin.get(sSkinId).empty();
}

bool judgeIsMaxLvNew(int sSkinId) {
    if (!goesBySkin()) return judgeIsMaxLv(sSkinId);
    // An empty set of steps has length 0, which isAtTop would take for the top even at level 0.
    // The first condition keeps such skins from being reported as fully upgraded.
    return judgeIsCanUpgradeSkinNew(sSkinId) && isAtTop(stepsOfSkin(sSkinId), sSkinId);
}

std::optional<AwardTuple> getUpgradeCostNew(int sSkinId) {
    return goesBySkin() ? nextCost(stepsOfSkin(sSkinId), sSkinId) : getUpgradeCost(sSkinId);
}

Addition getAdditionNew(int sSkinId, int lv) {
    return goesBySkin() ? additionAt(stepsOfSkin(sSkinId), lv) : getAddition(sSkinId, lv);
}

bool judgeIsCanUpgradeSkin(int sSkinId) {
    // Relies on initCfg having left the list sorted.
    return sSkinId != 0 && std::ranges::binary_search(rules().canUpgradeSkinIdList, sSkinId);
}

bool judgeIsMaxLv(int sSkinId) { return isAtTop(stepsOfQuality(sSkinId), sSkinId); }

std::optional<AwardTuple> getUpgradeCost(int sSkinId) { return nextCost(stepsOfQuality(sSkinId), sSkinId); }

Addition getAddition(int sSkinId, int lv) { return additionAt(stepsOfQuality(sSkinId), lv); }

}  // namespace ministerSkinUpgradeCfg
