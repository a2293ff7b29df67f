#include <gmock/gmock.h>

#include <csignal>
#include <deque>
#include <thread>

#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "net/dataNetMod.hpp"
#include "support/monkey.hpp"
#include "support/stepTimer.hpp"

using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Together about a minute under the sanitizers; `./dev monkey` plays many more.
constexpr Count stepsPerSeed = 3000;
constexpr std::size_t stepsShown = 12;

struct Round {
    std::uint64_t seed;
    bool isMangling;
};

class FixedSeeds : public testing::TestWithParam<Round> {};

}

TEST_P(FixedSeeds, PlayWithNoFailure) {
    std::deque<std::string> lastSteps;
    Monkey monkey(
        {.seed = GetParam().seed, .isMangling = GetParam().isMangling, .journal = [&](const std::string& step) {
             lastSteps.push_back(step);
             if (lastSteps.size() > stepsShown) lastSteps.pop_front();
         }});
    try {
        for (Count step = 0; step < stepsPerSeed; ++step) monkey.step();
    } catch (const std::exception& failure) {
        FAIL() << failure.what() << "\nafter:\n" << text::join({lastSteps.begin(), lastSteps.end()}, "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Monkey, FixedSeeds,
                         testing::Values(Round{7, false}, Round{8, false}, Round{9, true}, Round{10, true}),
                         [](const auto& round) {
                             return text::cat(round.param.isMangling ? "mangled" : "plain", round.param.seed);
                         });

/// Both plays run on the virtual clock from the same start; the second finds the process as the first left it. The
/// journal holds every tap's place, so that a screen laid out otherwise shows at once.
TEST(Monkey, ASeedReplaysExactly) {
    const auto play = [](Monkey::Options options) {
        std::vector<std::string> journal;
        options.journal = [&journal](const std::string& step) { journal.push_back(step); };
        Monkey monkey(options);
        for (int step = 0; step < 600; ++step) {
            monkey.step();
            journal.push_back("# on " + monkey.screen());
        }
        return journal;
    };
    for (const Round round : {Round{11, false}, Round{12, true}}) {
        const Monkey::Options options{.seed = round.seed, .isMangling = round.isMangling};
        EXPECT_EQ(play(options), play(options)) << "seed " << round.seed;
    }
}

/// Mangled replies excuse an error that reaches the loop, and nothing else.
TEST(Monkey, FailsAStepOnAnErrorOrAMaskThatNothingWillLift) {
    const Fn<void()> maskWithNothingInFlight = [] { dataNetMod::createLoadingView(); };
    const Fn<void()> errorInACallback = [] { loop::protect([] { throw std::runtime_error("a fault"); }); };
    const struct {
        const char* fault;
        Fn<void()> cause;
        bool isMangling, isFailure;
    } cases[] = {{"a mask", maskWithNothingInFlight, false, true},
                 {"a mask", maskWithNothingInFlight, true, true},
                 {"an error", errorInACallback, false, true},
                 {"an error", errorInACallback, true, false}};
    for (const auto& [fault, cause, isMangling, isFailure] : cases) {
        SCOPED_TRACE(text::cat(fault, isMangling ? " among mangled replies" : ""));
        Monkey monkey({.seed = 3, .isMangling = isMangling});
        monkey.step();
        cause();
        if (isFailure) {
            EXPECT_THROW(monkey.step(), StepFailed);
        } else {
            EXPECT_NO_THROW(monkey.step());
        }
    }
}

/// A walk that no longer leads where it says leaves its screen to chance again.
TEST(Monkey, EveryWalkEndsOnItsScreen) {
    for (const std::string_view screen : walkedScreens()) {
        SCOPED_TRACE(screen);
        Client game = Client::inMainCity();
        walkTo(game, screen);
        const std::string inFront =
            sceneManager::overlayName().empty() ? sceneManager::currentSceneName() : sceneManager::overlayName();
        EXPECT_THAT((std::vector{inFront, passedThrough()}), testing::Contains(screen))
            << text::join(game.texts(), " | ");
    }
}

/// Only mangled replies have a list blown up, now and then, each to the rows asked for.
TEST(Monkey, RepeatsAListOfAMangledReplyToTheRowsAskedFor) {
    const auto lengthenings = [](Monkey::Options options) {
        std::vector<std::string> notes;
        options.journal = [&notes](const std::string& step) {
            if (step.starts_with("# a list of ")) notes.push_back(step);
        };
        Monkey monkey(options);
        for (int step = 0; step < 300; ++step) monkey.step();
        return notes;
    };
    const std::vector<std::string> notes = lengthenings({.seed = 5, .isMangling = true, .listRows = 40});
    ASSERT_THAT(notes, Not(IsEmpty()));
    for (const std::string& note : notes) EXPECT_THAT(note, EndsWith(" repeated to 40")) << note;
    EXPECT_THAT(lengthenings({.seed = 5, .isMangling = true}), IsEmpty());
}

namespace {

volatile std::sig_atomic_t alarms = 0;

/// Counts the alarms that would end the monkey's process, for as long as it lives.
class CaughtAlarms {
public:
    CaughtAlarms() {
        alarms = 0;
        struct sigaction caught {};
        caught.sa_handler = [](int) { alarms = alarms + 1; };
        sigaction(SIGALRM, &caught, &before);
    }
    ~CaughtAlarms() { sigaction(SIGALRM, &before, nullptr); }

private:
    struct sigaction before {};
};

}

/// A blown-up reply that the server takes long to write is neither a hang of the client nor a slow step; a server
/// that takes too long for one request is a hang all the same.
TEST(Monkey, AStepIsBoundByTheClientsTimeAndARequestByTheServersOwn) {
    using namespace std::chrono_literals;
    const CaughtAlarms caught;
    const struct {
        const char* step;
        std::chrono::milliseconds beforeServer, inServer, afterServer;
        int alarms;
    } cases[] = {{"the server's long work", 0ms, 600ms, 0ms, 0},
                 {"the server's work beyond its bound", 0ms, 1200ms, 0ms, 1},
                 {"the client's long work", 0ms, 0ms, 600ms, 1},
                 {"both within their bounds", 0ms, 300ms, 150ms, 0},
                 {"the client's work on both sides of the server's", 300ms, 100ms, 300ms, 1}};
    for (const auto& [step, beforeServer, inServer, afterServer, expected] : cases) {
        SCOPED_TRACE(step);
        alarms = 0;
        StepTimer timer({.step = 400ms, .serverWork = 1000ms});
        timer.startStep();
        std::this_thread::sleep_for(beforeServer);
        timer.aroundServerWork([spell = inServer] { std::this_thread::sleep_for(spell); });
        std::this_thread::sleep_for(afterServer);
        const auto clientTime = timer.clientTime();
        timer.startStep();
        EXPECT_EQ(alarms, expected);
        const auto inClient = beforeServer + afterServer;
        EXPECT_GE(clientTime, inClient);
        EXPECT_LT(clientTime, inClient + 200ms);
    }
}

/// The server's work for every request of the game runs inside what the monkey is given.
TEST(Monkey, RunsTheServersWorkInsideTheSurroundItIsGiven) {
    int surrounded = 0;
    Monkey monkey({.seed = 4, .aroundServerWork = [&surrounded](const Fn<void()>& work) {
                       ++surrounded;
                       work();
                   }});
    for (int step = 0; step < 100 && surrounded == 0; ++step) monkey.step();
    EXPECT_GT(surrounded, 0);
}
