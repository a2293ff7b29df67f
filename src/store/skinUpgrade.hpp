// The rules for upgrading minister skins, as the server has sent them since login.
#pragma once

#include "store/award.hpp"
#include "store/idTable.hpp"
#include "store/section.hpp"

namespace gConfigure {

struct SkinUpgradeStep {
    std::optional<AwardTuple> cost;
    int additionType = 0;
    double additionValue = 0;
};

/// By the level that the step reaches.
using SkinUpgradeSteps = IdTable<SkinUpgradeStep>;

struct SkinUpgradeRules {
    /// The first generation of rules: by quality, for the skins of `canUpgradeSkinIdList`.
    IdTable<SkinUpgradeSteps> upgradeCostCfg;
    std::vector<int> canUpgradeSkinIdList;
    /// The second generation: by server skin id. Those ids overlap the qualities, hence a map of its own.
    IdTable<SkinUpgradeSteps> upgradeCostCfgBySkin;
};

inline SkinUpgradeRules& ministerSkinUpgradeCfg() { return section<SkinUpgradeRules>(); }

}  // namespace gConfigure
