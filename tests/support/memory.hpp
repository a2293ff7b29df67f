// The process's memory, as the system counts it.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>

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

}  // namespace memory
