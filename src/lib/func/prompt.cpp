/*
 * Shows short messages, either as a toast that is also reported to telemetry or as a banner that
 * slides up and down again, with a star sprite that can be used alone.
 */
#include "lib/func/prompt.hpp"

#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/screen.hpp"
#include "lib/common/display.hpp"

namespace func {

Group prompt(const std::string& str, const PromptOptions& options) {
    const bool meansUsualHeight = options.ydeta == 80 || options.ydeta == 100;
    const double y = meansUsualHeight ? PromptOptions{}.ydeta : options.ydeta;
    const Group toast = gameUiMod::showPrompt(str, options.attr, y, options.parent, options.duration);
    sdkFunc::adextension({.eventId = "client_prompt", .extProcedureData = {{"tip", str}}, .isRepeat = true});
    return toast;
}

void showMessage(const std::string& str, bool withStars) {
    // The parts are placed at the bottom edge inside one group, so moving that group carries them
    // all.
    const Group banner = display::newGroup();
    imgMod::newImage(banner, "assets/unpack/box_draw/throne_feast_box.png", screenMW(), screenH());
    const Text words = display::newText(banner, {.text = str, .size = 22, .font = display::systemFontBold});
    uiMod::setFontColor(words.at(screenMW(), screenH()), "newColor13");
    if (withStars) starsOfSkyAnimation(banner, screenH());

    // Up 150 in 600 ms, a rest of 1000, then back in 500: the banner is cleaned away after about
    // 2.1 seconds, and the endlessly looping stars, being its child, with it.
    tween::chain(banner, {{.time = 600, .y = -150}, {.time = 500, .delay = 1000, .y = 0}},
                 [banner] { common::cleanGroups(banner); });
}

Sprite starsOfSkyAnimation(Group parent, double y, int loopCount, Millis cycle) {
    return spriteMod::createSprite(parent, {.sprName = "update_star", .time = cycle, .loopCount = loopCount})
        .at(screenMW(), y)
        .play();
}

}  // namespace func
