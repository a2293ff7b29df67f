#include "host/scenes/territoryDoors.hpp"

#include "engine/core/dataModules.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"
#include "scenes/commonTerrioryBossView/view.hpp"

namespace mainCity {

/// The editor has no id of its own, and stands in the place of the territory.
void openMapTool() {
    convertMod::gotoScene(Scene::SCENE_TERRITORY, {}, [](Scene, SceneParams&) {
        return convertMod::Verdict{true, mapToolPath};
    });
}

void replayBossFight() {
    const auto showVictory = [] {
        gameUiMod::createCongratulationView(
            {.title = "战斗胜利", .label = {"据点守军已被击退"}, .maskListener = commonTerrioryBossView::destroy});
    };
    commonTerrioryBossView::createFightView(
        mainPopupGroup(),
        {.fightInfo = dataModule("config/sampleFightReport"), .isShowBg = true, .funcShowResult = showVictory});
}

}
