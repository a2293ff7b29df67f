/*
 * Checks alerts, the activity indicator, app events and the handling of termination signals. The
 * first group works on a simulated phone, by tapping and by reading what is on its screen. The
 * second runs in a forked child, because the outcome under test is the death of the process; the
 * parent then examines its status, its duration and what it wrote to stderr.
 */
#include "engine/platform/native.hpp"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "engine/core/clocks.hpp"
#include "engine/core/files.hpp"
#include "engine/display/display.hpp"
#include "engine/display/input.hpp"
#include "support/longTexts.hpp"
#include "support/phone.hpp"
#include "support/sandbox.hpp"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The end of a process that takes the termination signals and then does `rest`, which must not return.
struct Ending {
    int status = 0;
    double seconds = 0;
    std::string errors;
};

// Forks so that the signal handling is installed in the child alone. The wait has no limit of its
// own, so a `rest` that survives its signals would hold up the test.
Ending endingOf(const Fn<void()>& rest) {
    const TemporaryFolder folder;
    const std::string errors = folder.path + "/errors";
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (!std::freopen(errors.c_str(), "w", stderr)) std::_Exit(100);
        native::takeTerminationSignals();
        rest();
        // Reached if `rest` returns. _Exit skips the cleanup that the child inherited from the
        // test program, and an exit code never passes for a death by signal.
        std::_Exit(101);
    }
    Ending ending;
    waitpid(child, &ending.status, 0);
    ending.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Read once the child is gone, so its output is complete; no file counts as no output.
    ending.errors = files::read(errors).value_or("");
    return ending;
}

bool isEndedBy(int signal, const Ending& ending) {
    // The signal number means something only if a signal ended the process. A child that caught
    // the signal and exited by itself does not count.
    return WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == signal;
}

}

TEST(Native, AnAlertBlocksWhatIsBelowAndClosesWithTheButtonThatWasTapped) {
    Phone phone;
    int belowTaps = 0;
    display::newRect({}, 750, 1334).anchor(0, 0).onTap([&] { ++belowTaps; });
    std::vector<int> choices;
    native::showAlert("提示", "发现新版本，是否更新？", {"取消", "更新"},
                      [&](int button) { choices.push_back(button); });

    phone.tap(Point{40, 40});
    // The rectangle fills the screen, so the tap would have reached it had the alert let it
    // through. The same tap counts once the alert is closed.
    EXPECT_EQ(belowTaps, 0);
    EXPECT_TRUE(phone.sees("发现新版本"));
    phone.tap("更新");
    // Buttons are numbered from 1, so the second gives 2.
    EXPECT_THAT(choices, ElementsAre(2));
    EXPECT_FALSE(phone.sees("提示"));
    phone.tap(Point{40, 40});
    EXPECT_EQ(belowTaps, 1);
}

// A message that a server wrote (an address to open, a hot update's words) may be of any length.
TEST(Native, AnAlertTallerThanTheScreenKeepsItsButtonsOnItAndScrollsItsWords) {
    Phone phone;
    std::vector<int> choices;
    native::showAlert("提示", longText("页", 3000) + "末尾", {"确定"}, [&](int button) { choices.push_back(button); });
    const Rect screen{0, 0, display::contentSize().width, display::contentSize().height};
    const Rect button = phone.locate("确定");
    // The intersection equals the button only if the button lies wholly on the screen.
    EXPECT_EQ(screen.intersected(button), button);
    // Eight long drags are to bring the last words into view; the wait lets the scrolling settle
    // before they are located above the button.
    for (int drag = 0; drag < 8; ++drag) phone.drag({375, button.top() - 60}, {375, 60});
    phone.wait(2000);
    EXPECT_LT(phone.locate("末尾").bottom(), button.top());
    phone.tap("确定");
    EXPECT_THAT(choices, ElementsAre(1));
}

TEST(Native, TheActivityIndicatorTurnsAndTakesEveryTouchUntilItIsHidden) {
    Phone phone;
    int taps = 0;
    display::newRect({}, 750, 1334).anchor(0, 0).onTap([&] { ++taps; });
    native::setActivityIndicator(true);
    // Shown twice and hidden once below: the indicator is a state and not a count, so a single
    // call takes it away.
    native::setActivityIndicator(true);
    phone.tap(Point{375, 667});
    EXPECT_EQ(taps, 0);

    native::setActivityIndicator(false);
    phone.tap(Point{375, 667});
    EXPECT_EQ(taps, 1);
}

TEST(Native, EventsReachTheirLiveListenersAndASuspensionStopsTheClock) {
    Phone phone;
    std::vector<AppEvent> heard;
    Lifetime listener;
    native::onAppEvent(listener, [&](AppEvent event) { heard.push_back(event); });
    const Millis before = clocks::uptime();
    // The repeated suspend is not passed on. The clock moves 1000 ms after each of the four
    // events, but the three steps before the resume find it stopped, so uptime grows by 1000.
    for (const AppEvent event : {AppEvent::suspend, AppEvent::suspend, AppEvent::lowMemory, AppEvent::resume}) {
        native::sendAppEvent(event);
        phone.clock().advance(1000);
    }
    EXPECT_THAT(heard, ElementsAre(AppEvent::suspend, AppEvent::lowMemory, AppEvent::resume));
    EXPECT_NEAR(clocks::uptime() - before, 1000, 1);

    // Once its lifetime has ended the listener hears no more, so the count stays at three.
    listener.end();
    native::sendAppEvent(AppEvent::exit);
    EXPECT_EQ(heard.size(), 3u);
}

TEST(Native, ATerminationSignalAsksForTheExitAndTheProgramThenEndsByIt) {
    const Ending ending = endingOf([] {
        raise(SIGTERM);
        // Exits that name what went wrong, for the test to tell apart.
        if (!native::isExitRequested()) std::_Exit(1);
        // Ends the process by the signal it had taken, so that whoever waits for it sees a death
        // by SIGTERM and not an ordinary exit.
        native::endByTerminationSignal();
        std::_Exit(2);
    });
    EXPECT_TRUE(isEndedBy(SIGTERM, ending)) << ending.status;
    // Ending under the grace shows that the program ended itself and was not cut off.
    EXPECT_LT(ending.seconds, native::terminationGrace);
}

TEST(Native, AProgramStuckAfterATerminationSignalIsEndedByItWhenTheGraceIsOver) {
    const Ending ending = endingOf([] {
        raise(SIGHUP);
        // pause returns whenever a handled signal comes in, hence the loop. The program never
        // looks at the request to exit, so the end has to come from outside this code.
        for (;;) pause();
    });
    EXPECT_TRUE(isEndedBy(SIGHUP, ending)) << ending.status;
    // The second below allows for imprecise timing, the five above for a slow machine.
    EXPECT_GE(ending.seconds, native::terminationGrace - 1.0);
    EXPECT_LT(ending.seconds, native::terminationGrace + 5.0);
    EXPECT_THAT(ending.errors, HasSubstr("after a termination signal"));
}

TEST(Native, ASecondTerminationSignalEndsTheProgramAtOnce) {
    const Ending ending = endingOf([] {
        raise(SIGTERM);
        raise(SIGINT);
        for (;;) pause();
    });
    // It dies by the second signal, not the first, and well before the grace is over.
    EXPECT_TRUE(isEndedBy(SIGINT, ending)) << ending.status;
    EXPECT_LT(ending.seconds, native::terminationGrace - 1.0);
}
