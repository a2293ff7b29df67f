#include "engine/display/bitmap.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/core/files.hpp"

namespace {

constexpr int channels = 4;
constexpr int jpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

std::uint8_t toByte(double share) { return share > 0 ? std::uint8_t(std::min(share, 1.0) * 255 + 0.5) : 0; }

bool holds(const Bitmap& bitmap, int x, int y) { return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height; }

std::size_t offsetOf(const Bitmap& bitmap, int x, int y) { return (std::size_t(y) * bitmap.width + x) * channels; }

/// A stream that writes into `bytes`, wherever an encoder seeks; closing it frees it.
struct MemoryStream {
    std::string& bytes;
    std::size_t at = 0;

    static MemoryStream& of(SDL_RWops* stream) { return *static_cast<MemoryStream*>(stream->hidden.unknown.data1); }

    static Sint64 size(SDL_RWops* stream) { return Sint64(of(stream).bytes.size()); }

    static Sint64 seek(SDL_RWops* stream, Sint64 offset, int whence) {
        MemoryStream& self = of(stream);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(self.at) : size(stream);
        if (base + offset < 0) return -1;
        self.at = std::size_t(base + offset);
        return Sint64(self.at);
    }

    static std::size_t read(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }

    static std::size_t write(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
        MemoryStream& self = of(stream);
        const std::size_t length = size * count;
        if (self.bytes.size() < self.at + length) self.bytes.resize(self.at + length);
        std::memcpy(self.bytes.data() + self.at, data, length);
        self.at += length;
        return count;
    }

    static int close(SDL_RWops* stream) {
        delete &of(stream);
        SDL_FreeRW(stream);
        return 0;
    }
};

SDL_RWops* streamInto(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = new MemoryStream{bytes};
    stream->size = MemoryStream::size;
    stream->seek = MemoryStream::seek;
    stream->read = MemoryStream::read;
    stream->write = MemoryStream::write;
    stream->close = MemoryStream::close;
    return stream;
}

struct PictureSize {
    std::size_t width = 0;
    std::size_t height = 0;
};

/// The whole number that `length` bytes at `at` spell, the highest first.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// What the header of a PNG or a JPEG file names as its size; nothing for other bytes.
std::optional<PictureSize> namedSize(std::string_view bytes) {
    constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
    constexpr std::size_t pngHeaderEnd = 24;
    if (bytes.starts_with(pngSignature)) {
        if (bytes.size() < pngHeaderEnd || bytes.substr(12, 4) != "IHDR") return std::nullopt;
        return PictureSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    }
    // A JPEG file is a run of segments, each a marker and mostly a length; a frame's names its size.
    constexpr std::string_view jpegStart = "\xFF\xD8";
    if (!bytes.starts_with(jpegStart)) return std::nullopt;
    constexpr std::size_t frameSizeEnd = 9;
    for (std::size_t at = jpegStart.size(); at + frameSizeEnd <= bytes.size();) {
        if (bytes[at] != '\xFF') return std::nullopt;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        const bool hasNoLength = marker == 0xFF || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
        if (isFrame) return PictureSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        at += hasNoLength ? (marker == 0xFF ? 1 : 2) : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// Whether the bytes are a PNG or a JPEG whose header names a size of at most so many pixels.
bool namesAtMost(std::string_view bytes, std::size_t largestPixels) {
    const std::optional<PictureSize> size = namedSize(bytes);
    return size && size->width > 0 && size->height > 0 && size->height <= largestPixels / size->width;
}

}

Bitmap::Bitmap(int columns, int rows)
    : width(std::max(columns, 0)), height(std::max(rows, 0)), pixels(std::size_t(width) * height * channels) {}

std::optional<Bitmap> Bitmap::load(const std::string& file) {
    // Read whole, since the library would read a large picture four kilobytes at a time.
    const std::optional<std::string> bytes = files::read(file);
    if (!bytes || !namesAtMost(*bytes, largestLoadedPixels)) return std::nullopt;
    const std::size_t dot = file.rfind('.');
    const std::string type = dot == file.npos ? "" : file.substr(dot + 1);
    Surface rgba = own(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1,
                                        type.empty() ? nullptr : type.c_str()));
    // A PNG with alpha comes in our order already; a JPEG or a palette is converted. Large pictures are read as a
    // screen opens, so no pass over their pixels is spent in vain.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba = own(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;

    Bitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    const std::size_t rowSize = std::size_t(bitmap.width) * channels;
    bitmap.pixels.reserve(rowSize * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + rowSize);
    }
    return bitmap;
}

bool Bitmap::decodes(std::string_view bytes, std::size_t largestPixels) {
    if (!namesAtMost(bytes, largestPixels)) return false;
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) return false;
    const Surface surface = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    return surface && surface->w > 0 && surface->h > 0;
}

bool Bitmap::save(const std::string& file) const {
    if (isEmpty()) return false;
    const Surface surface =
        own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, channels * 8,
                                               width * channels, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;

    // Encoded in memory, so that the file goes through the one writer that checks that the disk took all of it.
    std::string encoded;
    SDL_RWops* const stream = streamInto(encoded);
    if (!stream) return false;
    const bool isJpeg = file.ends_with(".jpg") || file.ends_with(".jpeg");
    const int status =
        isJpeg ? IMG_SaveJPG_RW(surface.get(), stream, 1, jpegQuality) : IMG_SavePNG_RW(surface.get(), stream, 1);
    return status == 0 && !encoded.empty() && files::write(file, encoded);
}

Color Bitmap::at(int x, int y) const {
    if (!holds(*this, x, y)) return Color::clear();
    const std::uint8_t* pixel = &pixels[offsetOf(*this, x, y)];
    return Color::bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::set(int x, int y, const Color& color) {
    if (!holds(*this, x, y)) return;
    std::uint8_t* pixel = &pixels[offsetOf(*this, x, y)];
    pixel[0] = toByte(color.r);
    pixel[1] = toByte(color.g);
    pixel[2] = toByte(color.b);
    pixel[3] = toByte(color.a);
}

void Bitmap::blend(int x, int y, const Color& color, double coverage) {
    const double alpha = color.a * coverage;
    if (!(alpha > 0)) return;
    if (alpha >= 1) return set(x, y, color);
    const Color under = at(x, y);
    const double total = alpha + under.a * (1 - alpha);
    set(x, y, under.mixed(color, alpha / total).withAlpha(total));
}

void Bitmap::fill(const Color& color) {
    set(0, 0, color);
    for (std::size_t offset = channels; offset < pixels.size(); offset += channels) {
        std::memcpy(&pixels[offset], pixels.data(), channels);
    }
}
