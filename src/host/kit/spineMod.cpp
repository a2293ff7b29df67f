#include "host/kit/spineMod.hpp"

#include <cmath>
#include <numbers>

#include "host/kit/imgMod.hpp"
#include "host/kit/skin/skin.hpp"

namespace spineMod {
namespace {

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
    const Skeleton skeleton =
        display::newSkeleton(parent, {.figure = figureOf("assets/spine/" + name + ".png", options.drawFigure)});
    if (options.onComplete)
        skeleton.onComplete([onComplete = options.onComplete](const SkeletonClip&) { onComplete(); });
    return skeleton.show({.animationName = options.animationName, .isLoop = options.isLoop});
}

}
