// What the drill ground's screens hand each other: the battle preparation's parameters, and what the hub is told
// when a fight or a pursuit comes back to it.
#pragma once

#include <optional>

#include "engine/core/json.hpp"

namespace drillGround {

inline constexpr char preFightPath[] = "scenes.drillGroundCrossServiceUnionNew.preFight.scene";

/// The fight that the preparation asks the server for.
struct DrillFightParams {
    int nFightType = 1;
    std::optional<Json> npcId{};
    std::optional<Json> roleId{};
    std::optional<int> ministerId{};
    /// No screen sets it, so a catch always asks in a loop.
    bool isNpc = false;
};

/// With "newDrillGroundUnion" at 0 the battle preparation, by its path; otherwise the map fight, by its scene id,
/// with the same parameters and `enterStyle` 2.
void goFight(const DrillFightParams& params);

/// The state of the hub's send, which the pursuit screen checks.
struct DrillPursuitParams {
    std::optional<int> state{};
};

/// What the battle preparation hands back after a settlement, and the pursuit screen after a pursuit.
struct DrillHubParams {
    std::optional<int> ministerId{};
    std::optional<int> isAllKill{};
    std::optional<Count> winTimes{};
    Count addScore = 0;
    bool isPursuit = false;
    std::optional<Json> roleId{};
};

}
