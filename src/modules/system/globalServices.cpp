/*
 * Reports network errors to the SDK, shows short logged tips and prepares the debug tool. A tip
 * stays on screen until its holder calls `cleanTip` on the value that `showGlobalTip` returned.
 */
#include "modules/system/globalServices.hpp"

#include "config/openConditionCfg.hpp"
#include "engine/core/clocks.hpp"
#include "engine/core/logging.hpp"
#include "host/kit/uiMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "host/tools/developerTools.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"

namespace globalFunction {

void sendNetErrorAdextension(const Json& details) {
    // Without details the event still carries an object, an empty one.
    sdkFunc::adextension({.eventId = "NetError", .extProcedureData = details.exists() ? details : Json::object()});
}

bool judgeSessionNotChange() { return rt->debugRunTimeData["sessionNotChange"].isTruthy(); }

GlobalTip showGlobalTip(const GlobalTipOptions& options) {
    const Group group = display::newGroup();
    display::newText(group,
                     {.text = options.tipStr, .size = options.fontSize, .color = palette::color(options.fontColor)})
        .anchor(0.5, options.anchorY)
        .at(options.x.value_or(screenW() - 80), options.y.value_or(40 + EX_T()));
    logging::print(options.logStr, "开始");
    return {group, options.logStr, clocks::uptime()};
}

void GlobalTip::cleanTip() const {
    group.remove();
    // Both readings are uptimes in milliseconds, so a change of the wall clock does not distort
    // the logged span.
    logging::print(logStr, "结束，时间", std::round(clocks::uptime() - startTime));
}

bool isUseDebugTool() { return rt->isDebugTool || developerTools::isPresent("debugTool"); }

void initDebugTool() {
    if (!isUseDebugTool()) return;
    developerTools::start("debugTool");
    // Replaces the scene's whole condition with a single one: 0 login days.
    openConditionCfg::conditionCfg()[Scene::SCENE_PRINCEREGENT].value = {{openConditionCfg::Type::loginDays, 0}};
}

}
