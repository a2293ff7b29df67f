// What all animation presets share. A preset ends, without calling back, when its target is removed.
#pragma once

#include "engine/motion/tween.hpp"

namespace animations {

/// The interval of the presets that move by small steps.
inline constexpr Millis tickTime = 10;

/// The options of a preset that has nothing to adjust.
struct Plain {
    Object target{};
    Fn<void()> listener{};
};

/// Stops a tween, a preset that gave its handle, every tween of an object, or every tween of a tag.
inline void cancelTrans(const Tweens& tweens = {}) { tweens.cancel(); }

}
