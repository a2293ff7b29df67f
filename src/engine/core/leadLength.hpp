// What the first byte of a UTF-8 character says of its length.
#pragma once

#include <cstddef>

namespace text {

/// The length that a first byte announces by its high bits alone: 2 for C0 to DF, 3 for E0 to EF, 4 for F0 to F7,
/// and 1 for any other byte, before anything checks that the bytes after it continue it.
constexpr std::size_t announcedLength(unsigned char first) {
    if (first >= 0xC0 && first <= 0xDF) return 2;
    if (first >= 0xE0 && first <= 0xEF) return 3;
    if (first >= 0xF0 && first <= 0xF7) return 4;
    return 1;
}

}
