#include "engine/display/bitmap.hpp"

#include <SDL_image.h>
#include <png.h>

#include <cstdio>  // before the JPEG decoder's own header, which needs it

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <filesystem>
#include <fstream>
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

/// Each decoder is refused the work that a picture's header asks of it before it starts that work, whatever the file
/// says: a few bytes can ask for seconds of work and hundreds of megabytes.
namespace bounds {
/// A side of a picture: each row is work of its own, however few pixels it holds, so a picture of one column and
/// millions of rows costs more than a square of the same pixels.
constexpr std::size_t side = Bitmap::largestSide;
/// The bytes of a row as a file stores it, at its depth and with its channels: the decoder holds a few of them.
constexpr std::size_t rowBytes = side * 8;
/// The scans that a JPEG may take to build its picture: an encoder makes about ten.
constexpr int scans = 100;
/// Each scan is a pass over the blocks of its components, however few coefficients it carries and however few bytes
/// it takes in the file. Encoders pass over each block about six times in all.
constexpr std::size_t passesOverBlocks = 12;
/// Comments and application segments of a JPEG, and the chunks of a PNG beside its picture's own: they are skipped
/// unread, a compressed text of a PNG is never inflated.
constexpr int sideSegments = 100;
constexpr int sideChunks = 1000;
/// Its picture's palette and transparency are the only chunks of a PNG that are read into memory.
constexpr std::size_t chunkBytes = 1 << 20;
/// What a JPEG decoder may hold besides the picture, for a progressive picture's coefficients: as much as the
/// largest picture's own pixels, which a progressive picture of that size in the usual colours takes.
constexpr long jpegWorkBytes = long(Bitmap::largestLoadedPixels) * 4;
}

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view jpegSignature = "\xFF\xD8\xFF";

bool fits(std::size_t width, std::size_t height, std::size_t largestPixels) {
    return width > 0 && height > 0 && width <= bounds::side && height <= bounds::side &&
           height <= largestPixels / width;
}

/// Makes room for a picture of the size that its decoder is about to give, unless it has more than so many pixels.
bool makeRoom(Bitmap& bitmap, std::size_t width, std::size_t height, std::size_t largestPixels) {
    if (!fits(width, height, largestPixels)) return false;
    bitmap.width = int(width);
    bitmap.height = int(height);
    bitmap.pixels.assign(width * height * channels, 0);
    return true;
}

std::uint8_t* rowOf(Bitmap& bitmap, std::size_t y) { return &bitmap.pixels[y * bitmap.width * channels]; }

/// Whether the chunks of a PNG beside its picture's own are few; it reads only their lengths.
bool hasFewSideChunks(std::string_view bytes) {
    int sideChunks = 0;
    for (std::size_t at = pngSignature.size(); at + 8 <= bytes.size();) {
        const std::size_t length = std::size_t(static_cast<unsigned char>(bytes[at])) << 24 |
                                   std::size_t(static_cast<unsigned char>(bytes[at + 1])) << 16 |
                                   std::size_t(static_cast<unsigned char>(bytes[at + 2])) << 8 |
                                   static_cast<unsigned char>(bytes[at + 3]);
        const std::string_view kind = bytes.substr(at + 4, 4);
        if (kind == "IEND") break;
        const bool isPictures = kind == "IHDR" || kind == "PLTE" || kind == "IDAT" || kind == "tRNS";
        if (!isPictures && ++sideChunks > bounds::sideChunks) return false;
        at += 12 + length;
    }
    return true;
}

/// What the decoder gives, as it reads the bytes that it is handed: it inflates a picture's data only as far as the
/// picture goes, where one that pulls its bytes would inflate whatever follows, a thousand megabytes from a megabyte.
struct PngReading {
    Bitmap& bitmap;
    std::size_t largestPixels;
    /// The pass that gives the last rows, and whether its last row came: data that ends early is no picture.
    int lastPass = 0;
    bool isWhole = false;
};

