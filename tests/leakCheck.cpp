// Linked into every program that runs the client under the sanitizers: the tests, the driver, the monkey, the bench
// and the desktop program itself.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

// The graphics driver and D-Bus keep a few allocations for good. While their libraries stay loaded the leak check can
// see who holds them; once unloaded, they would pass for leaks of ours.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus\n"; }

namespace {

int threadCount() {
    std::error_code error;
    int count = 0;
    for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
         task.increment(error))
        ++count;
    return count;
}

/// The leak check at the exit stops every thread and reads its stack. A thread that the graphics driver let go is
/// still unmapping its stack for a moment on a busy machine, and reading it then brings the check down: the threads
/// on their way out are given two seconds to end first. The check was registered before this, so it runs after it.
const bool isWaitingForThreads = [] {
    std::atexit([] {
        constexpr int tries = 200;
        constexpr useconds_t pause = 10'000;
        for (int i = 0; i < tries && threadCount() > 1; ++i) usleep(pause);
    });
    return true;
}();

}
