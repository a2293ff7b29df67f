#include "net/speedTestView.hpp"

#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/common/display.hpp"
#include "modules/system/globalServices.hpp"

Fn<void()> netTestMod::showSpeedTestView(const std::string& urlKey) {
    const Group loading = display::newGroup(mainGroup());
    uiMod::createMaskLayer(loading, {.alpha = 0.01});
    spriteMod::createSprite(loading, {.sprName = "loading"}).at(HALF_W(), HALF_H()).play();

    // The tip stands on the stage, where a restart in the middle of a test would leave it behind.
    const globalFunction::GlobalTip tip = globalFunction::showGlobalTip({.logStr = urlKey + "测速", .tipStr = "..."});
    loading.onRemove([tip] { tip.cleanTip(); });
    return [loading] { common::cleanGroups(loading); };
}
