// The leak check at the exit of every program that runs the client under the sanitizers; built only with them. Each
// case runs a child program of its own, started afresh, and judges how it ends.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::uintptr_t pageSize = 4096;

class LeakCheck : public testing::Test {
protected:
    void SetUp() override {
        // The child starts the program again rather than go on from a copy of this one.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

void* volatile held = nullptr;

[[gnu::noinline]] void loseBlock(std::size_t size) {
    held = std::malloc(size);
    held = nullptr;
}

/// Nothing that a call left on the stack still points at the lost block when the check scans it.
[[gnu::noinline]] void clearStack() {
    volatile char junk[8192];
    for (volatile char& byte : junk) byte = 0;
}

[[noreturn]] void leave(int status, const char* why = nullptr) {
    if (why) std::fprintf(stderr, "%s\n", why);
    std::exit(status);
}

/// Loads the probe and has the loader place its thread-local block where the next heap block of its size lands,
/// which is the first block of a page: 16 bytes in, behind the allocator's own header.
[[noreturn]] void placeBlockAtSixteenBytesAndLeave() {
    void* probe = dlopen(THREAD_LOCAL_PROBE, RTLD_NOW);
    if (!probe) leave(2, dlerror());
    const auto wordsOf = reinterpret_cast<void* (*)()>(dlsym(probe, "threadLocalWords"));
    const auto sizeOf = reinterpret_cast<unsigned long (*)()>(dlsym(probe, "threadLocalSize"));
    if (!wordsOf || !sizeOf) leave(2, "the probe lacks its functions");

    // Blocks of one size follow one another at a steady step. They stay reachable from here, which outlives the check.
    static void* kept[100'000];
    for (std::uintptr_t previous = 0, last = 0; void *&block : kept) {
        block = std::malloc(sizeOf());
        previous = std::exchange(last, reinterpret_cast<std::uintptr_t>(block));
        const std::uintptr_t step = last - previous;
        if (previous != 0 && (step < 256 || -step < 256) && (last + step) % pageSize == 16) break;
    }
    const auto block = reinterpret_cast<std::uintptr_t>(wordsOf());
    if (block % pageSize != 16) leave(3, "the thread-local block did not land 16 bytes into a page");
    leave(0);
}

}

TEST_F(LeakCheck, AProgramThatLosesABlockFailsAtItsExitAndSaysHowMuch) {
    EXPECT_EXIT(
        {
            loseBlock(64);
            clearStack();
            leave(0);
        },
        testing::ExitedWithCode(1), "SUMMARY: AddressSanitizer: 64 byte\\(s\\) leaked in 1 allocation");
}

// The runtime of the sanitizers takes a block that starts 16 bytes into a page for one that a loader older than any
// it runs on would have put a header in front of, and reads the header's two words as the block's place and length.
TEST_F(LeakCheck, RunsToItsEndWhenALibrarysThreadLocalBlockStartsSixteenBytesIntoAPage) {
    EXPECT_EXIT(placeBlockAtSixteenBytesAndLeave(), testing::ExitedWithCode(0), "");
}
