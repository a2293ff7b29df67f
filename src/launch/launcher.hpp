// Brings the client up in its fixed order, and can take the game down and up again without ending the process.
#pragma once

#include "engine/core/basics.hpp"

namespace launcher {

struct Params {
    double appLaunchTime = 0;  ///< processor seconds at the entry point
    Fn<void()> onInit;         ///< the splash has ended
    Fn<void()> onStart;        ///< `start` has loaded the hot-fixable set
    Fn<void()> onStop;
};

/// What the entry point does: `init`, then `start` when the splash ends.
void launch();

/// Runs once in a process.
void init(Params params);
/// Looks for a patch, loads the hot-fixable set and opens the login scene. Runs once until `stop`.
void start();
/// Unloads the hot-fixable set, loads it again and returns to the login scene. No patch is looked for.
void restart();
void stop();

/// Whether the hot-fixable set is loaded.
bool isGameLoaded();

// For the app around the client.

/// Whether another app was playing sound at the launch.
bool isOtherAudioPlaying();
/// Nothing on Android, HarmonyOS and Windows.
std::optional<std::string> advertisingId();

}
