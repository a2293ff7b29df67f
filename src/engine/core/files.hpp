// Whole files on disk. Nothing here throws: a failure is `false` or nothing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

using Path = std::filesystem::path;

/// `directory`/`relative`, or nothing when `relative` could lead out of the directory: it is absolute, has a ".."
/// element (with either kind of slash) or holds a NUL. Every path that comes from outside goes through here.
std::optional<Path> inside(const Path& directory, std::string_view relative);

bool isFile(const Path& path);
bool isFolder(const Path& path);

std::optional<std::string> read(const Path& file);
/// Atomic: a kill at any moment leaves the old file or the new one, and a write that the disk refuses in part leaves
/// the old one and is false. Makes missing folders; only the user may read it.
bool write(const Path& file, std::string_view content);

/// A file written a piece at a time, for a set of files that nothing reads before all of them are written: a kill
/// may leave part of it, so they go to a folder of their own. Makes missing folders; only the user may read it.
class Stream {
public:
    static std::optional<Stream> create(const Path& file);
    Stream(Stream&& other) noexcept;
    Stream& operator=(Stream&& other) noexcept;
    ~Stream();

    bool append(std::string_view content) const;
    /// Waits until what was appended so far is on the disk, so that `close` waits for less.
    bool sync() const;
    /// Waits until it is on the disk. False when some of it did not reach it.
    bool close();

private:
    explicit Stream(int descriptor) : descriptor(descriptor) {}
    int descriptor;
};

bool makeFolder(const Path& folder);
/// Replaces a file at `to`, and makes missing folders.
bool move(const Path& from, const Path& to);
/// Removes a file, or a folder with everything in it. True when nothing is left there.
bool remove(const Path& path);
/// The file at `from` under a second name too, replacing a file at `to`, and makes missing folders: one file under two
/// names where the disk allows (so only for files that are replaced whole, never written in place), else a copy.
bool link(const Path& from, const Path& to);

/// A folder replaced whole: its new content is gathered in `stagingOf(folder)`, and `replaceFolder` puts that in its
/// place with two renames, keeping the old content aside until the new one stands. A kill leaves the old content or
/// the new one, and `settleFolders` at the next start ends what it cut short.
Path stagingOf(const Path& folder);
bool replaceFolder(const Path& folder);
/// Of each folder directly in `parent` whose replacement was cut short: the new content where it already stands, else
/// the old; and no staging is left.
void settleFolders(const Path& parent);

/// The names of the files and folders directly in `folder`, sorted.
std::vector<std::string> list(const Path& folder);
/// Every file below `folder`, as a path relative to it, sorted.
std::vector<std::string> listFilesBelow(const Path& folder);

/// `content` without its UTF-8 byte-order mark, if it has one.
std::string_view withoutByteOrderMark(std::string_view content);

}  // namespace files
