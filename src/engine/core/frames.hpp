// Messages on a byte stream: each is a 4-byte big-endian length and then that many bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frames {

std::string pack(std::string_view message);
/// Takes the first message off `received`, or nothing while it is still incomplete.
std::optional<std::string> take(std::string& received);

}
