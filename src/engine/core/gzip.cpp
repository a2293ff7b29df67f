/*
 * Packs and unpacks gzip data in memory with zlib, each time through a stream laid over the
 * caller's bytes. `compress` works in one call, `decompress` chunk by chunk up to a size limit,
 * and `decompressStart` only as far as the wanted length.
 */
#include "engine/core/gzip.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <new>

namespace gzip {
namespace {

// Adding 16 tells zlib to use the gzip header and trailer in place of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int memoryLevel = 8;
constexpr std::size_t chunkSize = 16 << 10;

// The stream points into `input` and copies nothing, so the bytes must outlive it.
z_stream streamOver(std::string_view input) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    return stream;
}

}  // namespace

std::string compress(std::string_view plain) {
    z_stream stream = streamOver(plain);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // `deflateBound` gives the largest size the result can have, so a single Z_FINISH call
    // completes it.
    std::string packed(deflateBound(&stream, plain.size()), '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> decompress(std::string_view packed, std::size_t sizeLimit) {
    z_stream stream = streamOver(packed);
    std::string plain;
    std::array<char, chunkSize> chunk;
    int status = inflateInit2(&stream, gzipWindowBits);
    // The limit is tested after each chunk, so `plain` outgrows it by one chunk at most. Cut input
    // ends the loop too: inflate makes no more progress and returns Z_BUF_ERROR.
    while (status == Z_OK && plain.size() <= sizeLimit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunkSize;
        status = inflate(&stream, Z_NO_FLUSH);
        plain.append(chunk.data(), chunkSize - stream.avail_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || plain.size() > sizeLimit) return std::nullopt;
    return plain;
}

std::optional<std::string> decompressStart(std::string_view packed, std::size_t length) {
    z_stream stream = streamOver(packed);
    std::string plain(length, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(plain.data());
    stream.avail_out = static_cast<uInt>(length);
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK) return std::nullopt;
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    // Z_OK means that the buffer was full or the input ran out before the stream's end, which is
    // enough for a start; the result may then be shorter than `length`.
    const bool isUnpacked = status == Z_OK || status == Z_STREAM_END || (status == Z_BUF_ERROR && stream.total_out > 0);
    plain.resize(stream.total_out);
    inflateEnd(&stream);
    return isUnpacked ? std::optional(std::move(plain)) : std::nullopt;
}

}  // namespace gzip
