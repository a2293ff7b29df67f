/*
 * Chooses between two routes into a fight by one switch: the value 1 opens the map fight, any
 * other value the preparation scene.
 */
#include "scenes/drillGroundCrossServiceUnionNew/params.hpp"

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/logicMod.hpp"

namespace drillGround {

void goFight(const DrillFightParams& params) {
    if (logicMod::getKgState("newDrillGroundUnion") != 1) {
        sceneManager::gotoScene(preFightPath, {.params = SceneParams(params)});
        return;
    }
    Json fields = {{"nFightType", params.nFightType}, {"enterStyle", 2}};
    // An id that is not set is left out of the fields, not sent as an empty value.
    if (params.npcId) fields.set("npcId", *params.npcId);
    if (params.roleId) fields.set("roleId", *params.roleId);
    if (params.ministerId) fields.set("ministerId", *params.ministerId);
    convertMod::gotoScene(Scene::SCENE_DRILLGROUND_MAPFIGHT, HostParams{fields});
}

}
