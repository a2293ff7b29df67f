// Measures the optimised build. Every measurement runs in a process of its own, so that none warms up the next.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "bench/measures.hpp"
#include "engine/core/text.hpp"

double cpuMs(int who) {
    timespec used{};
    clock_gettime(who == RUSAGE_THREAD ? CLOCK_THREAD_CPUTIME_ID : CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

int main(int argumentCount, char** arguments) {
    const std::pair<std::string_view, void (*)()> measures[] = {
        {"list", measureListScene},       {"still", measureStillScreen},     {"table", measureTableView},
        {"replies", measureLargeReplies}, {"screens", measureScreenOpening}, {"texts", measureTextLayout}};
    int failures = 0;
    for (const auto& [name, measure] : measures) {
        if (argumentCount > 1 && name != arguments[1]) continue;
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
