// Halo combinations: ministers who share conditions whose levels raise their attributes. Emptied at every login.
#pragma once

#include "engine/core/json.hpp"

#include <optional>
#include <string>
#include <vector>

namespace haloInfo {

enum class EffectType { flat = 1, fractionOfBase = 2 };

struct LevelConfigure {
    int level = 0;
    Json condition;
    double addition = 0;
    Count needValue = 0;
    std::string describe;
    EffectType effectType = EffectType::flat;
    Json costProp;
};

struct Detail {
    std::string haloName;
    int conditionType = 0;
    int level = 0;
    Count curValue = 0;
    std::vector<LevelConfigure> configure;
};

struct Halo {
    int combineId = 0;
    std::vector<int> combineList;
    std::vector<Detail> details;
};

/// Replaces every combination and so forgets their progress. An empty block changes nothing.
void mapMinisterHaloCfg(const Json& block);

/// The last combination that lists the minister. Lookups give null for none, and last until the next mapping.
const Halo* getHaloCfg(int ministerId);
std::vector<int> getCombineList(int ministerId);
const Detail* getHaloDetail(int ministerId, int conditionType = 0);
int getHaloId(int ministerId, int conditionType = 0);
std::string getHaloIconPath(int ministerId, int conditionType = 1);
bool judgeHaloIsMaxLevel(int ministerId, int conditionType = 0);

struct LevelQuery {
    int ministerId = 0;
    int conditionType = 0;
    int level = 0;
};
const LevelConfigure* getHaloConfigureDetail(const LevelQuery& query);

struct LevelUpdate {
    int ministerId = 0;
    int combineId = 0;
    std::optional<int> conditionType;
    int level = 0;
};
/// Changes the minister's combination and the named one.
void updateHaloLevel(const LevelUpdate& update);

struct ProgressUpdate {
    int ministerId = 0;
    std::optional<int> combineId;
    std::optional<int> conditionType;
    Count curValue = 0;
};
/// Changes the named combination, or the minister's when none is named.
void updateHaloCurValue(const ProgressUpdate& update);

/// The operations above as one object, which the minister service hands to those that read halos. The combinations
/// themselves are made at the first lookup.
struct Store {
    void mapMinisterHaloCfg(const Json& block) const { haloInfo::mapMinisterHaloCfg(block); }
    const Halo* getHaloCfg(int ministerId) const { return haloInfo::getHaloCfg(ministerId); }
    std::vector<int> getCombineList(int ministerId) const { return haloInfo::getCombineList(ministerId); }
    const Detail* getHaloDetail(int ministerId, int conditionType = 0) const {
        return haloInfo::getHaloDetail(ministerId, conditionType);
    }
    int getHaloId(int ministerId, int conditionType = 0) const {
        return haloInfo::getHaloId(ministerId, conditionType);
    }
    std::string getHaloIconPath(int ministerId, int conditionType = 1) const {
        return haloInfo::getHaloIconPath(ministerId, conditionType);
    }
    bool judgeHaloIsMaxLevel(int ministerId, int conditionType = 0) const {
        return haloInfo::judgeHaloIsMaxLevel(ministerId, conditionType);
    }
    const LevelConfigure* getHaloConfigureDetail(const LevelQuery& query) const {
        return haloInfo::getHaloConfigureDetail(query);
    }
    void updateHaloLevel(const LevelUpdate& update) const { haloInfo::updateHaloLevel(update); }
    void updateHaloCurValue(const ProgressUpdate& update) const { haloInfo::updateHaloCurValue(update); }
};
inline constexpr Store store{};

}  // namespace haloInfo
