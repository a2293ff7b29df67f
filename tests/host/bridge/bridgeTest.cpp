#include <gmock/gmock.h>

#include "engine/core/zipArchive.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/bridge/libobjc.hpp"
#include "support/sandbox.hpp"
#include "support/testServer.hpp"

using namespace testing;

namespace {

std::optional<fileHandle::Unpacked> unzip(Sandbox& box, std::string_view archive) {
    files::write(*folders::pathForFile("patch.zip", Directory::documents), archive);
    std::optional<fileHandle::Unpacked> result;
    int calls = 0;
    const Lifetime owner;
    fileHandle::unZipData(owner, {.fileName = "patch.zip",
                                  .funcCallBack =
                                      [&](const auto& unpacked) {
                                          result = unpacked;
                                          ++calls;
                                      },
                                  .errorListener = [&] { ++calls; }});
    box.wait(100);
    EXPECT_EQ(calls, 1);
    return result;
}

}

TEST(NativeBridge, UndoesItsOwnWorkPassesPlainRepliesAndRefusesTheRest) {
    const Sandbox box(TestServer().connect());
    const std::string content = "朕" + std::string(600, '?');
    const std::string cipherText = libobjc::aesSecurity(content);
    EXPECT_EQ(cipherText.find_first_of("+/&%"), std::string::npos);
    EXPECT_EQ(libobjc::aesDecrypt(cipherText), content);
    EXPECT_EQ(libobjc::gzipDecompress(libobjc::aesDecrypt(libobjc::gzipSecurity(content)).value()), content);

    for (const char* plain : {R"( {"Stat":1})", "<html>busy</html>"}) {
        EXPECT_EQ(libobjc::gzipDecompress(libobjc::aesDecrypt(plain).value()), plain);
    }
    EXPECT_FALSE(libobjc::aesDecrypt(cipherText.substr(0, 100)));
    EXPECT_FALSE(libobjc::gzipDecompress("\x1F\x8B broken"));
}

TEST(FileUtility, AnArchiveNeverTouchesThePlayersFiles) {
    Sandbox box;
    fileHandle::writeFile({.fileName = "ExtraData.json", .fileContent = 1});

    EXPECT_FALSE(unzip(box, zipArchive::pack({{"fine"}, {"../ExtraData.json", "2"}})));
    EXPECT_FALSE(unzip(box, zipArchive::pack({{"/tmp/absolute"}})));
    EXPECT_FALSE(unzip(box, zipArchive::pack({{.path = "way", .content = "..", .isLink = true}})));
    EXPECT_FALSE(unzip(box, "<html>"));
    EXPECT_THAT(files::list(folders::root(Directory::documents)), ElementsAre("ExtraData.json", "patch.zip"));

    const fileHandle::Unpacked unpacked = unzip(box, zipArchive::pack({{"art/"}, {"ExtraData.json", "3"}})).value();
    EXPECT_THAT(unpacked.response, ElementsAre("art/", "ExtraData.json"));
    EXPECT_EQ(fileHandle::readFile(unpacked.folder + "/ExtraData.json"), "3");

    for (const char* everything : {"", ".", "./", ".."}) EXPECT_FALSE(fileHandle::deleteAllFile(everything));
    EXPECT_EQ(fileHandle::readFile("ExtraData.json"), "1");
}

TEST(FileUtility, AnUnpackingWhoseOwnerEndsLeavesNothing) {
    Sandbox box;
    files::write(*folders::pathForFile("patch.zip", Directory::documents),
                 zipArchive::pack({{"a.png", std::string(8 << 20, 'a')}}));
    auto owner = std::make_unique<Lifetime>();
    int calls = 0;
    fileHandle::unZipData(
        *owner,
        {.fileName = "patch.zip", .funcCallBack = [&](const auto&) { ++calls; }, .errorListener = [&] { ++calls; }});
    box.frame();
    box.frame();
    ASSERT_TRUE(fileHandle::isFileExist("unzipStaging/a.png")) << "half way";
    owner.reset();
    box.wait(100);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fileHandle::isDirExist("unzipStaging"));
    EXPECT_TRUE(fileHandle::isFileExist("patch.zip"));
}
