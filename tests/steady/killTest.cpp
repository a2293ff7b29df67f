#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>

#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "engine/core/zipArchive.hpp"
#include "engine/display/capture.hpp"
#include "engine/platform/folders.hpp"
#include "host/account/localAccountFile.hpp"
#include "host/bridge/fileHandle.hpp"
#include "launch/screen.hpp"
#include "modules/media/pictureTransfer.hpp"
#include "modules/system/storageMod.hpp"
#include "newPatch/model/model.hpp"
#include "server/picture.hpp"
#include "support/client.hpp"

namespace {

constexpr std::size_t ballastSize = 200'000;
constexpr int stagedEntries = 4;
constexpr auto picture = "pictures/steady/downloaded.png", portrait = "pictures/steady/portrait.png",
               archive = "steady/patch.zip", staging = "unzipStaging", errorLog = "lastErrorLog.txt",
               serverTables = "sIdCfgDatas";
/// The error manager logs nothing while the client is starting.
constexpr Millis startingTime = 6000;
constexpr Millis longestDownload = 5000;
constexpr int kills = 16;

files::Path inDocuments(std::string_view relative) { return folders::root(Directory::documents) / relative; }

/// Every kind of file that the client writes: the settings and the tables of each server, the account file, the
/// patch versions, a downloaded picture, a picture taken of the screen, the staging folder of a patch and, in the
/// saver alone, the log of an error.
void saveEverything(Client& game, Count round, bool isSaver) {
    const std::string ballast(ballastSize, 'x');
    storageMod::readExtraFile().set("round", round).set("ballast", ballast);
    storageMod::saveExtraFile();
    storageMod::readExtraSidFile().set("ballast", ballast);
    storageMod::saveSIdCfgData();
    localAccountFile::set(ballast, "ballast");
    newPatch::saveVerInfo({{"round", round}, {"ballast", ballast}});

    const auto isDownloaded = std::make_shared<bool>(false);
    pictureTransfer::fetch(mainGroup(), {.url = game.server().world().url("/steady/picture"),
                                         .path = picture,
                                         .onComplete = [isDownloaded](bool) { *isDownloaded = true; }});
    game.waitUntil([isDownloaded] { return *isDownloaded; }, longestDownload);
    display::saveScreenshot(inDocuments(portrait).string());
    fileHandle::unZipData({.fileName = archive});

    // An error that reaches the loop is logged; the saver's life ends in the kill, so no test hears of it.
    if (isSaver) loop::protect([round] { throw std::runtime_error(text::cat("round ", round)); });
}

std::string pictureBytes() { return server::paintPicture("steady", 400, 400); }

void prepare(Client& game) {
    game.wait(startingTime);
    game.server().serve("/steady/picture", {.body = pictureBytes()});
    std::vector<zipArchive::Entry> entries;
    for (int entry = 1; entry <= stagedEntries; ++entry)
        entries.push_back({text::cat("scripts/part", entry, ".lua"), std::string(ballastSize, 'a' + entry)});
    ASSERT_TRUE(files::write(inDocuments(archive), zipArchive::pack(entries)));
}

/// What a kill may leave is the old file, the new one or, where the saver had not yet come, none.
void expectWhole(int attempt) {
    SCOPED_TRACE(text::cat("attempt ", attempt));
    EXPECT_EQ(storageMod::readExtraFile()["ballast"].string().size(), ballastSize);
    for (const std::string& table : files::listFilesBelow(inDocuments(serverTables))) {
        const Json content = Json::parse(files::read(inDocuments(serverTables) / table).value_or("")).value_or(Json());
        EXPECT_EQ(content["ballast"].string().size(), ballastSize) << table;
    }
    EXPECT_EQ(localAccountFile::get()["ballast"].string().size(), ballastSize);
    EXPECT_EQ(newPatch::getLocalSaveVerInfo()["ballast"].string().size(), ballastSize);
    EXPECT_EQ(files::read(inDocuments(picture)), pictureBytes());
    EXPECT_TRUE(Bitmap::load(inDocuments(portrait).string()).has_value());
    for (const std::string& entry : files::listFilesBelow(inDocuments(staging)))
        EXPECT_EQ(files::read(inDocuments(staging) / entry).value_or("").size(), ballastSize) << entry;
    for (const std::string& file : files::listFilesBelow(folders::root(Directory::documents))) {
        if (!file.ends_with(".json") && file != errorLog) continue;
        EXPECT_TRUE(Json::parse(files::read(inDocuments(file)).value_or("")).has_value()) << file;
    }
}

}

TEST(Kills, AClientKilledWhileItSavesStartsAgainWithItsFilesWhole) {
    Client game = Client::inMainCity();
    prepare(game);
    const auto start = std::chrono::steady_clock::now();
    saveEverything(game, 0, false);
    // The kills fall anywhere in the saver's first round and a quarter, the slower the build the later.
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::mt19937 random(12);
    std::uniform_int_distribution<useconds_t> moment(1'000, static_cast<useconds_t>(round.count() * 5 / 4));
    int logsSeen = 0;
    for (int attempt = 1; attempt <= kills; ++attempt) {
        const pid_t saver = fork();
        // The saver's errors are its own.
        if (saver == 0) std::freopen("/dev/null", "w", stderr);
        for (Count round = 1; saver == 0; ++round) saveEverything(game, round, true);
        usleep(moment(random));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        game.relaunch();
        expectWhole(attempt);
        if (files::isFile(inDocuments(errorLog))) ++logsSeen;
    }
    EXPECT_GT(logsSeen, 0) << "no saver lived to log an error";
    game.logIn();
}
