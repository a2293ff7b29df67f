/*
 * Drives the window layer through a real X server and synthetic mouse and key input, then checks
 * what reaches the display objects. The fixture starts the server and points SDL at it, a test
 * opens a window titled "court", and xdotool finds it by that title. Input arrives through
 * window::pollEvents, so a test must poll after acting before it can see an effect.
 */
#include "engine/platform/window.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/core/text.hpp"
#include "engine/display/display.hpp"
#include "engine/display/textField.hpp"
#include "support/sandbox.hpp"

namespace {

/// An X server of the test's own, on whichever display number is free.
class VirtualDesktop {
public:
    // The shell prints its own process id and then execs Xvfb, which keeps that id, so the first
    // number read can be used to stop the server. The second is the display number that -displayfd
    // writes.
    VirtualDesktop()
        : server(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 1000x800x24 2>/dev/null", "r")) {
        int number = 0;
        if (std::fscanf(server, "%d %d", &processId, &number) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", text::cat(":", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    VirtualDesktop(const VirtualDesktop&) = delete;

    ~VirtualDesktop() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // pclose waits for the child to end, so the signal has to come first.
        kill(processId, SIGTERM);
        pclose(server);
    }

    // The search leaves its match as %1 for the steps. The assertion returns from this method
    // alone; the calling test goes on.
    void act(const std::string& steps, const std::string& filter = "--onlyvisible") const {
        ASSERT_EQ(std::system(text::cat("xdotool search --sync ", filter, " --name court ", steps).c_str()), 0);
    }

private:
    std::FILE* server;
    int processId = 0;
};

/// Each test has a desktop of its own. Xvfb is among the packages that the project installs, so its absence fails.
class Window : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(std::system("command -v Xvfb >/dev/null"), 0) << "tools/install.sh installs Xvfb; run it first";
        desktop.emplace();
    }

    std::optional<VirtualDesktop> desktop;
};

bool pollUntil(const Fn<bool()>& condition) {
    for (int round = 0; round < 500 && !condition(); ++round) window::pollEvents(20);
    // The condition is evaluated again after the loop, so it must bear being repeated.
    return condition();
}

TEST_F(Window, TakesARealClickAndRealKeysThroughItsLetterboxAndDrawsOnlyChanges) {
    Sandbox sandbox;
    // Half a pixel to the unit, with bars of 200 pixels at the sides.
    ASSERT_TRUE(window::open({.title = "court", .width = 775, .height = 667, .isSynced = false}));
    const TextField field = display::newTextField({}, {.width = 40, .height = 40}).at(100, 1000);

    // Pixel 250 lies 50 past the left bar: 50 / 0.5 = 100 units across, and 500 / 0.5 = 1000 down,
    // which is the field's place.
    desktop->act("windowfocus --sync %1 mousemove --window %1 250 500 click 1");
    ASSERT_TRUE(pollUntil([&] { return field.isEditing(); }));
    window::pollEvents();
    desktop->act("key --window 0 a b BackSpace Return");
    ASSERT_TRUE(pollUntil([&] { return !field.isEditing(); }));
    EXPECT_EQ(field.text(), "a");

    EXPECT_TRUE(window::present());
    // Setting the position it already has counts as no change, so nothing is drawn.
    field.at(100, 1000);
    EXPECT_FALSE(window::present());
    field.setX(110);
    EXPECT_TRUE(window::present());
}

TEST_F(Window, FollowsAResizeAndIsSuspendedWhileItIsPutAway) {
    Sandbox sandbox;
    bool isSuspended = false;
    ASSERT_TRUE(window::open({.title = "court",
                              .width = 775,
                              .height = 667,
                              .isSynced = false,
                              .onSuspend = [&] { isSuspended = true; },
                              .onResume = [&] { isSuspended = false; }}));
    bool isTapped = false;
    const Object button = display::newRect({}, 40, 40).at(100, 1000).onTap([&] { isTapped = true; });

    // 0.4 pixels to the unit, with bars of 100 pixels above and below.
    desktop->act("windowsize --sync %1 300 734 windowmove --sync %1 0 0 mousemove 40 500 click 1");
    // The click was in screen coordinates, which match the window's own because it was moved to 0,
    // 0. It lands at 40 / 0.4 = 100 across and about (500 - 100) / 0.4 = 1000 down.
    EXPECT_TRUE(pollUntil([&] { return isTapped; }));

    desktop->act("windowunmap --sync %1");
    ASSERT_TRUE(pollUntil([&] { return isSuspended; }));
    // There is now a change to draw, so the refusal that follows comes from the suspension; the
    // change is drawn after the resume.
    button.setX(110);
    EXPECT_FALSE(window::present());
    // The empty filter is needed because an unmapped window is not visible and the default would
    // not find it.
    desktop->act("windowmap --sync %1", "");
    ASSERT_TRUE(pollUntil([&] { return !isSuspended; }));
    EXPECT_TRUE(window::present());
}

}
