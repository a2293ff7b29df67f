// Measures the optimised build. Every measurement runs in a process of its own, so that none warms up the next.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "bench/measures.hpp"
#include "engine/core/text.hpp"

namespace {

/// Each line that the peer's program printed, by its first word: "peer build_ms 65.0 first_frame_ms 301 ...".
std::map<std::string, std::string, std::less<>>& peerLines() {
    static std::map<std::string, std::string, std::less<>> lines;
    return lines;
}

/// Runs the program that measures the same list scene beside ours, and keeps and shows what it prints.
bool runPeer(const std::string& command) {
    FILE* output = popen(command.c_str(), "r");
    if (!output) return false;
    char line[1024];
    while (std::fgets(line, sizeof line, output)) {
        fmt::print("{}", line);
        std::istringstream words(line);
        std::string side;
        if (words >> side) peerLines()[side] = line;
    }
    // Each measure is a child of this process, and would print again what is still in the buffer.
    std::fflush(stdout);
    return pclose(output) == 0 && !peerLines().empty();
}

}

std::optional<double> peerFigure(std::string_view side, std::string_view figure) {
    const auto found = peerLines().find(side);
    if (found == peerLines().end()) return std::nullopt;
    std::istringstream words(found->second);
    std::string name;
    double value = 0;
    words >> name;
    while (words >> name >> value) {
        if (name == figure) return value;
    }
    return std::nullopt;
}

double cpuMs(int who) {
    timespec used{};
    clock_gettime(who == RUSAGE_THREAD ? CLOCK_THREAD_CPUTIME_ID : CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

/// Usage: court-bench [NAME] [--peer COMMAND]. The command prints the peer's and the floor's lines of the list scene.
int main(int argumentCount, char** arguments) {
    std::string_view only;
    for (int index = 1; index < argumentCount; ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--peer" && index + 1 < argumentCount) {
            if (!runPeer(arguments[++index])) {
                fmt::print(stderr, "bench: the peer's program failed\n");
                return EXIT_FAILURE;
            }
        } else {
            only = argument;
        }
    }
    const std::pair<std::string_view, void (*)()> measures[] = {
        {"list", measureListScene},       {"still", measureStillScreen},     {"table", measureTableView},
        {"replies", measureLargeReplies}, {"screens", measureScreenOpening}, {"texts", measureTextLayout}};
    int failures = 0;
    for (const auto& [name, measure] : measures) {
        if (!only.empty() && name != only) continue;
        if (fork() == 0) {
            measure();
            std::exit(EXIT_SUCCESS);
        }
        int status = 0;
        wait(&status);
        failures += status != 0;
    }
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
