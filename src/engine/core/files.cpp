/*
 * Reads, writes, links and replaces files and folders, turning system errors into false or
 * nothing. `write` fills a draft beside the target and renames it over the old file after a sync;
 * `replaceFolder` swaps a folder by renaming, through a staged and an aside sibling. The suffixes
 * of those names carry the state across a kill: listings hide drafts, and `settleFolders` reads
 * the other two to finish or undo a swap.
 */
#include "engine/core/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace files {
namespace {

namespace fs = std::filesystem;

// A file under construction. A kill may leave one behind, so listings pass over them.
constexpr std::string_view draftSuffix = ".draft~";

bool isDraft(const Path& path) { return path.native().ends_with(draftSuffix); }

// The two sides of a folder that is being replaced.
constexpr std::string_view stagedSuffix = "~staged", asideSuffix = "~aside";

Path asideOf(const Path& folder) { return Path(folder).concat(asideSuffix); }

Path draftOf(const Path& file) { return Path(file).concat(draftSuffix); }

// The system may take only part of the content, so the rest is offered again until none is left; a
// call interrupted by a signal is repeated.
bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool makeParentOf(const Path& file) { return !file.has_parent_path() || makeFolder(file.parent_path()); }

}  // namespace

std::optional<Path> inside(const Path& directory, std::string_view relative) {
    std::string slashed(relative);
    std::ranges::replace(slashed, '\\', '/');
    // The added slashes let one search find ".." at the start, in the middle and at the end, while
    // a name like "a..b" passes.
    const bool climbs = ("/" + slashed + "/").find("/../") != std::string::npos;
    if (climbs || slashed.starts_with('/') || slashed.find('\0') != std::string::npos) return std::nullopt;
    return directory / relative;
}

bool isFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool isFolder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::string> read(const Path& file) {
    if (!isFile(file)) return std::nullopt;
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    // One call for the whole file where its size is known, rather than a page at a time.
    struct stat status {};
    const std::size_t expected = ::fstat(descriptor, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    // The spare byte lets a file of the expected size end without growing the buffer: 10 bytes go
    // into 11, and the next read returns 0. A file that reports size 0 starts with one byte and
    // doubles.
    std::string content(expected + 1, '\0');
    std::size_t size = 0;
    for (;;) {
        if (size == content.size()) content.resize(content.size() * 2);
        const ssize_t got = ::read(descriptor, content.data() + size, content.size() - size);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(descriptor);
            return std::nullopt;
        }
        size += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    content.resize(size);
    return content;
}

bool write(const Path& file, std::string_view content) {
    if (!makeParentOf(file)) return false;
    // In the same folder as the target, so that the rename normally stays within one file system,
    // where it is atomic.
    const Path draft = draftOf(file);
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;

    // A full disk may take part of a write, or report nothing until the data reaches it: each step is checked, and
    // the draft replaces the old file only once all of it is known to be on the disk.
    struct stat status {};
    const bool isWritten = writeAll(descriptor, content) && ::fsync(descriptor) == 0 &&
                           ::fstat(descriptor, &status) == 0 &&
                           static_cast<std::size_t>(status.st_size) == content.size();
    // `close` comes first in the condition so that the descriptor is released even after a failed
    // write.
    if (::close(descriptor) == 0 && isWritten && move(draft, file)) return true;
    ::unlink(draft.c_str());
    return false;
}

std::optional<Stream> Stream::create(const Path& file) {
    if (!makeParentOf(file)) return std::nullopt;
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return std::nullopt;
    return Stream(descriptor);
}

// -1 marks a stream that owns no descriptor: the moved-from one closes nothing, and its `append`,
// `sync` and `close` give false.
Stream::Stream(Stream&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

Stream& Stream::operator=(Stream&& other) noexcept {
    if (this != &other) {
        if (descriptor >= 0) ::close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

// One left unclosed is given up: nothing waits for it.
Stream::~Stream() {
    if (descriptor >= 0) ::close(descriptor);
}

bool Stream::append(std::string_view content) const { return descriptor >= 0 && writeAll(descriptor, content); }

bool Stream::sync() const { return descriptor >= 0 && ::fdatasync(descriptor) == 0; }

bool Stream::close() {
    // Given up before the sync, so that a second `close` or the destructor cannot close the same
    // number again after the system has reused it.
    const int open = std::exchange(descriptor, -1);
    if (open < 0) return false;
    const bool isSynced = ::fdatasync(open) == 0;
    return ::close(open) == 0 && isSynced;
}

bool makeFolder(const Path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return isFolder(folder);
}

bool move(const Path& from, const Path& to) {
    if (!makeParentOf(to)) return false;
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool remove(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool link(const Path& from, const Path& to) {
    std::error_code error;
    // A folder at `to` is refused before `fs::remove`, which would delete an empty one.
    if (!isFile(from) || !makeParentOf(to) || isFolder(to)) return false;
    // A hard link cannot be made over an existing name, so that goes first; removing nothing is no
    // error.
    fs::remove(to, error);
    if (error) return false;
    fs::create_hard_link(from, to, error);
    if (!error) return true;
    error.clear();
    return fs::copy_file(from, to, error) && !error;
}

Path stagingOf(const Path& folder) { return Path(folder).concat(stagedSuffix); }

bool replaceFolder(const Path& folder) {
    const Path staged = stagingOf(folder), aside = asideOf(folder);
    // An old aside with content would block the rename below. After a replacement cut short it may
    // be the only whole content, so `settleFolders` has to run before the next replacement.
    if (!isFolder(staged) || !files::remove(aside)) return false;
    std::error_code error;
    // `symlink_status` does not follow links, so a dangling one still counts as something to move
    // aside.
    const bool hadOld = fs::exists(fs::symlink_status(folder, error));
    if (hadOld && !files::move(folder, aside)) return false;
    if (!files::move(staged, folder)) {
        // The old content goes back when the new one cannot take its place.
        if (hadOld) files::move(aside, folder);
        return false;
    }
    // The new content stands by now, so a failure here does not change the result; `settleFolders`
    // removes what is left.
    files::remove(aside);
    return true;
}

void settleFolders(const Path& parent) {
    // `list` returns a finished copy of the names, so renaming inside the loop does not disturb
    // it. "art~aside" belongs to "art".
    for (const std::string& name : list(parent)) {
        if (!name.ends_with(asideSuffix)) continue;
        const Path folder = parent / name.substr(0, name.size() - asideSuffix.size());
        // Cut short between the two renames, the old content is the only whole one.
        if (isFolder(folder))
            files::remove(parent / name);
        else
            files::move(parent / name, folder);
    }
    // What is still staged never took its place and may be incomplete, so it is dropped.
    for (const std::string& name : list(parent)) {
        if (name.ends_with(stagedSuffix)) files::remove(parent / name);
    }
}

std::vector<std::string> list(const Path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error-code forms do not throw: a missing folder gives an empty list, and a failed step
    // ends the loop.
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (!isDraft(entry->path())) names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

std::vector<std::string> listFilesBelow(const Path& folder) {
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const Path& path = entry->path();
        if (isFile(path) && !isDraft(path)) paths.push_back(path.lexically_relative(folder));
    }
    std::ranges::sort(paths);
    return paths;
}

std::string_view withoutByteOrderMark(std::string_view content) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return content.starts_with(mark) ? content.substr(mark.size()) : content;
}

}  // namespace files
