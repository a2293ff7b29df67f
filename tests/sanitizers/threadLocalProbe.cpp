// A library that the leak check's tests load at run time, so that the loader gives its thread-local words a block of
// their own from the heap on each thread's first use.
#include <cstdint>

namespace {

thread_local std::uint64_t words[3] = {1, 2, 3};

}

extern "C" {

[[gnu::visibility("default")]] void* threadLocalWords() { return words; }

[[gnu::visibility("default")]] unsigned long threadLocalSize() { return sizeof words; }
}
