// What the player must have reached before a scene of the court opens.
#pragma once

#include "config/gEnum/scene.hpp"
#include "engine/core/json.hpp"

namespace openConditionCfg {

enum class Type {
    campaignStage = 1,  ///< always met
    haremForce,
    beautyShows,
    beauties,
    talks,
    adultPrinces,
    princes,
    princeAttribute,
    strength,
    ministers,
    kingMinisters,
    crownPrince,
    loginDays,
};

struct Condition {
    std::string condition;  ///< As it is told to the player. An empty one is composed by the next open check.
    /// The feature's picture: a frame of the atlas "open_condition_<sheetIndex>".
    std::string imgName;
    int sheetIndex = 1;
    std::vector<Type> openType;   ///< All must be met.
    std::map<Type, Count> value;  ///< The thresholds; a missing one is 0.
};

/// Changes to the rows hold until the next restart.
std::map<Scene, Condition>& conditionCfg();

/// Takes the friends row's thresholds from the server's configuration of conditions.
void applyServerConditions(const Json& cfg);

}
