// Small files of the app's two directories. A file that cannot be opened shows in the result alone.
#pragma once

#include "engine/platform/folders.hpp"

namespace common {

/// Empty when the file cannot be opened.
std::string readTextFile(const files::Path& path);

/// With `utf8`, a byte-order mark is left out.
std::optional<std::string> readFile(std::string_view name, Directory base = Directory::resource, bool utf8 = false);

/// Without line ends or a byte-order mark.
std::vector<std::string> readFileLines(std::string_view name, Directory base = Directory::resource);

void copyFile(std::string_view sourceName, Directory sourceBase, std::string_view targetName, Directory targetBase);

}
