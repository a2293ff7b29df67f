// Releasing what a screen made, per-frame callbacks of an object, and darkening.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/object.hpp"

namespace common {

/// Whether the display object still exists.
inline bool isObject(Object object) { return static_cast<bool>(object); }

/// Removes a group or object; with `level` 0 a group is only emptied. True when it was a plain object that went.
bool cleanGroups(Object curGroup, int level = 1);

/// Takes every touch and tap listener off the object.
void cleanFuncs(Object object);

struct FrameEvent {
    /// Uptime.
    Millis time = 0;
    /// Since the previous call; on the first call it equals `time`.
    Millis delta = 0;
};

/// Calls back on every frame while the object exists. An object has one such callback: a second replaces the first.
void enterFrame(Object object, Fn<void(const FrameEvent&)> funct);
void removeEnterFrame(Object object);

struct DarkOptions {
    Object group{};
    bool isDark = false;
    double exposure = -0.8;
};

/// Darkens everything drawn under the group, or takes its effect off again.
void setGroupDark(const DarkOptions& options);

inline void cancelTimer(Timer timer) { timer.cancel(); }
inline void pauseTimer(Timer timer) { timer.pause(); }
inline void resumeTimer(Timer timer) { timer.resume(); }

}
