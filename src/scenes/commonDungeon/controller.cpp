/*
 * Asks the server to enter a dungeon and acts on the reply. gotoDungeon reads the configuration
 * entry, sends its enter command through a Model, and then either opens the scene with the reply
 * as its data or shows a short prompt with the daily opening hours.
 */
#include "scenes/commonDungeon/controller.hpp"

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "modules/navigation/convertMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/commonDungeon/config.hpp"
#include "scenes/commonDungeon/model.hpp"

namespace commonDungeon {
namespace {

constexpr Millis promptDelay = 200, promptFade = 1000;

void showNotOpen(const Json& config) {
    const Json& times = config["dungeonConfig"];
    const Group holder = display::newGroup(mainPopupGroup());
    uiMod::createMaskLayer(holder, {.alpha = 0.01});
    const Group bar = uiMod::createPromptBar(
        holder,
        {.style = 4,
         .rich = {{.content = "副本尚未开启", .size = 28},
                  {.yPadding = 10},
                  {.content = text::cat("开启时间：每日", times["startTime"].string(), "-", times["endTime"].string()),
                   .size = 26}},
         .height = 120});
    bar.at(screenMW(), screenMH()).setAlpha(0.6);
    // Everything hangs on the holder, so removing it takes the mask and the bar together, 200 +
    // 1000 = 1200 ms after the prompt appears.
    tween::to(bar, {.time = promptFade, .delay = promptDelay, .alpha = 1, .onComplete = [holder] { holder.remove(); }});
}

}

void gotoDungeon(int dungeonType) {
    const Json config = configDetail(dungeonType);
    const auto model = std::make_shared<Model>();
    // The callback keeps its own copy of config, because the prompt needs the times after this
    // function has returned.
    model->request_enter(dungeonType, config["cmd"], {[config](const Json& body) {
                             if (!mappings::readFlag(body["isOpen"])) return showNotOpen(config);
                             sceneManager::gotoScene(scenePath, {.params = HostParams{{{"data", body}}}});
                         }});
}

}
