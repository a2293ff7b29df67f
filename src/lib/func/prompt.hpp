// Short messages that go away by themselves: the toast, and the banner that rises from the bottom edge.
#pragma once

#include "engine/motion/sprite.hpp"

namespace func {

struct PromptOptions {
    std::string attr{};  ///< "CANTOUCH": a tap sends the toast away.
    double ydeta = 700;  ///< The height on the screen; 80 and 100 also mean the usual one.
    Group parent{};
    std::optional<Millis> duration{};
};

/// Shows a toast and reports it to the telemetry.
Group prompt(const std::string& str, const PromptOptions& options = {});

/// A banner above everything that exists now; `withStars` adds the star sprite.
void showMessage(const std::string& str, bool withStars = false);

/// The star sprite, playing in the middle of that height. A `loopCount` of 0 is for ever.
Sprite starsOfSkyAnimation(Group parent, double y = 190, int loopCount = 0, Millis cycle = 800);

}  // namespace func
