// What a picture host sends over a real socket, and what of it becomes a file.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/files.hpp"
#include "engine/display/bitmap.hpp"
#include "engine/display/picture.hpp"
#include "engine/platform/folders.hpp"
#include "modules/media/pictureTransfer.hpp"
#include "server/picture.hpp"
#include "support/sandbox.hpp"

namespace {

constexpr std::size_t megabyte = 1 << 20;
constexpr std::size_t hugeBody = 200 * megabyte;

/// Streams its large answers piece by piece, so that neither side of the test holds them whole.
class PictureHost {
public:
    PictureHost() {
        server.Get("/huge.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("image/png", [this](std::size_t offset, httplib::DataSink& sink) {
                static const std::string chunk(64 << 10, 'x');
                sent = offset;
                if (offset >= hugeBody) {
                    sink.done();
                    return true;
                }
                return sink.write(chunk.data(), chunk.size());
            });
        });
        server.Get("/picture.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(server::paintPicture("host", 300, 300), "image/png");
        });
        server.Get("/text.png", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4000, 'x'), "image/png");
        });
        server.Get("/vast.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(vast, "image/png");
        });
        server.Get("/largest.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(largest, "image/png");
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
    }
    ~PictureHost() { server.stop(); }

    std::string url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

    std::atomic<std::size_t> sent = 0;
    /// A real picture of few bytes and more pixels than a screen could want, which would take 80 MB to read. Set before
    /// it is asked for.
    std::string vast;
    /// A real picture of the most pixels that a host may send, which takes a tenth of a second or more to decode.
    std::string largest;

private:
    httplib::Server server;
    int port = 0;
    std::jthread serving;
};

class PictureHostTest : public testing::Test {
protected:
    /// Runs in real time, since the host does.
    std::optional<bool> fetch(std::string_view path, const std::string& file) {
        std::optional<bool> result;
        pictureTransfer::fetch(
            owner, {.url = host.url(path), .path = file, .onComplete = [&](bool isSuccess) { result = isSuccess; }});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!result && std::chrono::steady_clock::now() < deadline) box.frame();
        return result;
    }

    static files::Path document(std::string_view name) { return *folders::pathForFile(name, Directory::documents); }

    Sandbox box{{.http = makeCurlTransport()}};
    PictureHost host;
    Lifetime owner;
};

}

TEST_F(PictureHostTest, WhatIsNoPictureLeavesNoFileAndTheHugeOneIsCutOffAtTheBound) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(fetch("/huge.png", "art/big.png"), false);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(files::isFile(document("art/big.png")));
    // What the sockets between the two sides buffer comes on top of the bound.
    EXPECT_LT(host.sent, pictureTransfer::largestPicture + 16 * megabyte) << host.sent / megabyte << " MB";
    RecordProperty("hugeDownloadSeconds", std::to_string(seconds));

    ASSERT_TRUE(Bitmap(5000, 4000).save(document("vast.png")));
    host.vast = files::read(document("vast.png")).value_or("");
    ASSERT_LT(host.vast.size(), pictureTransfer::largestPicture);
    for (const char* path : {"/text.png", "/vast.png"}) {
        EXPECT_EQ(fetch(path, "art/other.png"), false) << path;
        EXPECT_FALSE(files::isFile(document("art/other.png"))) << path;
    }
}

TEST_F(PictureHostTest, APictureArrivesAndAFailedDownloadKeepsTheOldOne) {
    EXPECT_EQ(fetch("/picture.png", "art/a.png"), true);
    EXPECT_TRUE(files::read(document("art/a.png")) == server::paintPicture("host", 300, 300));

    const std::string old = server::paintPicture("old");
    ASSERT_TRUE(files::write(document("art/old.png"), old));
    for (const char* path : {"/huge.png", "/text.png", "/missing.png"}) {
        EXPECT_EQ(fetch(path, "art/old.png"), false) << path;
        EXPECT_TRUE(files::read(document("art/old.png")) == old) << path;
    }
}

// The frame in which a picture arrives is not held while it is decoded, and the picture that its file becomes is not
// decoded again.
TEST_F(PictureHostTest, APictureIsDecodedOnceAndOffTheLoop) {
    ASSERT_TRUE(Bitmap(4096, 4096).save(document("largest.png")));
    host.largest = *files::read(document("largest.png"));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Bitmap::decode(host.largest, pictureTransfer::largestPicturePixels));
    const auto decoding = std::chrono::steady_clock::now() - start;

    std::chrono::steady_clock::duration longestFrame{};
    box.surroundFrames([&](const Fn<void()>& frame) {
        const auto begun = std::chrono::steady_clock::now();
        frame();
        longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - begun);
    });
    EXPECT_EQ(fetch("/largest.png", "art/largest.png"), true);
    box.surroundFrames({});
    EXPECT_LT(longestFrame, decoding / 2);
    const auto milliseconds = [](auto span) {
        return std::to_string(std::chrono::duration<double, std::milli>(span).count());
    };
    RecordProperty("decodingMs", milliseconds(decoding));
    RecordProperty("longestFrameMs", milliseconds(longestFrame));

    // Bytes that are no picture, of the same size and time as the file: only a decoding of the file would see them.
    const files::Path file = document("art/largest.png");
    const auto written = std::filesystem::last_write_time(file);
    ASSERT_TRUE(files::write(file, std::string(host.largest.size(), 'x')));
    std::filesystem::last_write_time(file, written);
    const std::optional<Size> size = display::pictureSize("art/largest.png", display::Source::documents);
    EXPECT_EQ(size, std::optional(Size{4096, 4096}));
}
