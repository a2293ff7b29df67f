// The hot update at start, over real sockets.
#include <gmock/gmock.h>

#include "engine/core/dataModules.hpp"
#include "engine/core/zipArchive.hpp"
#include "engine/display/picture.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/launcher.hpp"
#include "launch/rt.hpp"
#include "server/patches.hpp"
#include "server/picture.hpp"
#include "support/socketServer.hpp"

using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr auto paper = "assets/unpack/scroll/paper.png";
constexpr auto table = "config/almanacCfg";

class PatchJourney : public testing::Test {
protected:
    // Version and content are set separately, so a test can announce version 3 over any bytes;
    // expectEdition can hold only where the two agree.
    void publish(Count version, std::string archive) {
        server::publishPatch(server.world(), server::startUpPatchName, version, std::move(archive));
    }

    // The edition goes into both halves of the patch, as a field of the table and as the picture's
    // width: edition 3 paints 43 × 30, edition 4 paints 44 × 30.
    std::string archiveOf(int edition) {
        return server::packPatch({.modules = {{table, Json{{"edition", edition}}.dump()}},
                                  .assets = {{paper, server::paintPicture("paper", 40 + edition, 30)}}},
                                 server.world().config.key);
    }

    static void expectEdition(int edition) {
        EXPECT_EQ(dataModule(table)["edition"], edition);
        EXPECT_EQ(display::pictureSize(paper), (Size{40.0 + edition, 30}));
        EXPECT_EQ(rt->patchVersion, std::to_string(edition));
    }

    static void expectNoPatch() {
        EXPECT_FALSE(dataModule(table).has("edition"));
        EXPECT_FALSE(display::hasPictureFile(paper));
    }

    // Counts over the server's whole life, across restarts and relaunches of the client, so a
    // second fetch shows as 2.
    long downloads() const {
        return std::ranges::count_if(server.requests(), [](const auto& each) { return each.url.ends_with(".zip"); });
    }

    // As a member it outlives the client that each test holds as a local, and it keeps its patches
    // and requests across a relaunch.
    SocketServer server;
};

}

TEST_F(PatchJourney, APatchIsFetchedOnceAndUsedFromThenOn) {
    publish(3, archiveOf(3));
    server.setLatency(server.world().config.baseUrl, 100);
    Client game = Client::launching(server.options());
    EXPECT_TRUE(game.sees("Default1.png"));
    game.expect("获取数据.");
    EXPECT_FALSE(game.sees("Default1.png")) << "the splash ends before the patch is looked for";
    game.expect("更新进度");
    game.logIn();
    expectEdition(3);
    EXPECT_EQ(sdkFunc::telemetryLog("HotfixSuccess").at(0).extProcedureData["patchVersion"], 3);
    EXPECT_FALSE(fileHandle::isFileExist("patch.zip"));

    // This restart stays in the same process, and no frame runs before the check, so the patch
    // must be in force again when the call returns.
    launcher::restart();
    expectEdition(3);
    game.relaunch();
    game.logIn();
    expectEdition(3);
    EXPECT_EQ(downloads(), 1);

    publish(4, archiveOf(4));
    game.relaunch();
    game.logIn();
    expectEdition(4);
}

TEST_F(PatchJourney, AfterAnUpdateOfTheAppThePatchIsDeletedAndFetchedAgain) {
    publish(3, archiveOf(3));
    Client game = Client::inMainCity(server.options());
    // The record and the folder pose as what app version 10.9 left behind, so the relaunch sees a
    // change of the app's version.
    fileHandle::writeFile({"ExtraData.json", {{"lastVersion", "10.9"}}});
    fileHandle::writeFile({"patches/patch/10.9/old.json", 1});

    game.relaunch();
    game.logIn();
    EXPECT_FALSE(fileHandle::isDirExist("patches/patch/10.9"));
    // One download for the first start and one after the wipe, although the server still offers
    // the same version 3.
    EXPECT_EQ(downloads(), 2);
    expectEdition(3);
}

TEST_F(PatchJourney, WithThePatchServerDownCancellingReachesTheLoginScene) {
    const std::string dead = server.addAddress();
    server.kill(dead);
    Client game = Client::launching(
        server.options({.settings = {{"patch", {{"route", {{"0", Json::array({dead + "/patch"})}}}}}}}));
    game.expect("获取系统更新失败，是否重试？");
    // Confirming tries the dead address again, so the question comes back and can then be
    // cancelled.
    game.tap("确定");
    game.tap("取消");

    EXPECT_TRUE(game.isAtLogin());
    const auto failures = sdkFunc::telemetryLog("HotfixFail");
    ASSERT_THAT(failures, SizeIs(3));
    EXPECT_EQ(failures.back().extProcedureData["errorInfo"], "[C]网络错误,bug修复模块");
}

TEST_F(PatchJourney, ABadArchiveAppliesNothingAndCostsThePlayerNoFile) {
    const std::string whole = archiveOf(3);
    // An error page, an archive cut in half, two entry names that lead out of the patch's folder,
    // and a link to a parent folder. From a folder such as patches/patch/10.9, three steps up is
    // where the player's ExtraData.json lies.
    const std::string archives[] = {"<html>502 Bad Gateway</html>", whole.substr(0, whole.size() / 2),
                                    zipArchive::pack({{"../../../ExtraData.json", "{}"}}),
                                    zipArchive::pack({{"/ExtraData.json", "{}"}}),
                                    zipArchive::pack({{.path = "link", .content = "..", .isLink = true}})};
    Client game = Client::inMainCity(server.options());
    const auto playersFile = fileHandle::readFile("ExtraData.json");
    for (const std::string& archive : archives) {
        // Version 3 serves for every round: versions.json stays empty after a refusal, so the next
        // relaunch fetches again.
        publish(3, archive);
        game.relaunch();
        game.expect("皇  朝");
        EXPECT_EQ(sdkFunc::telemetryLog("HotfixFail").at(0).extProcedureData["errorInfo"], "[C]网络错误,bug修复模块");
        EXPECT_EQ(fileHandle::readFile("patches/versions.json"), "{}");
        EXPECT_EQ(fileHandle::readFile("ExtraData.json"), playersFile);
        expectNoPatch();
    }

    // A readable zip this time, whose entry merely shares its name with the player's file: that
    // file must keep its content, and the runtime version does not become 3.
    publish(3, zipArchive::pack({{"ExtraData.json", "{}"}}));
    game.relaunch();
    game.expect("皇  朝");
    EXPECT_EQ(fileHandle::readFile("ExtraData.json"), playersFile);
    EXPECT_EQ(rt->patchVersion, "-2");
}

TEST_F(PatchJourney, ACorruptVersionFileOnlyCostsADownload) {
    publish(3, archiveOf(3));
    Client game = Client::inMainCity(server.options());
    // JSON cut off in the middle. It must count as having no record of a patch, which means a
    // second download but no failure report.
    files::write(folders::root(Directory::documents) / "patches/versions.json", "{\"mpatch");

    game.relaunch();
    game.logIn();
    EXPECT_EQ(downloads(), 2);
    expectEdition(3);
    EXPECT_THAT(sdkFunc::telemetryLog("HotfixFail"), IsEmpty());
}
