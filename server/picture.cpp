/*
 * Paints a plain coloured rectangle with a gold frame and encodes it as a PNG in memory. The
 * name's checksum picks the colour, so a name keeps it at every size. The pixels, built as RGBA
 * rows, are then wrapped in chunks that carry their own length and checksum.
 */
#include "server/picture.hpp"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace server {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view gold = "\xD9\xB3\x5F";
constexpr std::array fields = {"\x8C\x2A\x22"sv, "\x2F\x5D\x50"sv, "\x2E\x45\x6B"sv, "\x5B\x3A\x63"sv,
                               "\x7A\x52\x2B"sv};
constexpr int frameWidth = 4;

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
// The sv suffix keeps the zero bytes; without it the text would end at the first of them.
constexpr std::string_view eightBitRgba = "\x08\x06\0\0\0"sv;
constexpr char unfilteredRow = 0;
constexpr char opaque = '\xFF';
constexpr int bytesPerPixel = 4;

const Bytef* bytesOf(std::string_view text) { return reinterpret_cast<const Bytef*>(text.data()); }

uLong checksum(std::string_view bytes) { return crc32_z(0, bytesOf(bytes), bytes.size()); }

std::string bigEndian(uLong number) {
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
    return bytes;
}

std::string chunk(const char* type, const std::string& content) {
    // The length counts the content alone, while the checksum also covers the type.
    return bigEndian(content.size()) + type + content + bigEndian(checksum(type + content));
}

/// Stored, not packed: a plain field would shrink below the size at which the client takes it for an error page.
std::string deflated(std::string_view plain) {
    uLongf size = compressBound(plain.size());
    std::string packed(size, '\0');
    // `size` goes in as the buffer's capacity and comes back as the bytes written, hence the cut
    // that follows.
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(plain), plain.size(), Z_NO_COMPRESSION);
    return packed.substr(0, size);
}

}

std::string encodePng(int width, int height, std::string_view rgba) {
    const std::size_t rowSize = static_cast<std::size_t>(width) * bytesPerPixel;
    std::string rows;
    // Each row gains a leading filter byte, so 2 pixels make 9 bytes; `rgba` must hold width *
    // height * 4.
    for (int y = 0; y < height; ++y) (rows += unfilteredRow) += rgba.substr(y * rowSize, rowSize);
    const std::string header = bigEndian(width) + bigEndian(height) + std::string(eightBitRgba);
    return std::string(pngSignature) + chunk("IHDR", header) + chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

std::string paintPicture(std::string_view name, int width, int height) {
    const std::string_view field = fields[checksum(name) % fields.size()];
    std::string rgba;
    for (int y = 0; y < height; ++y) {
        // The distance to the nearest edge decides: 0 to 3 is frame, so a picture with a side of 8
        // pixels or fewer is all gold.
        for (int x = 0; x < width; ++x)
            (rgba += std::min({x, y, width - 1 - x, height - 1 - y}) < frameWidth ? gold : field) += opaque;
    }
    return encodePng(width, height, rgba);
}

}
