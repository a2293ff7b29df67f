/*
 * Holds the codecs to fixed outputs, round trips and refusals: digests, Base64, URL escaping, AES,
 * gzip and zip archives. Broken input has to come back as an empty result, not as partial data.
 * The decompressors are also given size limits, tested exactly at the limit and one byte or entry
 * past it. The zip tests write each archive to a temporary folder, open it through one helper and
 * read entries chunk by chunk through another.
 */
#include "engine/core/aes.hpp"
#include "engine/core/digest.hpp"
#include "engine/core/encoding.hpp"
#include "engine/core/files.hpp"
#include "engine/core/gzip.hpp"
#include "engine/core/zipArchive.hpp"

#include <gtest/gtest.h>

#include "support/sandbox.hpp"

using namespace std::string_literals;

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(digest::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(digest::sha1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_TRUE(digest::sha384("abc").starts_with("cb00753f45a35e8bb5a03d699ac65007"));
    EXPECT_TRUE(
        digest::hmacSha256("Jefe", "what do ya want for nothing?").starts_with("5bdcc146bf60754e6a042426089575c7"));
    EXPECT_TRUE(
        digest::hmacSha512("Jefe", "what do ya want for nothing?").starts_with("164b7a7bfcf819e2e395fbe73b56e0a3"));
}

TEST(Base64, KeepsEveryByteAndRefusesBrokenText) {
    EXPECT_EQ(base64::encode("fooba"), "Zm9vYmE=");
    // The line break inside the text is skipped, not counted as a broken character.
    EXPECT_EQ(base64::decode("Zm9v\r\nYg=="), "foob");
    // The s suffix keeps the zero bytes, and the lengths 0, 1, 3 and 2 go through each padding
    // case.
    for (const std::string& bytes : {""s, "\0"s, "a\0\0"s, "\xFF\xFE"s}) {
        EXPECT_EQ(base64::decode(base64::encode(bytes)), bytes);
    }
    // In turn: a length that is no multiple of four, padding before the end, padding alone, and
    // characters outside the alphabet.
    for (const char* text : {"Zm9", "Zm=v", "====", "<html>ab"}) EXPECT_FALSE(base64::decode(text)) << text;
}

TEST(UrlEscaping, CoversBase64PunctuationAndChinese) {
    EXPECT_EQ(url::escape("a+b/c= 朕~"), "a%2Bb%2Fc%3D%20%E6%9C%95~");
    // A bare plus stays a plus, not a space, and a percent sign without two hex digits after it is
    // kept as it stands.
    EXPECT_EQ(url::unescape("a%2Bb+%E6%9C%95%zz%4"), "a+b+朕%zz%4");
}

TEST(Aes, MatchesOpenSslAndRefusesWhatItCannotRead) {
    const aes::Key key{.secret = "0123456789abcdef", .vector = "fedcba9876543210"};
    EXPECT_EQ(aes::encrypt("hello", key), "e+3OsGVfOJQQaXifNkYgkQ==");

    const std::string cipherText = aes::encrypt(std::string(40, 'x'), key).value();
    EXPECT_EQ(aes::decrypt(cipherText, key), std::string(40, 'x'));
    // Forty bytes are padded to 48, which is 64 characters of Base64. The first 28 are still valid
    // Base64, but they decode to 21 bytes, no whole number of 16-byte blocks.
    EXPECT_FALSE(aes::decrypt(cipherText.substr(0, 28), key));
    EXPECT_FALSE(aes::encrypt("hello", {.secret = "short", .vector = key.vector}));
    EXPECT_TRUE(aes::encrypt("hello", aes::generateKey()));
}

TEST(Gzip, BrokenOrBoundlessDataIsAnError) {
    const std::string plain(100'000, 'a');
    const std::string packed = gzip::compress(plain);
    EXPECT_EQ(gzip::decompress(packed), plain);
    EXPECT_FALSE(gzip::decompress(packed, plain.size() - 1));
    // The last four bytes of a gzip stream hold the plain length, so here the data itself is
    // complete and only the trailer is short.
    EXPECT_FALSE(gzip::decompress(packed.substr(0, packed.size() - 4)));
    EXPECT_FALSE(gzip::decompress(""));
    // One byte over the default limit packs into less than 100,000 bytes, so the size of the
    // packed data gives no warning of what it inflates to.
    const std::string bomb = gzip::compress(std::string(gzip::defaultSizeLimit + 1, '\0'));
    EXPECT_LT(bomb.size(), 100'000u);
    EXPECT_FALSE(gzip::decompress(bomb));
}

namespace {

constexpr zipArchive::Bounds roomy{.entries = 10, .bytes = 10'000};

/// The archive as a file, opened.
zipArchive::Reader::Opened openAsFile(const TemporaryFolder& folder, std::string_view archive,
                                      zipArchive::Bounds bounds = roomy) {
    // The name is fixed, so a second call with the same folder replaces the archive of the first.
    const std::filesystem::path file = std::filesystem::path(folder.path) / "archive.zip";
    files::write(file, archive);
    return zipArchive::Reader::open(file, bounds);
}

std::optional<std::string> contentOf(zipArchive::Reader& reader, std::size_t index) {
    if (!reader.begin(index)) return std::nullopt;
    std::string content;
    // Both an empty chunk and a missing one end the loop, so isCut() has to tell a complete entry
    // from a broken one.
    for (std::optional<std::string_view> chunk; (chunk = reader.read()) && !chunk->empty();) content += *chunk;
    return reader.isCut() ? std::nullopt : std::optional(content);
}

}

TEST(ZipArchive, TellsFilesFoldersAndLinksApartAndInflatesAnEntryInChunks) {
    const TemporaryFolder folder;
    const std::string large(100'000, 'x');
    // The bounds are met exactly: 0 bytes for the folder, 3 for the picture, 4 for the link's
    // target and 100,000 for the large entry make 100,007.
    const auto opened = openAsFile(folder,
                                   zipArchive::pack({{"art/"},
                                                     {"art/玉玺.png", "a\0b"s},
                                                     {.path = "way", .content = "/etc", .isLink = true},
                                                     {"large", large}}),
                                   {.entries = 4, .bytes = 100'007});
    ASSERT_TRUE(opened.reader);
    zipArchive::Reader& reader = *opened.reader;
    ASSERT_EQ(reader.size(), 4u);
    EXPECT_EQ(reader.declaredBytes(), 100'007u);
    EXPECT_TRUE(reader.header(0).isFolder());
    EXPECT_EQ(reader.header(1).path, "art/玉玺.png");
    EXPECT_EQ(contentOf(reader, 1), "a\0b"s);
    EXPECT_FALSE(reader.header(1).isLink);
    EXPECT_TRUE(reader.header(2).isLink);

    ASSERT_TRUE(reader.begin(3));
    // The first chunk must be shorter than the entry. Reading it also leaves the entry half read,
    // so the next line shows that begin() starts it over from its first byte.
    EXPECT_LT(reader.read()->size(), large.size());
    EXPECT_EQ(contentOf(reader, 3), large);
}

TEST(ZipArchive, BrokenDataIsNoArchiveAndOneBeyondItsBoundsIsRefusedFromItsDirectory) {
    const TemporaryFolder folder;
    const std::string archive = zipArchive::pack({{"one", std::string(600, 'a')}, {"two", std::string(600, 'b')}});
    const struct {
        std::string archive;
        zipArchive::Bounds bounds;
        bool isArchive, isTooLarge;
    } cases[] = {{archive, {.entries = 2, .bytes = 1200}, true, false},
                 {archive, {.entries = 2, .bytes = 1199}, false, true},
                 {archive, {.entries = 1, .bytes = 1200}, false, true},
                 {archive.substr(0, archive.size() / 2), roomy, false, false},
                 {"", roomy, false, false}};
    // Two entries of 600 bytes fit 1200 and fail at 1199. Half an archive has lost the directory
    // at its end, so it is reported as no archive, and not as one too large.
    for (const auto& [bytes, bounds, isArchive, isTooLarge] : cases) {
        const auto opened = openAsFile(folder, bytes, bounds);
        EXPECT_EQ(bool(opened.reader), isArchive) << bounds.entries << " " << bounds.bytes;
        EXPECT_EQ(opened.isTooLarge, isTooLarge) << bounds.entries << " " << bounds.bytes;
    }
}
