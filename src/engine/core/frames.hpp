// Messages on a byte stream: each is a 4-byte big-endian length and then that many bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace frames {

/// Far above any message that the two ends exchange. A length beyond it is no message but a broken stream, which
/// would otherwise be buffered for as long as the peer keeps sending.
inline constexpr std::size_t longestMessage = 1 << 20;
/// The length before each message.
inline constexpr std::size_t headerSize = 4;

std::string pack(std::string_view message);
/// Whether the first message of `received` announces more than `longestMessage` bytes: nothing more can be read.
bool isBroken(std::string_view received);
/// Takes the first message off `received`, or nothing while it is still incomplete.
std::optional<std::string> take(std::string& received);

}
