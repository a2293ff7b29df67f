/*
 * Reads whole files into memory and turns a failed open into an empty text or an empty optional.
 */
#include "lib/common/files.hpp"

#include "engine/core/text.hpp"

namespace common {

std::string readTextFile(const files::Path& path) { return files::read(path).value_or(""); }

std::optional<std::string> readFile(std::string_view name, Directory base, bool utf8) {
    const auto path = folders::pathForFile(name, base);
    if (!path) return std::nullopt;
    auto content = files::read(*path);
    if (content && utf8) return std::string(files::withoutByteOrderMark(*content));
    return content;
}

std::vector<std::string> readFileLines(std::string_view name, Directory base) {
    const std::string content = readFile(name, base, true).value_or("");
    // Windows line ends are unified first, so no line keeps a "\r" from them.
    std::vector<std::string> lines = text::split(text::replaceAll(content, "\r\n", "\n"), "\n");
    // A final line end leaves one empty piece, which is dropped: "a\n\n" gives "a" and "".
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

void copyFile(std::string_view sourceName, Directory sourceBase, std::string_view targetName, Directory targetBase) {
    // Read without `utf8`, so a byte-order mark is copied too. An unreadable source leaves the
    // target untouched.
    const auto content = readFile(sourceName, sourceBase);
    const auto target = folders::pathForFile(targetName, targetBase);
    if (content && target) files::write(*target, *content);
}

}
