#include "lib/func/shortage.hpp"

#include "host/kit/gameUi/notes.hpp"
#include "launch/screen.hpp"
#include "layer/useSilverFoodAndSoldier.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/diligence.hpp"

namespace func {
namespace {

constexpr double wordSize = 24;

RichSegment link(const std::string& words, Fn<void()> onRelease) {
    return {.content = words,
            .size = wordSize,
            .color = "newColor3",
            .isUnderLine = true,
            .onRelease = std::move(onRelease)};
}

void leaveFor(Scene scene, const SceneParams& params) {
    musicMod::stopMusic(false, 0);
    musicMod::playMusic("diligence", "bgm");
    convertMod::gotoScene(scene, params);
}

}

void goDillgence(const ShortageOptions& options) {
    const Group guide = display::newGroup(mainGroup()).setName("goDillgenceGroup");
    const auto goLevy = [guide, options] {
        leaveFor(Scene::SCENE_DILIGENCE, DiligenceParams{options.backToOtherScene});
        guide.remove();
    };
    const auto useItems = [guide, options] {
        guide.remove();
        if (!options.isUseItem) return leaveFor(Scene::SCENE_TREASURE, HostParams{{{"showTabId", 2}}});
        commonLayer::useSilverFoodAndSoldier({.useType = options.useType, .refreshListener = options.refreshListener});
    };
    gameUiMod::showGuideBox(guide, {.normal = 3,
                                    .content = {{.content = options.label, .size = wordSize, .color = "newColor4"},
                                                {.yPadding = 20},
                                                link(options.text1, goLevy),
                                                {.xPadding = 40},
                                                link(options.text2, useItems)},
                                    .onClose = [guide] { guide.remove(); }});
}

}
