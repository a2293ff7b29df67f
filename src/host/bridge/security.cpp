/*
 * Turns digit pairs into printable text through a running sum: "1203" gives the sums 12 and 15,
 * hence "-0".
 */
#include "host/bridge/security.hpp"

#include "engine/core/text.hpp"

namespace security {

std::string Decrypt(std::string_view digits) {
    constexpr int printableCount = '~' - '!' + 1;
    std::string plain;
    Count carried = 0;
    for (; digits.size() >= 2; digits.remove_prefix(2)) {
        carried += std::abs(text::toWhole(digits.substr(0, 2)).value_or(0));
        plain += static_cast<char>('!' + carried % printableCount);
    }
    return plain;
}

}
