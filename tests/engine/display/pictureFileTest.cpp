#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>  // before the JPEG encoder's own header, which needs it

#include <jpeglib.h>

#include "engine/core/files.hpp"
#include "engine/core/gzip.hpp"
#include "engine/display/bitmap.hpp"
#include "support/sandbox.hpp"

namespace {

using namespace std::string_literals;

std::string bigEndian(std::uint32_t value, int length) {
    std::string bytes;
    for (int byte = length - 1; byte >= 0; --byte) bytes += static_cast<char>(value >> 8 * byte);
    return bytes;
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

std::uint32_t adler32(std::string_view bytes) {
    std::uint32_t low = 1, high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<unsigned char>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    return high << 16 | low;
}

/// The zlib stream that PNG chunks hold, around what gzip packs.
std::string zlibStream(std::string_view plain) {
    const std::string packed = gzip::compress(plain);
    constexpr std::size_t header = 10, trailer = 8;
    return "\x78\x9C"s + packed.substr(header, packed.size() - header - trailer) + bigEndian(adler32(plain), 4);
}

std::string chunk(std::string_view kind, std::string_view body) {
    const std::string typed = std::string(kind) + std::string(body);
    return bigEndian(std::uint32_t(body.size()), 4) + typed + bigEndian(crc32(typed), 4);
}

struct Png {
    int width = 2;
    int height = 2;
    int colourType = 0;
    int depth = 8;
    bool isInterlaced = false;
    /// Filtered rows as the format lays them, pass after pass.
    std::string rows;
    std::string sideChunks = "";
    std::string palette = "";

    std::string file() const {
        const std::string header = bigEndian(width, 4) + bigEndian(height, 4) + static_cast<char>(depth) +
                                   static_cast<char>(colourType) + "\0\0"s + static_cast<char>(isInterlaced);
        return "\x89PNG\r\n\x1A\n"s + chunk("IHDR", header) + sideChunks + palette + chunk("IDAT", zlibStream(rows)) +
               chunk("IEND", "");
    }
};

/// A grey picture of one pixel whose data goes on, past its one row, with some thousand million zeros: each a copy of
/// the one before it, 258 at a time in 13 bits, so that the file holds a few megabytes.
std::string pngOfLongData(std::uint32_t copies) {
    std::string data = "\x78\x01"s;
    std::uint32_t bits = 0, count = 0;
    const auto put = [&](std::uint32_t value, int length) {
        bits |= value << count;
        for (count += length; count >= 8; count -= 8, bits >>= 8) data += static_cast<char>(bits);
    };
    // A code of the fixed table goes highest bit first.
    const auto code = [&](std::uint32_t value, int length) {
        for (int bit = length - 1; bit >= 0; --bit) put(value >> bit & 1, 1);
    };
    put(1, 1);  // the last block
    put(1, 2);  // of the fixed codes
    for (const std::uint32_t literal : {0x00, 0x10, 0x00}) code(0x30 + literal, 8);
    for (std::uint32_t copy = 0; copy < copies; ++copy) {
        code(0xC5, 8);  // 258 bytes
        code(0, 5);     // one back
    }
    code(0, 7);  // the block's end
    if (count > 0) put(0, 8 - count);
    // Each zero adds to the second sum what the one 0x10 made the first.
    const std::uint64_t zeros = 1 + std::uint64_t(copies) * 258;
    const std::uint32_t low = 1 + 0x10, high = std::uint32_t((1 + low + low * zeros) % 65521);
    const std::string file = Png{.width = 1, .height = 1}.file();
    const std::size_t start = file.find("IDAT") - 4, end = file.find("IEND") - 4;
    return file.substr(0, start) + chunk("IDAT", data + bigEndian(high << 16 | low, 4)) + file.substr(end);
}

/// A grey JPEG whose blocks are all alike, its first scan and then `acScans` scans that pass over every block.
std::string progressiveJpeg(int side, int acScans) {
    const auto segment = [](char marker, const std::string& body) {
        return "\xFF"s + marker + bigEndian(std::uint32_t(body.size() + 2), 2) + body;
    };
    const std::string oneCode = "\x01"s + std::string(15, '\0');
    const std::string tables =
        segment('\xDB', "\0"s + std::string(64, '\x01')) +
        segment('\xC2', "\x08"s + bigEndian(side, 2) + bigEndian(side, 2) + "\x01\x01\x11\x00"s) +
        // The one code of each table: no change of the first coefficient, and a run of
        // 2^14 blocks that end at once.
        segment('\xC4', "\x00"s + oneCode + "\x00"s + "\x10"s + oneCode + "\xE0"s);
    const std::size_t blocks = std::size_t(side / 8) * (side / 8), runs = (blocks + 16383) / 16384;
    const std::string firstScan = segment('\xDA', "\x01\x01\x00\x00\x00\x00"s) + std::string(blocks / 8 + 1, '\0');
    const std::string acScan = segment('\xDA', "\x01\x01\x00\x01\x3F\x00"s) + std::string((runs * 15 + 7) / 8, '\0');
    std::string file = "\xFF\xD8"s + tables + firstScan;
    for (int scan = 0; scan < acScans; ++scan) file += acScan;
    return file + "\xFF\xD9";
}

/// A picture of one flat colour, as the JPEG library's encoder writes it with its own progression of scans.
struct Jpeg {
    int width = 16;
    int height = 16;
    /// Of the pixels that it is given: printers' CMYK, or else RGB, which it stores as YCbCr.
    bool isCmyk = false;
    bool isArithmetic = false;

    std::string file() const {
        jpeg_compress_struct jpeg{};
        jpeg_error_mgr errors{};
        jpeg.err = jpeg_std_error(&errors);
        jpeg_create_compress(&jpeg);
        unsigned char* bytes = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&jpeg, &bytes, &size);
        jpeg.image_width = JDIMENSION(width);
        jpeg.image_height = JDIMENSION(height);
        jpeg.input_components = isCmyk ? 4 : 3;
        jpeg.in_color_space = isCmyk ? JCS_CMYK : JCS_RGB;
        jpeg_set_defaults(&jpeg);
        jpeg.arith_code = isArithmetic;
        jpeg_simple_progression(&jpeg);
        jpeg_start_compress(&jpeg, TRUE);
        std::vector<JSAMPLE> row(std::size_t(width) * jpeg.input_components, 0x60);
        for (JSAMPROW rows = row.data(); jpeg.next_scanline < jpeg.image_height;) jpeg_write_scanlines(&jpeg, &rows, 1);
        jpeg_finish_compress(&jpeg);
        jpeg_destroy_compress(&jpeg);
        std::string file(reinterpret_cast<const char*>(bytes), size);
        std::free(bytes);
        return file;
    }
};

/// The file with one of its scans, by its place (the last when it is negative), repeated until it has `scans` of them:
/// each copy is a pass over its components' blocks, of a few bytes when they are all alike.
std::string withRepeatedScan(const std::string& jpeg, int scan, int scans) {
    std::vector<std::size_t> starts;
    for (std::size_t at = jpeg.find("\xFF\xDA"s); at != std::string::npos; at = jpeg.find("\xFF\xDA"s, at + 2))
        starts.push_back(at);
    const std::size_t end = jpeg.size() - 2;
    const std::size_t index = scan < 0 ? starts.size() - 1 : std::size_t(scan);
    const std::size_t from = starts.at(index), to = index + 1 < starts.size() ? starts[index + 1] : end;
    std::string file = jpeg.substr(0, end);
    for (int copy = int(starts.size()); copy < scans; ++copy) file += jpeg.substr(from, to - from);
    return file + "\xFF\xD9";
}

/// A JPEG as an SVG would begin it: a comment that holds the SVG, a frame of one pixel and no scan.
std::string jpegCarryingSvg() {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="5000" height="5000">)"
                      R"(<rect width="5000" height="5000" fill="red"/></svg>)";
    svg.resize(1400, ' ');
    return "\xFF\xD8\xFF\xFE"s + bigEndian(std::uint32_t(svg.size() + 2), 2) + svg + "\xFF\xC0\x00\x0B\x08"s +
           bigEndian(1, 2) + bigEndian(1, 2) + "\x01\x01\x11\x00"s;
}

