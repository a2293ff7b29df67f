// Skeletal animations by name.
#pragma once

#include "engine/display/picture.hpp"
#include "engine/motion/skeleton.hpp"

namespace spineMod {

struct SpineOptions {
    std::string spineName{};
    /// In place of the name: a folder and the base name of the files in it.
    std::string spinePath{};
    std::string jsonName{};
    display::Source source = display::Source::packaged;
    std::string animationName = "animation";
    bool isLoop = false;
    Fn<void()> onComplete{};  ///< After every run.
};

/// It holds its first clip and waits for `play`. What is seen is the picture "assets/spine/<name>.png", set in motion.
Skeleton create(Group parent, const SpineOptions& options);

}
