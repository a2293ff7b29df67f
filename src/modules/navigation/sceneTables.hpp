// Which screen each scene id and overlay id stands for.
#pragma once

#include <span>

#include "config/gEnum/scene.hpp"
#include "engine/core/basics.hpp"
#include "engine/scene/sceneParams.hpp"

namespace convertMod {

struct SceneRow {
    Scene id;
    std::string path;
    std::string desc;
    SceneParams extParams;  ///< laid over the caller's on every visit
};

inline constexpr const char* loginScenePath = "scenes.login.scene";
/// Screens that an open check may show in place of a row's own.
inline constexpr const char* weeklyDrillGroundPath = "scenes.drillGroundNew.week.enter.scene";
inline constexpr const char* limitActivityHallPath = "scenes.limitActivity_New.scene";

std::span<const SceneRow> tScenesNew();
std::span<const SceneRow> tOverlays();
/// Null when the table has no row for that id.
const SceneRow* findRow(std::span<const SceneRow> table, Scene id);

/// Where a task with that target number leads.
std::optional<Scene> sceneOfTask(int taskScene);

}
