// Presets that unroll, turn over or darken.
#pragma once

#include "lib/animations/preset.hpp"

namespace animations {

struct DeployOptions {
    Object target{};
    Millis time = 800;
    Fn<void(Object target)> listener{};
};
/// Reveals the target from left to right. Throws when it has no parent.
void deployImg(const DeployOptions& options);

struct ReversalOptions {
    Object back{};
    Object front{};
    /// For each half of the turn.
    Millis time = 500;
    std::string tag = "reversal";
    Fn<void()> onStart{};
    Fn<void()> onHalf{};
    Fn<void()> onComplete{};
};
/// Turns a card from its front to its back.
void doReversal(const ReversalOptions& options);
/// The same, with the side that faces away hidden.
void doReversal2(const ReversalOptions& options);

struct DarkOptions {
    Group group{};
    double maskX = 320;
    double maskY = 480;
    double tarAlpha = 0.8;
    Millis time = 500;
    Fn<void(Object mask)> listener{};
};
/// Lays a mask that swallows touches, and darkens it.
void onDark(const DarkOptions& options);

struct PlanOptions {
    Group localGroup{};
    int planIndex = 0;
    double posX = 0;
    Fn<void()> listener{};
};
/// Plans change without motion: the listener is called at once.
void planAnimate(const PlanOptions& options);

}
