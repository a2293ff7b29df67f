// The process's memory, as the system counts it.
#pragma once

#include <malloc.h>

#include <cstddef>
#include <fstream>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// The address checker's own allocator answers this.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace memory {

namespace detail {
inline std::size_t statusLine(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stoul(line.substr(key.size())) * 1024;
    }
    return 0;
}
}  // namespace detail

/// In bytes.
inline std::size_t resident() { return detail::statusLine("VmRSS:"); }
/// The most resident since the last `resetPeak`.
inline std::size_t peak() { return detail::statusLine("VmHWM:"); }
inline void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// The bytes of the heap's blocks in use. Under the address checker the allocator is its own, and counts what it hands
/// out itself.
inline std::size_t heapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

}  // namespace memory