/// Each picture is read from a file of its own name, as an asset is, and from its bytes, as a download is checked.
class PictureFiles : public testing::Test {
protected:
    std::optional<Bitmap> load(const std::string& name, const std::string& bytes) const {
        const std::string file = folder.path + "/" + name;
        files::write(file, bytes);
        const std::optional<Bitmap> loaded = Bitmap::load(file);
        EXPECT_EQ(Bitmap::decodes(bytes, Bitmap::largestLoadedPixels), loaded.has_value()) << name;
        return loaded;
    }

    TemporaryFolder folder;
};

std::vector<std::uint32_t> rgbaOf(const Bitmap& bitmap) {
    std::vector<std::uint32_t> pixels;
    for (std::size_t at = 0; at + 4 <= bitmap.pixels.size(); at += 4) {
        pixels.push_back(std::uint32_t(bitmap.pixels[at]) << 24 | bitmap.pixels[at + 1] << 16 |
                         bitmap.pixels[at + 2] << 8 | bitmap.pixels[at + 3]);
    }
    return pixels;
}

TEST_F(PictureFiles, APictureIsReadOnlyAsTheFormatThatItsFirstBytesName) {
    Bitmap drawn(3, 2);
    drawn.fill(Color::rgb(0x2040C0));
    drawn.set(0, 0, Color::rgb(0xFF0000).withAlpha(0.5));
    const std::string pngFile = folder.path + "/drawn.png", jpegFile = folder.path + "/drawn.jpg";
    ASSERT_TRUE(drawn.save(pngFile) && drawn.save(jpegFile));

    const struct {
        std::string name;
        std::string bytes;
        std::optional<std::vector<std::uint32_t>> pixels;
    } cases[] = {
        {"svg.jpg", jpegCarryingSvg(), std::nullopt},
        {"drawn.png", *files::read(pngFile), rgbaOf(drawn)},
        // The name does not choose the decoder.
        {"png.jpg", *files::read(pngFile), rgbaOf(drawn)},
        // The grey levels of an interlaced picture, a pixel in each of three passes.
        {"interlaced.png", Png{.isInterlaced = true, .rows = "\0\x10"s + "\0\x20"s + "\0\x30\x40"s}.file(),
         std::vector<std::uint32_t>{0x101010FF, 0x202020FF, 0x303030FF, 0x404040FF}},
        {"palette.png",
         Png{.height = 1,
             .colourType = 3,
             .rows = "\0\x00\x01"s,
             .palette = chunk("PLTE", "\xFF\x00\x00\x00\x00\xFF"s) + chunk("tRNS", "\x80"s)}
             .file(),
         std::vector<std::uint32_t>{0xFF000080, 0x0000FFFF}},
        {"progressive.jpg", progressiveJpeg(16, 9), std::vector<std::uint32_t>(256, 0x808080FF)},
        // Its data ends after the first of its rows.
        {"cut.png", Png{.rows = "\0\x10\x20"s}.file(), std::nullopt},
    };
    for (const auto& [name, bytes, pixels] : cases) {
        const std::optional<Bitmap> loaded = load(name, bytes);
        EXPECT_EQ(loaded ? std::optional(rgbaOf(*loaded)) : std::nullopt, pixels) << name;
    }
    // A JPEG's pixels are near what was drawn.
    const std::optional<Bitmap> jpeg = Bitmap::load(jpegFile);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(std::pair(jpeg->width, jpeg->height), std::pair(3, 2));
    EXPECT_NEAR(jpeg->at(2, 1).b, 0.75, 0.05);
}

