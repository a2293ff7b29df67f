// Zip archives, in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zipArchive {

constexpr std::size_t defaultSizeLimit = 512 << 20;

struct Entry {
    std::string path;  ///< Ends in "/" for a folder.
    std::string content = {};
    bool isLink = false;

    bool isFolder() const { return path.ends_with('/'); }
};

std::string pack(const std::vector<Entry>& entries);

/// The entries as the archive names them: check each path with `files::inside` before writing to it.
/// Nothing when the archive is broken or would expand beyond `sizeLimit` bytes.
std::optional<std::vector<Entry>> unpack(std::string_view archive, std::size_t sizeLimit = defaultSizeLimit);

}  // namespace zipArchive
