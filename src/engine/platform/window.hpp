// The desktop window: it shows the device's screen letterboxed, and its mouse is the finger.
#pragma once

#include <string>

#include "engine/core/basics.hpp"

namespace window {

struct Options {
    std::string title{};
    /// In pixels; 0 picks the largest size of the screen's shape that fits the desktop.
    int width = 0;
    int height = 0;
    /// Makes `present` wait for the monitor.
    bool isSynced = true;

    Fn<void()> onClose{};
    /// The window was minimised, and brought back.
    Fn<void()> onSuspend{};
    Fn<void()> onResume{};
    /// The display has gone. It runs inside the display library, which cannot go on, and so the process ends as soon as
    /// it returns, with a failure status and a line that says why; nothing is freed through the display on the way.
    /// The window counts as closed by then, and it must not open another.
    Fn<void()> onLost{};
};

/// False when there is no display. The client then runs off screen, where captures still work.
bool open(Options options);
bool isOpen();
void close();

/// Hands waiting input to the display tree; when there is none, waits up to `waitMs` for some.
void pollEvents(int waitMs = 0);
/// Draws and shows a frame if anything has changed since the last one; true when it did.
bool present();

}
