#include "config/repalaceSceneCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "modules/navigation/logicMod.hpp"

std::map<Scene, repalaceSceneCfg::Replacement> repalaceSceneCfg::tRepalace() {
    std::map<Scene, Replacement> rows;
    for (const auto& [id, row] : dataModule("config/repalaceSceneCfg")["tRepalace"].byId()) {
        rows[Scene{id}] = {logicMod::getKgState(row["switch"].string()), row["scenePath"].string()};
    }
    return rows;
}
