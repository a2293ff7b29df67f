// The open check of a scene id: the table of open conditions, measured against the store.
#include <algorithm>

#include "config/openConditionCfg.hpp"
#include "engine/core/text.hpp"
#include "host/controllers/functionUnlockController.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/navigation/gates.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/beauty.hpp"
#include "store/minister.hpp"
#include "store/prince.hpp"
#include "store/progress.hpp"
#include "store/settings/harem.hpp"

namespace logicMod {
namespace {

using openConditionCfg::Type;

// An id outside 1 to `harem().length()` is left out even if the store holds an entry for it, and
// so is any entry whose `isLock` is not 0.
Count countBeauties() {
    return std::ranges::count_if(gConfigure::beauty(), [](const auto& entry) {
        return entry.first >= 1 && entry.first <= gSetting::harem().length() && entry.second.isLock == 0;
    });
}

// A rank of exactly 6 counts; a locked minister does not, whatever the rank.
Count countKingMinisters() {
    constexpr int kingRank = 6;
    return std::ranges::count_if(gConfigure::minister(), [](const auto& entry) {
        return !entry.second.isLock && entry.second.nobilityMinister >= kingRank;
    });
}

// Pairs the test with its text, which is built whether or not the test passes. Limits are
// inclusive: with `num` 3, three beauties are enough. `crownPrince` ignores `num` and only asks
// whether there is one.
Unlock evaluate(Type type, Count num) {
    const auto& counters = gConfigure::achieveJudgeValue();
    const auto& princes = gConfigure::prince();
    switch (type) {
        case Type::campaignStage: return {true, ""};
        case Type::haremForce: return {globalFunction::getBeautyForce() >= num, text::cat("后宫势力达到", num)};
        case Type::beautyShows:
            // A missing count is taken as 0, so a positive `num` stays unmet.
            return {counters.historyBeautyShows.value_or(0) >= num, text::format("在储秀宫中处理选秀{}次", num)};
        case Type::beauties: return {countBeauties() >= num, text::format("拥有{}名妃子", num)};
        case Type::talks: return {counters.funTimes >= num, text::format("三宫六院谈心{}次", num)};
        case Type::adultPrinces: return {princes.knightedTotalMember >= num, text::format("培养{}个成年皇子", num)};
        case Type::princes:
            return {princes.totalMember >= num, text::format("在三宫六院谈心、关心中获得{}名皇子", num)};
        case Type::princeAttribute: return {princes.maxAttribute >= num, text::format("培养出{}属性的皇子", num)};
        case Type::strength: return {globalFunction::getTotalStrength() >= num, "国力达到" + numlib::formatWan(num)};
        case Type::ministers: return {ministerMod::getMinisterListNum() >= num, text::format("拥有{}名大臣", num)};
        case Type::kingMinisters: return {countKingMinisters() >= num, text::format("拥有{}名王爵大臣", num)};
        case Type::crownPrince: return {globalFunction::getCrownPrince() != nullptr, "拥有太子"};
        case Type::loginDays: return {counters.totalLogin >= num, text::format("累计登录{}天", num)};
    }
    // Reached by a type without a case above. It refuses, so one such type closes the whole scene,
    // and its empty text adds nothing to the reason.
    return {false, ""};
}

}

// While the switch "functionUnlock" is on, the controller alone decides and the table is not read.
// `subIndex` matters only there.
Unlock isOpenScene(Scene id, std::optional<int> subIndex) {
    if (isKgOn("functionUnlock")) {
        const auto [isOpen, condition] = functionUnlockController::funcIsOpen(id, subIndex);
        return {isOpen, condition};
    }
    openConditionCfg::Condition* row = lookUp(openConditionCfg::conditionCfg(), id);
    if (!row) return {};

    // A row that lists no types starts out closed, and nothing in the loop can open it.
    bool isOpen = !row->openType.empty();
    std::vector<std::string> texts;
    for (const Type type : row->openType) {
        const Unlock part = evaluate(type, valueOr(row->value, type));
        // There is no early exit: `evaluate` has already run for this type, so the reason lists
        // the met conditions too. If the first of two fails, both texts still appear.
        isOpen = isOpen && part.isOpen;
        if (!part.condition.empty()) texts.push_back(part.condition);
    }
    // Joined only when the row has no text yet, and written back through the pointer, so a later
    // check that finds this row reuses it. That works because the texts name the targets, not the
    // player's progress.
    if (row->condition.empty()) row->condition = text::join(texts, ",");
    return {isOpen, row->condition};
}

}
