// Skeletal animations by name.
#pragma once

#include "engine/motion/skeleton.hpp"

namespace spineMod {

struct SpineOptions {
    std::string spineName{};
    std::string jsonName{};  ///< In place of the name: the base name of the skeleton's files.
    std::string animationName = "animation";
    bool isLoop = false;
    /// Keeps its own colours when a group around it is greyed.
    bool isLockColor = false;
    Fn<void()> onComplete{};            ///< After every run.
    Fn<void(Group body)> drawFigure{};  ///< In place of the picture.
    /// Lengths of clips by animation name, over those that `data/art/` gives the skeleton.
    std::map<std::string, Millis> clipTimes{};
};

/// It holds its first clip and waits for `play`. What is seen is the picture "assets/spine/<name>.png", set in motion.
/// Each clip runs for the length that the skeleton's entry under "skeletons" in `data/art/` gives it, else for
/// `defaultClipTime`.
Skeleton create(Group parent, const SpineOptions& options);

/// How long one run of the clip lasts.
Millis clipTime(const std::string& spineName, const std::string& animationName);
inline constexpr Millis defaultClipTime = 1000;

}
