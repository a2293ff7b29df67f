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

}  // namespace gzip
