// Runs the monkey over many seeds, each in a process of its own, so that a crash or a hang is one more failure.
#include "support/monkey.hpp"
#include "support/stepTimer.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "engine/render/gpu.hpp"

namespace {

constexpr Count stepsPerSeed = 2000;
/// The client's own time in a step, without the server's.
constexpr auto longestStep = std::chrono::seconds(60);
/// For all that the stand-in and the mangler do for one request.
constexpr auto longestServerWork = std::chrono::seconds(300);
constexpr std::size_t stepsShown = 12;
/// A step whose client's time is longer is told among the slow ones, with the screen that it ended on.
constexpr auto slowStep = std::chrono::milliseconds(2000);
constexpr std::string_view screenMark = "# on ", throughMark = "# through ", excusedMark = "? ", failureMark = "! ",
                           slowMark = "~ ";

struct Plan {
    Count seed = 1;
    Count steps = 10'000;
    Count jobs = std::thread::hardware_concurrency();
    bool isMangling = false;
    /// Mangled replies now and then hold one list this long; 0 for never.
    Count rows = 0;
};

std::optional<Plan> readPlan(std::deque<std::string> arguments) {
    Plan plan;
    const std::map<std::string, Count*> numbers = {
        {"--seed", &plan.seed}, {"--steps", &plan.steps}, {"--jobs", &plan.jobs}, {"--rows", &plan.rows}};
    for (; !arguments.empty(); arguments.pop_front()) {
        if (arguments[0] == "--mangle") {
            plan.isMangling = true;
            continue;
        }
        const auto value = text::toWhole(arguments.size() > 1 ? arguments[1] : "");
        if (!numbers.contains(arguments[0]) || value.value_or(0) < 1) return std::nullopt;
        *numbers.at(arguments[0]) = *value;
        arguments.pop_front();
    }
    // Long lists are a way of mangling.
    plan.isMangling = plan.isMangling || plan.rows > 0;
    return plan;
}

/// The journal is flushed line by line, since the process may not live to close it. The login is timed as a step.
int play(Count seed, Count steps, const Plan& plan, std::ofstream& journal) {
    try {
        StepTimer timer({.step = longestStep, .serverWork = longestServerWork});
        timer.startStep();
        Monkey monkey({.seed = static_cast<std::uint64_t>(seed),
                       .isMangling = plan.isMangling,
                       .listRows = plan.rows,
                       .journal = [&journal](const std::string& step) { journal << step << std::endl; },
                       .aroundServerWork = [&timer](const Fn<void()>& work) { timer.aroundServerWork(work); }});
        for (std::string screen, through; steps > 0; --steps) {
            timer.startStep();
            monkey.step();
            if (const auto took = timer.clientTime(); took > slowStep) {
                journal << slowMark << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " "
                        << monkey.screen() << std::endl;
            }
            if (screen != monkey.screen()) journal << screenMark << (screen = monkey.screen()) << std::endl;
            if (const std::string stand = passedThrough(); !stand.empty() && stand != through)
                journal << throughMark << (through = stand) << std::endl;
        }
        // Mangled replies excuse these; the report counts them all the same.
        for (const loop::Error& error : loop::errors())
            journal << excusedMark << error.message.substr(0, error.message.find('\n')) << std::endl;
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        journal << failureMark << text::replaceAll(failure.what(), "\n", "\n" + std::string(failureMark)) << std::endl;
        return EXIT_FAILURE;
    }
}

int playSeed(Count seed, Count steps, const Plan& plan, const std::string& journalFile) {
    std::ofstream journal(journalFile);
    const int status = play(seed, steps, plan, journal);
    // What is left, the closing below and the leak check at the exit, is bounded as a step is.
    alarm(static_cast<unsigned>(longestStep.count()));
    // A capture or a restart starts the graphics driver, whose threads would live on into the leak check at the exit:
    // that check stops every thread of the process, and is surest with this one alone.
    render::closeGpu();
    return status;
}

/// Every screen that the seeds could reach, a name a line.
int listScreens(const std::string& file) {
    std::ofstream list(file);
    try {
        for (const std::string& name : registeredScreens()) list << name << '\n';
        return list.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cerr << "the screens could not be listed: " << failure.what() << std::endl;
        return EXIT_FAILURE;
    }
}

/// What ended a process that did not end well. A sanitizer's report stands on the standard error above.
std::string howItEnded(int status) {
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return text::cat("hung: a step took the client over ", longestStep.count(), " s, or a request the server over ",
                         longestServerWork.count(), " s");
    if (WIFSIGNALED(status))
        return text::cat("killed by signal ", WTERMSIG(status), " (", strsignal(WTERMSIG(status)), ")");
    return text::cat("failed with exit status ", WEXITSTATUS(status));
}

/// Failures are told in the order of their seeds, so that a run says the same however its processes take turns.
class Tally {
public:
    void add(Count seed, int status, const std::string& journalFile) {
        std::deque<std::string> lastSteps;
        std::vector<std::string> why;
        std::set<std::string> seen;
        std::ifstream journal(journalFile);
        for (std::string line; std::getline(journal, line);) {
            if (line.starts_with(failureMark)) {
                why.push_back(line.substr(failureMark.size()));
                continue;
            }
            if (line.starts_with(excusedMark)) {
                ++excused[line.substr(excusedMark.size())];
                continue;
            }
            if (line.starts_with(slowMark)) {
                const std::string told = line.substr(slowMark.size());
                const auto space = told.find(' ');
                Count& longest = slowest[told.substr(space + 1)];
                longest = std::max(longest, text::toWhole(told.substr(0, space)).value_or(0));
                continue;
            }
            if (line.starts_with(throughMark)) {
                seen.insert(line.substr(throughMark.size()));
                continue;
            }
            if (line.starts_with(screenMark)) {
                if (line != screenMark) seen.insert(line.substr(screenMark.size()));
            } else {
                ++steps;
            }
            lastSteps.push_back(line);
            if (lastSteps.size() > stepsShown) lastSteps.pop_front();
        }
        for (const std::string& screen : seen) ++screens[screen];
        if (status == 0) return;
        std::cerr << "seed " << seed << ": " << howItEnded(status) << std::endl;
        std::string& told = failures[seed];
        told = text::cat("seed ", seed, " ", why.empty() ? howItEnded(status) : "failed: " + text::join(why, "\n    "),
                         "\n  after:\n");
        for (const std::string& step : lastSteps) told += text::cat("    ", step, "\n");
    }

