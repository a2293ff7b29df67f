// Unscrambles the key parts that the settings hold as digits.
#pragma once

#include <string>
#include <string_view>

namespace security {

/// Two digits make one printable character.
std::string Decrypt(std::string_view digits);

}
