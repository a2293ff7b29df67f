/*
 * Keeps the list of halo combinations, with the level and progress reached in each condition, and
 * answers lookups by minister. A mapping fills the list. Lookups then find the minister's
 * combination first and the condition or level row inside it, while the two update functions write
 * level and progress into those same rows.
 */
#include "config/haloInfo.hpp"

#include <algorithm>
#include <ranges>

#include "config/ministerSkillCfg.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"

namespace haloInfo {
namespace {

/// The two kinds of condition that stand for a skill, and so have an id.
constexpr int specialSkillKind = 0;
constexpr int combinationKind = 1;
constexpr int specialSkillIdOffset = 10000;
constexpr std::string_view iconFolder = "assets/unpack/icon/minister_item/skill_new/";

ModuleState<std::vector<Halo>> halos{"config.haloInfo", Until::login};

LevelConfigure readLevel(const Json& entry) {
    return {.level = entry["level"].integer(),
            .condition = entry["condition"],
            .addition = entry["addition"].number(),
            .needValue = entry["needValue"].count(),
            .describe = entry["describe"].string(),
            .effectType = entry["effectType"].as(EffectType::flat),
            .costProp = entry["costProp"]};
}

// The progress is not read here, so curValue stays 0 until an update sets it.
Detail readDetail(const Json& detail) {
    return {.haloName = detail["haloName"].string(),
            .conditionType = detail["conditionType"].integer(),
            .level = detail["level"].integer(),
            .configure = detail["configure"].list(readLevel)};
}

Halo readHalo(const Json& halo) {
    return {.combineId = halo["combineId"].integer(),
            .combineList = halo["combineList"].integers(),
            .details = halo["details"].list(readDetail)};
}

// An id of 0 or below, or a minister in no list, gives an empty optional. That differs from every
// combineId, so the setters then change nothing.
std::optional<int> combinationOf(int ministerId) {
    const Halo* halo = ministerId > 0 ? getHaloCfg(ministerId) : nullptr;
    return halo ? std::optional{halo->combineId} : std::nullopt;
}

// Only the first detail of the condition type changes, whereas setProgress changes every match. An
// absent conditionType equals no row's number, so nothing is written.
void setLevel(std::optional<int> combineId, const LevelUpdate& update) {
    for (Halo& halo : *halos) {
        if (halo.combineId != combineId) continue;
        Detail* first = findBy(halo.details, &Detail::conditionType, update.conditionType);
        if (first) first->level = update.level;
    }
}

void setProgress(std::optional<int> combineId, const ProgressUpdate& update) {
    for (Halo& halo : *halos) {
        if (halo.combineId != combineId) continue;
        for (Detail& detail : halo.details) {
            if (detail.conditionType == update.conditionType) detail.curValue = update.curValue;
        }
    }
}

}

void mapMinisterHaloCfg(const Json& block) {
    if (!block.items().empty()) *halos = block.list(readHalo);
}

const Halo* getHaloCfg(int ministerId) {
    // Searching from the back lets a later combination win: with the lists {1, 2} and {2, 3},
    // minister 2 gets the second.
    for (const Halo& halo : *halos | std::views::reverse) {
        if (holds(halo.combineList, ministerId)) return &halo;
    }
    return nullptr;
}

std::vector<int> getCombineList(int ministerId) {
    const Halo* halo = getHaloCfg(ministerId);
    return halo ? halo->combineList : std::vector<int>{};
}

const Detail* getHaloDetail(int ministerId, int conditionType) {
    const Halo* halo = getHaloCfg(ministerId);
    return halo ? findBy(halo->details, &Detail::conditionType, conditionType) : nullptr;
}

// Combination 3 gives 10003 for kind 0 and 3 for kind 1; other kinds, and ministers without a
// combination, give 0.
int getHaloId(int ministerId, int conditionType) {
    const Halo* halo = getHaloCfg(ministerId);
    if (!halo) return 0;
    if (conditionType == specialSkillKind) return halo->combineId + specialSkillIdOffset;
    return conditionType == combinationKind ? halo->combineId : 0;
}

std::string getHaloIconPath(int ministerId, int conditionType) {
    const Halo* halo = getHaloCfg(ministerId);
    // Without a combination the path is built as for combination 1, so the caller gets a path in
    // every case.
    const int combineId = halo ? halo->combineId : 1;
    if (conditionType == specialSkillKind) {
        // The pictures go by the client's skill numbers.
        const Count iconId = Count{combineId} - ministerSkillCfg::serverSkillOffset + specialSkillIdOffset;
        return text::cat(iconFolder, "halo_or_special_skill/spec_", iconId, ".png");
    }
    return text::cat(iconFolder, "condition_halo/", combineId, "_", conditionType, ".png");
}

bool judgeHaloIsMaxLevel(int ministerId, int conditionType) {
    const Detail* detail = getHaloDetail(ministerId, conditionType);
    // The search for the maximum needs at least one row, since its result is dereferenced; a
    // condition without level rows counts as not at its maximum.
    if (!detail || detail->configure.empty()) return false;
    // The highest level is searched for, so the rows need no particular order.
    return std::ranges::max_element(detail->configure, {}, &LevelConfigure::level)->level <= detail->level;
}

const LevelConfigure* getHaloConfigureDetail(const LevelQuery& query) {
    const Detail* detail = getHaloDetail(query.ministerId, query.conditionType);
    return detail ? findBy(detail->configure, &LevelConfigure::level, query.level) : nullptr;
}

void updateHaloLevel(const LevelUpdate& update) {
    setLevel(combinationOf(update.ministerId), update);
    if (update.combineId > 0) setLevel(update.combineId, update);
}

void updateHaloCurValue(const ProgressUpdate& update) {
    // An id that is present wins over the minister: if it is 0 or below, nothing changes, not even
    // the minister's own combination.
    if (!update.combineId) {
        setProgress(combinationOf(update.ministerId), update);
    } else if (*update.combineId > 0) {
        setProgress(update.combineId, update);
    }
}

}
