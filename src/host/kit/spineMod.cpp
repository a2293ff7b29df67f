/*
 * Makes a skeleton out of one still picture and sets it in motion by scale and alpha. `create`
 * joins the caller's clip lengths with those read from the art data and hands the engine a figure.
 * That figure works in two stages: one call builds the picture in the body it is given, and the
 * poser it returns then sets the picture for a clip and a progress. `clipTime` answers from the
 * art data alone.
 */
#include "host/kit/spineMod.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/skin/skin.hpp"
#include "lib/func/layout.hpp"

namespace spineMod {
namespace {

using ClipTimes = std::map<std::string, Millis>;

/// Real skeletons carry their own lengths; the art files give those of the stand-ins, by skeleton and clip.
struct State {
    // An entry that is no number, or not above 0, is left out, so its clip falls back to
    // `defaultClipTime`. Where two art modules name the same clip of a skeleton, the one read
    // later wins.
    State() {
        for (const std::string& name : dataModules::namesIn("art")) {
            for (const auto& [skeleton, clips] : dataModule(name)["skeletons"].members()) {
                for (const auto& [clip, time] : clips.members()) {
                    if (const auto length = time.optNumber(); length && *length > 0) lengths[skeleton][clip] = *length;
                }
            }
        }
    }

    std::map<std::string, ClipTimes> lengths;
};
ModuleState<State> state{"host.kit.spineMod", Until::restart};

/// A light swells and dies away in each run that is played once; anything else breathes.
SkeletonFigure figureOf(const std::string& path, const Fn<void(Group)>& drawFigure) {
    return [path, drawFigure](Group body) -> SkeletonPoser {
        const Group picture = display::newGroup(body);
        if (drawFigure)
            drawFigure(picture);
        else
            imgMod::newImage(picture, path);
        const auto look = drawFigure ? std::nullopt : skin::lookOf(path);
        const bool isLight = look && look->kind == "glow";
        return [picture, isLight](const SkeletonClip& clip, double progress) {
            // Gives 0, 1, 0 at progress 0, 0.5, 1, so a loop joins without a jump: a looping light
            // goes from alpha 0.35 to 0.6 and back.
            const double swell = std::sin(progress * std::numbers::pi);
            if (!isLight)
                picture.setScale(1, 1 + 0.015 * swell * swell);
            else if (clip.isLoop)
                picture.setScale(1).setAlpha(0.35 + 0.25 * swell * swell);
            else
                picture.setScale(0.6 + 0.6 * progress).setAlpha(swell);
        };
    };
}

}

Skeleton create(Group parent, const SpineOptions& options) {
    const std::string& name = options.spineName.empty() ? options.jsonName : options.spineName;
    ClipTimes clipTimes = options.clipTimes;
    // `merge` adds only the clips that are not there yet, so the caller's lengths win over the
    // art's.
    clipTimes.merge(valueOr(state->lengths, name, ClipTimes{}));
    const Skeleton skeleton =
        display::newSkeleton(parent, {.clipTimes = std::move(clipTimes),
                                      .defaultClipTime = defaultClipTime,
                                      .figure = figureOf("assets/spine/" + name + ".png", options.drawFigure)});
    if (options.isLockColor) func::lockColor(skeleton);
    if (options.onComplete)
        skeleton.onComplete([onComplete = options.onComplete](const SkeletonClip&) { onComplete(); });
    return skeleton.show({.animationName = options.animationName, .isLoop = options.isLoop});
}

Millis clipTime(const std::string& spineName, const std::string& animationName) {
    return valueOr(valueOr(state->lengths, spineName, ClipTimes{}), animationName, defaultClipTime);
}

}
