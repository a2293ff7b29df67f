// Skeletal animations by name.
#pragma once

#include "engine/motion/skeleton.hpp"

namespace spineMod {

struct SpineOptions {
    std::string spineName{};
    std::string jsonName{};  ///< In place of the name: the base name of the skeleton's files.
    std::string animationName = "animation";
    bool isLoop = false;
    Fn<void()> onComplete{};            ///< After every run.
    Fn<void(Group body)> drawFigure{};  ///< In place of the picture.
};

/// It holds its first clip and waits for `play`. What is seen is the picture "assets/spine/<name>.png", set in motion.
Skeleton create(Group parent, const SpineOptions& options);

}