PngReading& readingOf(png_structp png) { return *static_cast<PngReading*>(png_get_progressive_ptr(png)); }

/// The picture's size and its rows' bytes are checked before the decoder makes room for its rows.
void startPng(png_structp png, png_infop info) {
    PngReading& reading = readingOf(png);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!fits(width, height, reading.largestPixels) || png_get_rowbytes(png, info) > bounds::rowBytes)
        png_error(png, "too large");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    constexpr int lastInterlacedPass = 6;
    reading.lastPass = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7 ? lastInterlacedPass : 0;
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(width) * channels ||
        !makeRoom(reading.bitmap, width, height, reading.largestPixels))
        png_error(png, "too large");
}

/// A row of a pass, or nothing when the pass adds none to it; an interlaced picture's passes fill in one another's.
void takePngRow(png_structp png, png_bytep row, png_uint_32 y, int pass) {
    PngReading& reading = readingOf(png);
    if (y >= png_uint_32(reading.bitmap.height)) return;
    if (row) png_progressive_combine_row(png, rowOf(reading.bitmap, y), row);
    reading.isWhole = pass == reading.lastPass && y + 1 == png_uint_32(reading.bitmap.height);
}

[[noreturn]] void failPng(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void ignorePngWarning(png_structp, png_const_charp) {}

/// Nothing that has to be freed may be made between the decoder's start and its end but what it frees itself: a
/// failure jumps back over everything in between.
bool decodePng(std::string_view bytes, std::size_t largestPixels, Bitmap& bitmap) {
    if (!hasFewSideChunks(bytes)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failPng, ignorePngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngReading reading{bitmap, largestPixels};
    if (!info || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Its header is refused as it is read, before anything is made of it.
    const auto largestSide = png_uint_32(std::min(largestPixels, bounds::side));
    png_set_user_limits(png, largestSide, largestSide);
    png_set_chunk_malloc_max(png, bounds::chunkBytes);
    // Every chunk but the picture's own is skipped unread: texts, colour profiles and the like.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_progressive_read_fn(png, &reading, startPng, takePngRow, nullptr);
    // Read only; the decoder copies what it keeps of them.
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())), bytes.size());
    png_destroy_read_struct(&png, &info, nullptr);
    return reading.isWhole;
}

/// The decoder's messages are not shown; what it cannot read fails, and a warning only tells of damage that it
/// mends, as a picture cut short.
struct JpegFailure {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    int sideSegments = 0;
    /// The scan whose work is counted, and the blocks that the scans so far pass over.
    int countedScan = 0;
    std::size_t blocksPassed = 0;
};

JpegFailure& failureOf(j_common_ptr jpeg) { return *reinterpret_cast<JpegFailure*>(jpeg->err); }

[[noreturn]] void failJpeg(j_common_ptr jpeg) { std::longjmp(failureOf(jpeg).back, 1); }

void ignoreJpegMessage(j_common_ptr, int) {}

std::size_t blocksOf(const jpeg_component_info& component) {
    return std::size_t(component.width_in_blocks) * component.height_in_blocks;
}

/// A scan past the bound, or one whose pass over its blocks would take the work past the bound, ends the decoding
/// before its data is read: the decoder calls this once it has read a scan's header, and then between its rows of
/// blocks.
void watchScans(j_common_ptr common) {
    const auto jpeg = reinterpret_cast<j_decompress_ptr>(common);
    JpegFailure& failure = failureOf(common);
    if (jpeg->input_scan_number == failure.countedScan) return;
    failure.countedScan = jpeg->input_scan_number;
    if (failure.countedScan > bounds::scans) failJpeg(common);
    std::size_t blocks = 0;
    for (int component = 0; component < jpeg->num_components; ++component)
        blocks += blocksOf(jpeg->comp_info[component]);
    for (int component = 0; component < jpeg->comps_in_scan; ++component)
        failure.blocksPassed += blocksOf(*jpeg->cur_comp_info[component]);
    if (failure.blocksPassed > blocks * bounds::passesOverBlocks) failJpeg(common);
}

