// The gzip format, in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace gzip {

constexpr std::size_t defaultSizeLimit = 64 << 20;

std::string compress(std::string_view plain);
/// Nothing when the data is broken, cut short or would expand beyond `sizeLimit` bytes.
std::optional<std::string> decompress(std::string_view packed, std::size_t sizeLimit = defaultSizeLimit);
/// At most `length` bytes of what the data unpacks to, from its start, though the data was cut short or goes on
/// beyond them. Nothing when no gzip data begins it.
std::optional<std::string> decompressStart(std::string_view packed, std::size_t length);

}  // namespace gzip
