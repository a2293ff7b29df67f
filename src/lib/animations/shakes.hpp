// Presets that answer a hit and then put their target back.
#pragma once

#include "lib/animations/preset.hpp"

namespace animations {

struct ShakeOptions {
    Object target{};
    Millis effectDelay = 0;
    Millis time = 200;
    /// The place that it shakes around; the target's own unless given.
    std::optional<double> ox{};
    std::optional<double> oy{};
    double range = 10;
    std::string tag{};
    Fn<void()> listener{};
};
/// Does nothing, and never calls back, on a target that is shaking already.
void shake(const ShakeOptions& options);

struct WobbleOptions {
    Object target{};
    /// Cycles before the closing wobble; -1 is for ever.
    int num = 1;
    Millis time = 160;
    double range = 15;
    /// A cycle is one wobble more than `shakeTime`, and then a rest of `spaceTime` and `intervalTime`.
    Millis spaceTime = 0;
    int shakeTime = 1;
    Millis intervalTime = 0;
    Fn<void()> listener{};
};
void shakeTarget(const WobbleOptions& options);

struct UpDownOptions {
    Object target{};
    double delY1 = 10;
    double delY2 = 5;
    Millis time = 200;
    Fn<void()> listener{};
};
void shakeUpDown(const UpDownOptions& options);

struct DipOptions {
    Object target{};
    double delY1 = 10;
    double delY2 = 5;
    double rotation = 2;
    Fn<void()> listener{};
};
void flowUpDown(const DipOptions& options);

struct RecoilOptions {
    Object target{};
    double delX1 = 10;
    double delX2 = 6;
    Fn<void()> listener{};
};
void flowRightLeft(const RecoilOptions& options);

struct RattleOptions {
    Object target{};
    Millis time = 40;
    Millis delay = 0;
    /// Cycles after the first.
    int loop = 1;
    Fn<void()> listener{};
};
/// Rattles to the left.
void apply14(const RattleOptions& options);

struct JoltOptions {
    Object target{};
    int times = 1;
    double span = 5;
    Fn<void()> listener{};
};
/// Jolts down and to the right, at least once.
void apply21(const JoltOptions& options);

}
