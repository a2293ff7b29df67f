/*
 * Packs entries into the bytes of a zip archive and reads archives from disk, both through libzip.
 * `pack` lets the archive write itself into a memory source when it closes, and then reads that
 * source back. `Reader::open` checks the declared count before libzip loads the directory, and the
 * declared sizes before an entry is opened; after it, `begin` picks an entry and `read` is called
 * until it gives an empty chunk or nothing. Owning pointers free libzip's handles, and are
 * released where libzip takes a handle over.
 */
#include "engine/core/zipArchive.hpp"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace zipArchive {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using OpenEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The Unix file mode stands in the upper half of an entry's external attributes.
constexpr int modeShift = 16;
constexpr std::size_t chunkSize = 16 << 10;

// The source neither copies nor frees the bytes, so they must outlive it, and also any archive
// that it has been added to.
Source sourceOver(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive takes a reference of its own, so `source` stays usable after it.
Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    // Only a successful opening takes over the caller's reference; after a failed one there is
    // nothing to make up for.
    if (archive) zip_source_keep(source.get());
    return archive;
}

void add(zip_t* archive, const Entry& entry) {
    Source content = sourceOver(entry.content);
    const zip_int64_t index = zip_file_add(archive, entry.path.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    // A path that the archive already holds fails here too, since overwriting is not asked for.
    if (index < 0) throw std::runtime_error("cannot pack " + entry.path);
    content.release();  // The archive owns it now.
    if (entry.isLink) {
        // The mode of a link, 0xA000, becomes 0xA0000000, which `isLink` shifts back down.
        zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t{S_IFLNK} << modeShift);
    }
}

std::string readAll(const Source& source) {
    std::string bytes;
    if (zip_source_open(source.get()) < 0) return bytes;
    std::array<char, chunkSize> chunk;
    for (zip_int64_t size; (size = zip_source_read(source.get(), chunk.data(), chunkSize)) > 0;) {
        bytes.append(chunk.data(), static_cast<std::size_t>(size));
    }
    zip_source_close(source.get());
    return bytes;
}

bool isLink(zip_t* archive, zip_uint64_t index) {
    // Stays 0 when the lookup fails, so that the entry then counts as no link.
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes);
    return S_ISLNK(attributes >> modeShift);
}

/// The little-endian whole number of `length` bytes at `at`.
std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint64_t value = 0;
    // Goes from the last byte to the first: 34 12 gives 0x12, then 0x1234. The cast keeps bytes
    // above 0x7F from turning negative and filling the upper bits.
    for (std::size_t byte = length; byte-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return value;
}

std::optional<std::string> readAt(std::ifstream& file, std::uint64_t offset, std::size_t length) {
    std::string bytes(length, '\0');
    if (!file.seekg(static_cast<std::streamoff>(offset)) ||
        !file.read(bytes.data(), static_cast<std::streamsize>(length)))
        return std::nullopt;
    return bytes;
}

// The records that end an archive: its directory's end, and where the directory may be larger than the first can
// tell, a locator of a second, larger one.
constexpr std::string_view endSignature = "PK\x05\x06", locatorSignature = "PK\x06\x07",
                           largeEndSignature = "PK\x06\x06";
// An end record may carry a comment whose length is a 16-bit number, so it starts within the last
// 22 + 65535 bytes of the file, with the locator in the 20 bytes before it.
constexpr std::size_t endSize = 22, longestComment = 0xFFFF, locatorSize = 20, largeEndSize = 56;

/// The most entries that any record at the file's end declares; a reader of the directory takes one of them for
/// its count. Nothing when none can be read.
std::optional<std::uint64_t> declaredEntries(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    const std::uint64_t fileSize = std::filesystem::file_size(path, error);
    if (!file || error || fileSize < endSize) return std::nullopt;
    // The minimum keeps the subtraction from wrapping: a file of 100 bytes is read from 0.
    const std::uint64_t tailStart =
        fileSize - std::min<std::uint64_t>(fileSize, endSize + longestComment + locatorSize);
    const std::optional<std::string> tail = readAt(file, tailStart, static_cast<std::size_t>(fileSize - tailStart));
    if (!tail) return std::nullopt;

    std::optional<std::uint64_t> most;
    // Starts at the last place where a whole record fits, so the fields read below lie within the
    // tail: with 100 bytes that is 78, as 78 + 22 = 100. It does not stop at the first match,
    // because a comment can hold the signature as well.
    for (std::size_t at = tail->size() - endSize + 1; at-- > 0;) {
        if (tail->compare(at, endSignature.size(), endSignature) != 0) continue;
        // A record gives its count twice, for this disk and for the whole archive; the larger one
        // counts.
        std::uint64_t count = std::max(littleEndian(*tail, at + 8, 2), littleEndian(*tail, at + 10, 2));
        if (at >= locatorSize && tail->compare(at - locatorSize, locatorSignature.size(), locatorSignature) == 0) {
            const auto largeEnd = readAt(file, littleEndian(*tail, at - locatorSize + 8, 8), largeEndSize);
            // A locator that leads to no second record makes the whole file unreadable here,
            // rather than leaving the smaller count to stand.
            if (!largeEnd || !largeEnd->starts_with(largeEndSignature)) return std::nullopt;
            count = std::max({count, littleEndian(*largeEnd, 24, 8), littleEndian(*largeEnd, 32, 8)});
        }
        // An archive that declares no entries gives 0, which differs from finding no record.
        most = std::max(most.value_or(0), count);
    }
    return most;
}

}  // namespace