    /// The screens that could be reached, or why they are not known.
    void addRegistered(int status, const std::string& listFile) {
        if (status != 0) {
            census = text::cat("the screens could not be listed: ", howItEnded(status));
            return;
        }
        std::ifstream list(listFile);
        for (std::string line; std::getline(list, line);) registered.insert(line);
    }

    int report() const {
        for (const auto& [seed, told] : failures) std::cout << told;
        if (!census.empty()) std::cout << census << '\n';
        for (const auto& [error, times] : excused) std::cout << "excused " << times << "x " << error << '\n';
        for (const auto& [screen, millis] : slowest)
            std::cout << "slow " << (screen.empty() ? "(no screen of its own)" : screen) << ": a step of " << millis
                      << " ms\n";
        // A screen that few seeds reach is the next to be missed.
        for (const auto& [screen, seeds] : screens) std::cout << "reached " << screen << " in " << seeds << " seeds\n";
        std::vector<std::string> missed;
        for (const std::string& screen : registered) {
            if (!screens.contains(screen)) missed.push_back(screen);
        }
        for (const std::string& screen : missed) std::cout << "never reached " << screen << '\n';
        std::cout << "steps " << steps << " screens " << screens.size() << " never reached "
                  << (census.empty() ? std::to_string(missed.size()) : "?") << " excused errors " << excusedCount()
                  << " failures " << failures.size() << '\n';
        return failures.empty() && census.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    Count excusedCount() const {
        Count count = 0;
        for (const auto& [error, times] : excused) count += times;
        return count;
    }

    Count steps = 0;
    std::map<std::string, Count> excused;
    /// The longest of the slow steps that ended on each screen, in milliseconds.
    std::map<std::string, Count> slowest;
    std::map<Count, std::string> failures;
    /// In how many seeds each screen was reached.
    std::map<std::string, Count> screens;
    std::set<std::string> registered;
    std::string census;
};

int run(const Plan& plan) {
    const TemporaryFolder journals;
    const auto journalOf = [&journals](Count seed) { return text::cat(journals.path, "/", seed); };
    const std::string listFile = text::cat(journals.path, "/screens");
    // The list takes a place among the jobs, as a seed does.
    pid_t listing = fork();
    if (listing == 0) std::exit(listScreens(listFile));
    std::map<pid_t, Count> running;
    Tally tally;
    for (Count seed = plan.seed, left = plan.steps; left > 0 || !running.empty() || listing > 0;) {
        if (left > 0 && std::ssize(running) + (listing > 0 ? 1 : 0) < plan.jobs) {
            const pid_t child = fork();
            if (child == 0) std::exit(playSeed(seed, std::min(left, stepsPerSeed), plan, journalOf(seed)));
            running[child] = seed++;
            left -= stepsPerSeed;
        } else {
            int status = 0;
            const pid_t child = wait(&status);
            if (child == listing) {
                tally.addRegistered(status, listFile);
                listing = 0;
                continue;
            }
            const Count ended = running.extract(child).mapped();
            tally.add(ended, status, journalOf(ended));
        }
    }
    return tally.report();
}

}

int main(int argumentCount, char** arguments) {
    const auto plan = readPlan({arguments + 1, arguments + argumentCount});
    if (!plan) {
        std::cerr << "usage: court-monkey [--seed N] [--steps N] [--jobs N] [--mangle] [--rows N]\n"
                     "  --mangle   replies also lose fields, change types and carry wild numbers\n"
                     "  --rows N   mangles, and now and then repeats one list of a reply to N rows, such as 100000\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // As in the tests: a seed a core already, so the software renderer draws on the calling thread.
    setenv("LP_NUM_THREADS", "0", 0);
    return run(*plan);
}
