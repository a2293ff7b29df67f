// Presets that bring an object in, take it out, or make it pop once. Times are in milliseconds.
#pragma once

#include "lib/animations/preset.hpp"

namespace animations {

struct WiggleOptions {
    Object target{};
    Millis time1 = 30;
    double rotation = 7;
    Fn<void()> listener{};
};
/// Tilts to the left, to the right and back.
void apply1(const WiggleOptions& options);

struct DropOptions {
    Object target{};
    Millis time = 400;
    Millis delay = 500;
    /// Multiplies every time.
    double timeRatio = 1;
    Fn<void()> listener{};
};
/// Drops in from far above and bounces to rest.
void apply2(const DropOptions& options);

struct SlideOptions {
    Object target{};
    /// Where it comes from.
    double x = 0;
    /// How far it overshoots.
    double posX = 20;
    Millis time = 400;
    Millis delay = 500;
    /// Divides every time but the delay.
    double timeRatio = 1;
    Fn<void()> listener{};
};
/// Slides in sideways and bounces to rest.
void apply22(const SlideOptions& options);

struct SpringOptions {
    Object target{};
    std::string tag = "apply3";
    Fn<void()> listener{};
};
/// Springs up from nothing and quivers.
void apply3(const SpringOptions& options);

struct PopOptions {
    Object target{};
    Millis delay = 0;
    std::string tag = "apply3_1";
    Fn<void()> listener{};
};
/// Pops up from nothing. Its end stops every tween of its tag, those of other objects too.
void apply3_1(const PopOptions& options);

struct FallOptions {
    Object target{};
    Millis listenerDelay = 0;
    Fn<void()> listener{};
};
/// Dips, hops and falls away.
void apply4(const FallOptions& options);

struct DelayedOptions {
    Object target{};
    Millis delay = 0;
    Fn<void()> listener{};
};
/// Flies in from the left, rests in the middle of the screen for `delay`, and leaves to the right.
void apply5(const DelayedOptions& options);
/// Fades out, after `delay`.
void apply11(const DelayedOptions& options);
/// Fades in.
void apply12(const Plain& options);

struct GainOptions {
    Object target{};
    Millis fadeInDelay = 0;
    Millis delay = 0;
    Fn<void()> listener{};
};
/// These three float up and fade, and then go back to the y that the object had before the first of them ran on it.
void apply6(const GainOptions& options);
/// Pops, and stays for three seconds first.
void apply7(const Plain& options);
/// Swells from half its size, and stays for half a second first.
void apply15(const Plain& options);

/// Shrinks a little and comes back, like a pressed button.
void apply9(const Plain& options);
/// Swells slowly, then shrinks and fades.
void apply10(const Plain& options);

struct FlickerOptions {
    Object target1{};
    Object target2{};
};
/// Shows the second in place of the first, twice.
void apply16(const FlickerOptions& options);

struct RiseOptions {
    Object target{};
    Millis time = 1000;
    Fn<void()> listener{};
};
/// Swells, then rises to y 300 as it fades.
void apply17(const RiseOptions& options);

struct RiseToOptions {
    Object target{};
    Millis time = 1000;
    double xScale = 1.5;
    double yScale = 1.5;
    double nEndY = 200;
    Fn<void()> listener{};
};
void apply17_1(const RiseToOptions& options);

struct ShrinkInOptions {
    Object target{};
    double maxScale = 3;
    Millis time = 500;
    Fn<void()> listener{};
};
/// Fades in as it shrinks to its size.
Tweens apply23(const ShrinkInOptions& options);

struct GrowInOptions {
    Object target{};
    double minScale = 0;
    Millis time = 500;
    Fn<void()> listener{};
};
/// Fades in as it grows to its size.
Tweens apply27(const GrowInOptions& options);

struct JellyOptions {
    Object target{};
    Millis time = 15;
    double scale = 0.05;
    Fn<void()> listener{};
};
/// Squashes and stretches once.
void apply24(const JellyOptions& options);

struct SwellOptions {
    Object target{};
    Millis time = 300;
    Fn<void()> listener{};
};
/// Swells to 1.2 and stays there.
void mainViewBtnTouch(const SwellOptions& options);

struct BigToSmallOptions {
    Object object{};
    double scaleValue = 1.3;
    /// `scaleValue` unless given.
    std::optional<double> yScale{};
    Millis theTime = 1000;
    double objScaleValue = 1;
    Fn<void()> listenerBig{};
    Fn<void()> listenerSmall{};
};
void textBigToSmall(const BigToSmallOptions& options);

struct MagnifyOptions {
    Object target{};
    Millis time = 300;
    Millis delay = 100;
    std::string tag = "fade_in_magnify";
    Fn<void()> listener{};
};
/// Fades in, then swells by a tenth and back.
void fadeInMagnify(const MagnifyOptions& options);

struct OutInOptions {
    Object target{};
    Millis time = 500;
    double scale = 1;
    double maxScale = 1.1;
    /// The share of `time` spent growing.
    double outTime = 0.7;
    Fn<void()> onComplete{};
};
void outInScale(const OutInOptions& options);

struct VanishOptions {
    Object target{};
    Millis time = 500;
    double maxScale = 1.1;
    /// The share of `time` spent vanishing.
    double outTime = 0.7;
    Millis delayTime = 1000;
    Fn<void()> step1OnComplete{};
    Fn<void()> onComplete{};
};
/// Bounces up, stays for `delayTime`, and floats away.
void outInUpVanish(const VanishOptions& options);

struct DialogInOptions {
    Object target{};
    double from = 0;
    double to = 0;
    Millis time = 600;
    Fn<void()> listener{};
};
/// Slides from one y to another.
void dialogIn(const DialogInOptions& options = {});

}