std::string pack(const std::vector<Entry>& entries) {
    const Source buffer = sourceOver({});
    Archive archive = open(buffer, ZIP_TRUNCATE);
    for (const Entry& entry : entries) add(archive.get(), entry);
    // The entries' contents are read only now, so `entries` has to live until here. When closing
    // fails, the archive is still ours, and the exception discards it.
    if (zip_close(archive.get()) < 0) throw std::runtime_error("cannot pack the archive");
    archive.release();  // Closing has freed it.
    return readAll(buffer);
}

// Members are destroyed in reverse order, so an open entry is closed before its archive goes.
struct Reader::Handles {
    Archive archive{nullptr, zip_discard};
    OpenEntry entry{nullptr, zip_fclose};
};

Reader::Reader(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

// Defined here because destroying `handles` needs the complete type, which the header does not
// have.
Reader::~Reader() = default;

Reader::Opened Reader::open(const std::filesystem::path& file, Bounds bounds) {
    const std::optional<std::uint64_t> declared = declaredEntries(file);
    if (!declared) return {};
    if (*declared > bounds.entries) return {.isTooLarge = true};

    auto handles = std::make_unique<Handles>();
    handles->archive.reset(zip_open(file.c_str(), ZIP_RDONLY, nullptr));
    if (!handles->archive) return {};
    zip_t* archive = handles->archive.get();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return {};
    // The first count came from our own search of the file's tail; this one is what libzip has
    // really loaded.
    if (static_cast<std::uint64_t>(count) > bounds.entries) return {.isTooLarge = true};

    // The constructor is private, out of reach for `std::make_unique`.
    std::unique_ptr<Reader> reader(new Reader(std::move(handles)));
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        zip_stat_t status;
        zip_stat_init(&status);
        const bool isNamed = zip_stat_index(archive, index, 0, &status) == 0 && (status.valid & ZIP_STAT_NAME) &&
                             (status.valid & ZIP_STAT_SIZE);
        if (!isNamed) return {};
        // Compares with what is left, since a sum could overflow: with a bound of 100 and 70
        // taken, an entry of 40 exceeds the remaining 30. The total never passes the bound, so the
        // difference cannot wrap.
        if (status.size > bounds.bytes - reader->totalBytes) return {.isTooLarge = true};
        reader->totalBytes += status.size;
        reader->headers.push_back({.path = status.name, .size = status.size, .isLink = isLink(archive, index)});
    }
    return {.reader = std::move(reader)};
}

// `index` must be below `size()`, as the header is looked up unchecked.
bool Reader::begin(std::size_t index) {
    handles->entry.reset(zip_fopen_index(handles->archive.get(), index, 0));
    left = headers[index].size;
    return handles->entry != nullptr;
}

std::optional<std::string_view> Reader::read() {
    if (!handles->entry) return std::nullopt;
    // The view that is returned points into this buffer, so it holds only until the next `read`.
    chunk.resize(chunkSize);
    // One byte beyond what is left tells an entry that goes on.
    const zip_int64_t size = zip_fread(handles->entry.get(), chunk.data(), std::min(chunkSize, left + 1));
    // With 10 bytes left, 11 are asked for, and getting all 11 shows that the entry is longer than
    // declared. With none left, one is asked for, and a size of 0 confirms the end.
    wentBeyond = size > 0 && static_cast<std::size_t>(size) > left;
    if (size < 0 || wentBeyond) {
        handles->entry.reset();
        return std::nullopt;
    }
    left -= static_cast<std::size_t>(size);
    // After the empty chunk, as after a failure, `read` gives nothing until `begin` opens an entry
    // again.
    if (size == 0) handles->entry.reset();
    return std::string_view(chunk.data(), static_cast<std::size_t>(size));
}

}  // namespace zipArchive
