#include "engine/core/zipArchive.hpp"

#include <sys/stat.h>
#include <zip.h>

#include <array>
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

Source sourceOver(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive takes a reference of its own, so `source` stays usable after it.
Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (archive) zip_source_keep(source.get());
    return archive;
}

void add(zip_t* archive, const Entry& entry) {
    Source content = sourceOver(entry.content);
    const zip_int64_t index = zip_file_add(archive, entry.path.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) throw std::runtime_error("cannot pack " + entry.path);
    content.release();  // The archive owns it now.
    if (entry.isLink) {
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
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, nullptr, &attributes);
    return S_ISLNK(attributes >> modeShift);
}

/// Counts what really comes out, since the size that an entry declares may lie.
std::optional<std::string> readEntry(zip_t* archive, zip_uint64_t index, std::size_t sizeLimit) {
    const OpenEntry entry(zip_fopen_index(archive, index, 0), zip_fclose);
    std::string content;
    std::array<char, chunkSize> chunk;
    while (entry && content.size() <= sizeLimit) {
        const zip_int64_t size = zip_fread(entry.get(), chunk.data(), chunkSize);
        if (size == 0) return content;
        if (size < 0) break;
        content.append(chunk.data(), static_cast<std::size_t>(size));
    }
    return std::nullopt;
}

}  // namespace

std::string pack(const std::vector<Entry>& entries) {
    const Source buffer = sourceOver({});
    Archive archive = open(buffer, ZIP_TRUNCATE);
    for (const Entry& entry : entries) add(archive.get(), entry);
    if (zip_close(archive.get()) < 0) throw std::runtime_error("cannot pack the archive");
    archive.release();  // Closing has freed it.
    return readAll(buffer);
}

std::optional<std::vector<Entry>> unpack(std::string_view bytes, std::size_t sizeLimit) {
    if (bytes.empty()) return std::nullopt;
    const Archive archive = open(sourceOver(bytes), ZIP_RDONLY);
    if (!archive) return std::nullopt;

    std::vector<Entry> entries;
    const auto entryCount = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (zip_uint64_t index = 0; index < entryCount; ++index) {
        const char* path = zip_get_name(archive.get(), index, 0);
        std::optional<std::string> content = readEntry(archive.get(), index, sizeLimit);
        if (!path || !content) return std::nullopt;
        sizeLimit -= content->size();
        entries.push_back({.path = path, .content = std::move(*content), .isLink = isLink(archive.get(), index)});
    }
    return entries;
}

}  // namespace zipArchive
