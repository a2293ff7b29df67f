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
