// What the app asks of the operating system, and what it hears from it.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/core/owner.hpp"

enum class AppEvent { start, suspend, resume, exit, lowMemory };

namespace native {

void onAppEvent(Owner owner, Fn<void(AppEvent)> listener);
/// For the window and the driver. Between `suspend` and `resume` uptime stands still and no frame runs.
void sendAppEvent(AppEvent event);
bool isSuspended();

/// The loop ends after this frame.
void requestExit();
/// Also after a termination signal, once `takeTerminationSignals` has run.
bool isExitRequested();

/// For the program that runs the loop: from now on SIGINT, SIGTERM and SIGHUP ask for the exit, so that the loop ends
/// and what a quit saves is saved; the program then ends by that signal with `endByTerminationSignal`. Whatever it is
/// doing meanwhile, it ends by the signal at once on a second one, and `terminationGrace` after the first if it is
/// still there. Without this call (in a test, a tool) those signals keep their usual effect.
void takeTerminationSignals();
inline constexpr unsigned terminationGrace = 5;  ///< seconds
/// Ends the process by that signal, as if it had not been caught; returns at once when none came.
void endByTerminationSignal();

/// A box above everything that closes with any of its buttons. They count from 1.
void showAlert(std::string_view title, std::string_view message, const std::vector<std::string>& buttons,
               Fn<void(int button)> onChoice = {});
void setActivityIndicator(bool isShown);

/// Hands an address to the desktop's browser, never through a shell, and tells the player when there is no address
/// or no browser to take it. Without a window it is only noted.
void openURL(const std::string& url);
const std::vector<std::string>& openedURLs();

/// A touch at the screen's edge reaches the game before the system's gestures.
void deferEdgeGestures();
void keepScreenAwake();
/// The game's sound mixes with that of other apps, instead of silencing them.
void mixAudioWithOthers();
/// A desktop cannot tell these two, so they are settings of the "device" block.
bool isOtherAudioPlaying();
std::string advertisingIdentifier();

/// Kilobytes that the process has allocated.
double memoryUsed();

}
