// Zip archives: packed in memory, read from a file an entry at a time.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zipArchive {

struct Entry {
    std::string path;  ///< Ends in "/" for a folder.
    std::string content = {};
    bool isLink = false;

    bool isFolder() const { return path.ends_with('/'); }
};

std::string pack(const std::vector<Entry>& entries);

/// The most that a reader takes on, as the archive's directory declares it.
struct Bounds {
    std::size_t entries = 0;
    std::size_t bytes = 0;  ///< what all entries together unpack to
};

/// What the directory says of an entry.
struct Header {
    std::string path;  ///< as the archive names it: check it with `files::inside` before writing to it
    std::size_t size = 0;
    bool isLink = false;

    bool isFolder() const { return path.ends_with('/'); }
};

/// An archive on disk. Its directory is read when it opens, and checked against its bounds before anything is
/// inflated; then one entry at a time is inflated, a chunk at a time, so that memory holds no more than a chunk of it.
class Reader {
public:
    struct Opened;
    /// The count of entries is taken from the directory's end before the directory itself is read, so that an archive
    /// of a million entries costs no more than a few bytes' reading.
    static Opened open(const std::filesystem::path& file, Bounds bounds);

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    ~Reader();

    std::size_t size() const { return headers.size(); }
    const Header& header(std::size_t index) const { return headers[index]; }
    /// The sum of the sizes that the entries declare.
    std::size_t declaredBytes() const { return totalBytes; }

    /// Makes the entry the one that `read` inflates; false when it cannot be opened.
    bool begin(std::size_t index);
    /// The next chunk of the entry that `begin` opened, empty at its end. Nothing when it is broken, or would inflate
    /// beyond the size that its header declares: it is cut there.
    std::optional<std::string_view> read();
    /// The last `read` found its entry going on beyond its declared size.
    bool isCut() const { return wentBeyond; }

private:
    struct Handles;
    explicit Reader(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles;
    std::vector<Header> headers;
    std::size_t totalBytes = 0;
    std::size_t left = 0;  ///< of the open entry's declared size
    std::string chunk;
    bool wentBeyond = false;
};

struct Reader::Opened {
    std::unique_ptr<Reader> reader;  ///< none when the file is no archive, or exceeds the bounds
    bool isTooLarge = false;         ///< it is an archive, but declares more than the bounds
};

}  // namespace zipArchive
