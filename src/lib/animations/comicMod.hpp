// The animation facade: tweens and timelines as screens ask for them.
//
//     comicMod::to(panel, {.time = 200, .x = 30, .onComplete = ...});
//     comicMod::newTimeline({.tweens = {{0, backdrop, {.time = 300, .alpha = 1}}, ...}}).resume();
#pragma once

#include "engine/motion/timeline.hpp"

namespace comicMod {

using tween::from;
using tween::to;

/// These take a tween, a timeline, an object or a tag.
using tween::cancel;
using tween::pause;
using tween::resume;
inline void setPosition(const Tweens& tweens, Millis position) { tweens.setPosition(position); }
inline void setSpeedScale(const Tweens& tweens, double scale) { tweens.setSpeedScale(scale); }
inline std::vector<Tween> getAnimations(const Tweens& tweens) { return tweens.active(); }

/// The timeline waits for its `resume`.
inline Timeline newTimeline(Timeline::Options options) { return Timeline(std::move(options)); }

}