int nextJpegByte(j_decompress_ptr jpeg) {
    jpeg_source_mgr& source = *jpeg->src;
    if (source.bytes_in_buffer == 0 && !source.fill_input_buffer(jpeg)) failJpeg(j_common_ptr(jpeg));
    --source.bytes_in_buffer;
    return *source.next_input_byte++;
}

/// A comment or an application segment, counted and skipped.
boolean skipSideSegment(j_decompress_ptr jpeg) {
    if (++failureOf(j_common_ptr(jpeg)).sideSegments > bounds::sideSegments) failJpeg(j_common_ptr(jpeg));
    const int high = nextJpegByte(jpeg);
    const int length = high << 8 | nextJpegByte(jpeg);
    if (length > 2) jpeg->src->skip_input_data(jpeg, length - 2);
    return TRUE;
}

/// Printers' CMYK, stored inverted as their programs write it.
void cmykToRgba(std::uint8_t* row, int width) {
    for (std::uint8_t* pixel = row; pixel < row + std::size_t(width) * channels; pixel += channels) {
        const int black = pixel[3];
        for (int colour = 0; colour < 3; ++colour) pixel[colour] = std::uint8_t(pixel[colour] * black / 255);
        pixel[3] = 0xFF;
    }
}

bool decodeJpeg(std::string_view bytes, std::size_t largestPixels, Bitmap& bitmap) {
    jpeg_decompress_struct jpeg{};
    JpegFailure failure;
    jpeg_progress_mgr progress{.progress_monitor = watchScans};
    jpeg.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = failJpeg;
    failure.manager.emit_message = ignoreJpegMessage;
    if (setjmp(failure.back) != 0) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg.mem->max_memory_to_use = bounds::jpegWorkBytes;
    jpeg.progress = &progress;
    jpeg_set_marker_processor(&jpeg, JPEG_COM, skipSideSegment);
    for (int application = 1; application < 16; ++application) {
        // The first and the fifteenth are the decoder's own (the file's kind and its colours), and short.
        if (application != 14) jpeg_set_marker_processor(&jpeg, JPEG_APP0 + application, skipSideSegment);
    }
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&jpeg, TRUE);
    const bool isCmyk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    if (!isCmyk && jpeg.jpeg_color_space != JCS_GRAYSCALE && jpeg.jpeg_color_space != JCS_YCbCr &&
        jpeg.jpeg_color_space != JCS_RGB)
        failJpeg(j_common_ptr(&jpeg));
    jpeg.out_color_space = isCmyk ? JCS_CMYK : JCS_EXT_RGBA;
    if (!fits(jpeg.image_width, jpeg.image_height, largestPixels)) failJpeg(j_common_ptr(&jpeg));
    // A progressive picture's scans are all read here, before its room is made.
    jpeg_start_decompress(&jpeg);
    if (jpeg.output_components != channels || !makeRoom(bitmap, jpeg.output_width, jpeg.output_height, largestPixels))
        failJpeg(j_common_ptr(&jpeg));
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = rowOf(bitmap, jpeg.output_scanline);
        if (jpeg_read_scanlines(&jpeg, &row, 1) != 1) failJpeg(j_common_ptr(&jpeg));
        if (isCmyk) cmykToRgba(row, bitmap.width);
    }
    jpeg_destroy_decompress(&jpeg);
    return true;
}

}

/// A picture decoded only by the decoder of the format that its first bytes name, PNG or JPEG.
std::optional<Bitmap> Bitmap::decode(std::string_view bytes, std::size_t largestPixels) {
    Bitmap bitmap;
    const bool isRead = bytes.starts_with(pngSignature)    ? decodePng(bytes, largestPixels, bitmap)
                        : bytes.starts_with(jpegSignature) ? decodeJpeg(bytes, largestPixels, bitmap)
                                                           : false;
    if (!isRead) return std::nullopt;
    return bitmap;
}