// A few hundred kilobytes can ask a decoder for minutes of work that makes nothing more.
TEST_F(PictureFiles, EveryDecodingStopsAtItsBoundOfWorkWhateverTheFileSays) {
    const std::string text = chunk("zTXt", "Comment\0\0"s + zlibStream(std::string(4 << 20, 'a')));
    const auto withTexts = [&](int count) {
        std::string texts;
        for (int copy = 0; copy < count; ++copy) texts += text;
        return Png{.height = 1, .rows = "\0\x10\x20"s, .sideChunks = texts}.file();
    };
    const struct {
        std::string name;
        std::string bytes;
        bool isPicture;
    } cases[] = {
        {"scans.jpg", progressiveJpeg(4096, 2'000), false},
        {"fewScans.jpg", progressiveJpeg(4096, 9), true},
        {"texts.png", withTexts(2'000), false},
        // Its texts are skipped unread, never inflated.
        {"fewTexts.png", withTexts(500), true},
        // Its data is inflated as far as its picture goes, not the thousand megabytes beyond.
        {"longData.png", pngOfLongData(4'000'000), true},
    };
    for (const auto& [name, bytes, isPicture] : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(load(name, bytes).has_value(), isPicture) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << name;
    }
}

// A header of a few bytes can name a picture whose decoding takes seconds and hundreds of megabytes before it fails:
// rows, row bytes and scans are bounded by what they cost, before the decoder does the work.
struct CostlyPicture {
    std::string name;
    std::function<std::string()> bytes;
    bool isPicture;
};

class CostlyPictures : public PictureFiles, public testing::WithParamInterface<CostlyPicture> {};

TEST_P(CostlyPictures, AreRefusedOrReadWithinTheirBound) {
    const std::string bytes = GetParam().bytes();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(load(GetParam().name, bytes).has_value(), GetParam().isPicture);
    // Twice: from the file and from its bytes. The largest real picture takes about a tenth of a second to read.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

const Jpeg largestCmyk{.width = 4096, .height = 4096, .isCmyk = true, .isArithmetic = true};
const Jpeg halfCmyk{.width = 2048, .height = 2048, .isCmyk = true, .isArithmetic = true};
/// The largest CMYK picture whose coefficients the decoder may hold; its encoder passes six times over its blocks.
const Jpeg largestProgressiveCmyk{.width = 2800, .height = 2800, .isCmyk = true, .isArithmetic = true};

INSTANTIATE_TEST_SUITE_P(
    Pictures, CostlyPictures,
    testing::Values(
        // Its first scan passes over all four components' blocks, its last over one's.
        CostlyPicture{"repeatedFirstScan", [] { return withRepeatedScan(largestCmyk.file(), 0, 100); }, false},
        CostlyPicture{"repeatedLastScan", [] { return withRepeatedScan(largestCmyk.file(), -1, 100); }, false},
        CostlyPicture{"halfRepeatedScan", [] { return withRepeatedScan(halfCmyk.file(), 0, 100); }, false},
        // The first scan passes over all the blocks: six more such passes are twice the work of the encoder's scans.
        CostlyPicture{"twiceTheScans", [] { return withRepeatedScan(largestProgressiveCmyk.file(), 0, 24); }, true},
        CostlyPicture{"moreThanTwiceTheScans", [] { return withRepeatedScan(largestProgressiveCmyk.file(), 0, 25); },
                      false},
        CostlyPicture{"tallPng",
                      [] { return Png{.width = 1, .height = 1 << 24, .rows = std::string(2 << 24, '\0')}.file(); },
                      false},
        // Its header alone, and a row of as many pixels as the largest picture of eight bytes each.
        CostlyPicture{
            "widePng",
            [] { return Png{.width = 1 << 24, .height = 2, .colourType = 6, .depth = 16, .rows = ""}.file(); }, false},
        CostlyPicture{"wideRowPng",
                      [] {
                          return Png{.width = 1 << 24,
                                     .height = 1,
                                     .colourType = 6,
                                     .depth = 16,
                                     .rows = std::string(1 + (8 << 24), '\0')}
                              .file();
                      },
                      false},
        // What encoders make of the largest pictures still reads.
        CostlyPicture{"largestJpeg", [] { return Jpeg{.width = 4096, .height = 4096}.file(); }, true},
        CostlyPicture{"largestArithmeticJpeg",
                      [] { return Jpeg{.width = 4096, .height = 4096, .isArithmetic = true}.file(); }, true},
        CostlyPicture{"cmykJpeg", [] { return halfCmyk.file(); }, true},
        CostlyPicture{"largestPng",
                      [] {
                          Bitmap drawn(4096, 4096);
                          drawn.fill(Color::rgb(0x2040C0));
                          TemporaryFolder folder;
                          drawn.save(folder.path + "/drawn.png");
                          return *files::read(folder.path + "/drawn.png");
                      },
                      true}),
    [](const testing::TestParamInfo<CostlyPicture>& info) { return info.param.name; });

}
