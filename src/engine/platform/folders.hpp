// The two directories that the client reads and writes in.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/core/files.hpp"

enum class Directory {
    documents,  ///< The player's own files.
    resource,   ///< What ships with the client; read only.
};

namespace folders {

files::Path root(Directory directory);
/// Where `relative` lies on disk, or nothing when it would lead out of the directory.
std::optional<files::Path> pathForFile(std::string_view relative, Directory directory, bool isMisspeltRemoved = false);

struct Lookup {
    std::string_view relative;
    Directory directory;
    bool isMisspeltRemoved;  ///< a file that the check refuses is deleted
};
/// Sees every lookup that stays inside its directory, and may refuse it by throwing.
void setLookupCheck(Fn<void(const Lookup&)> check);

}  // namespace folders