Bitmap::Bitmap(int columns, int rows)
    : width(std::max(columns, 0)), height(std::max(rows, 0)), pixels(std::size_t(width) * height * channels) {}

std::optional<Bitmap> Bitmap::load(const std::string& file) {
    const std::optional<std::string> bytes = files::read(file);
    if (!bytes) return std::nullopt;
    return decode(*bytes, largestLoadedPixels);
}

namespace {

/// Big-endian, as both formats store their numbers.
std::optional<std::uint32_t> readNumber(std::istream& in, int bytes) {
    std::uint32_t number = 0;
    for (int index = 0; index < bytes; ++index) {
        const int byte = in.get();
        if (byte == std::char_traits<char>::eof()) return std::nullopt;
        number = number << 8 | std::uint32_t(byte);
    }
    return number;
}

/// The size in a JPEG's frame header, after the segments before it, of which it reads only the lengths.
std::optional<std::pair<std::uint32_t, std::uint32_t>> jpegSize(std::istream& in) {
    in.seekg(2);
    // The tables and side segments before the frame, each of at most 64 kB.
    for (int segment = 0; segment < bounds::sideSegments + 100; ++segment) {
        int marker = in.get();
        if (marker != 0xFF) return std::nullopt;
        while (marker == 0xFF) marker = in.get();
        const bool isStandalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
        if (isStandalone) continue;
        if (marker == std::char_traits<char>::eof() || marker == 0xD9 || marker == 0xDA) return std::nullopt;
        const std::optional<std::uint32_t> length = readNumber(in, 2);
        if (!length || *length < 2) return std::nullopt;
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!isFrame) {
            in.seekg(*length - 2, std::ios::cur);
            continue;
        }
        in.ignore(1);
        const std::optional<std::uint32_t> height = readNumber(in, 2);
        const std::optional<std::uint32_t> width = readNumber(in, 2);
        if (!height || !width) return std::nullopt;
        return std::pair(*width, *height);
    }
    return std::nullopt;
}

/// What the decoders' bounds allow at once within a small part of a frame: the worst PNG of the largest size takes a
/// few hundred milliseconds, the worst JPEG more.
constexpr std::size_t quickPngPixels = 512 * 512;
constexpr std::size_t quickJpegPixels = 256 * 256;
constexpr std::uintmax_t quickFileBytes = 1 << 20;

}

bool Bitmap::Header::isQuickToDecode() const {
    return fileBytes <= quickFileBytes &&
           std::size_t(width) * std::size_t(height) <= (isJpeg ? quickJpegPixels : quickPngPixels);
}

std::optional<Bitmap::Header> Bitmap::readHeader(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string first(pngSignature.size(), '\0');
    if (!in.read(first.data(), std::streamsize(first.size()))) return std::nullopt;
    std::optional<std::pair<std::uint32_t, std::uint32_t>> size;
    if (first.starts_with(pngSignature)) {
        const std::optional<std::uint32_t> length = readNumber(in, 4);
        const std::optional<std::uint32_t> type = readNumber(in, 4);
        const std::optional<std::uint32_t> width = readNumber(in, 4);
        const std::optional<std::uint32_t> height = readNumber(in, 4);
        if (length == 13 && type == 0x49484452 && width && height) size = std::pair(*width, *height);
    } else if (first.starts_with(jpegSignature)) {
        size = jpegSize(in);
    }
    if (!size || !fits(size->first, size->second, largestLoadedPixels)) return std::nullopt;
    std::error_code failure;
    const std::uintmax_t bytes = std::filesystem::file_size(file, failure);
    if (failure) return std::nullopt;
    return Header{.width = int(size->first),
                  .height = int(size->second),
                  .isJpeg = first.starts_with(jpegSignature),
                  .fileBytes = bytes};
}

bool Bitmap::decodes(std::string_view bytes, std::size_t largestPixels) {
    return decode(bytes, largestPixels).has_value();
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
