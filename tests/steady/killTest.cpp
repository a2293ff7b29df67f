#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <limits>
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
#include "newPatch/patchCfg.hpp"
#include "scenes/9YearSilkroad/tool/model.hpp"
#include "scenes/crossBattle/views/preFight/model.hpp"
#include "scenes/dragonBoatNew1/raceModel.hpp"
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
constexpr int killsOfAKind = 2;
/// About as long as the other files once written out.
constexpr int layoutCells = 6000;
/// The race's tools, by their indexes in its kept counts.
constexpr int raceTools[] = {4, 5, 6, 7};
constexpr auto drillHideKey = "drillHideAttr";

files::Path inDocuments(std::string_view relative) { return folders::root(Directory::documents) / relative; }

files::Path layoutFile() { return *folders::pathForFile(silkRoad::tool::mapConfigPath, Directory::resource); }

struct Kind {
    std::string name;
    files::Path file;  ///< or folder
    Fn<void(Client& game, Count round)> save;
};

/// The editor's whole layout, every cell of it marked with the round.
void saveLayout(Count round) {
    silkRoad::tool::Model editor;
    for (int id = 1; id <= layoutCells; ++id)
        editor.mapData[id] = {.x = static_cast<double>(round), .y = static_cast<double>(id)};
    editor.actionSaveMap({});
}

/// A race whose counts the server has not yet taken, as the race keeps it; it reaches the file when the storage is
/// saved, as it is when the client goes to the background or leaves.
void keepRaceResult(Count round, const std::string& ballast) {
    Json counts = Json::object();
    for (const int tool : raceTools) counts.set(std::to_string(tool), round);
    dragonBoatNew1::keptResult() = Json({{"version", round}, {"data", counts}, {"ballast", ballast}});
    storageMod::saveExtraFile();
}

/// The check boxes of the expedition's and the drill ground's battle preparations, each saved as it is ticked.
void tickOptions(Count round) {
    const bool isOn = round % 2 == 1;
    crossBattle::preFight::Model preparation;
    preparation.setQuickFight(isOn);
    preparation.setHideAttr(isOn);
    storageMod::readExtraSidFile().set(drillHideKey, isOn);
    storageMod::saveExtraFile();
}

/// Every kind of file that the client writes. Round 0 is the test's own, where an error would fail the test.
std::vector<Kind> kinds() {
    const std::string ballast(ballastSize, 'x');
    return {
        {"settings", inDocuments("ExtraData.json"),
         [=](Client&, Count round) {
             storageMod::readExtraFile().set("round", round).set("ballast", ballast);
             storageMod::saveExtraFile();
         }},
        {"server tables", inDocuments(serverTables),
         [=](Client&, Count round) {
             storageMod::readExtraSidFile().set("round", round).set("ballast", ballast);
             storageMod::saveSIdCfgData();
         }},
        {"account file", inDocuments("account.json"),
         [=](Client&, Count round) {
             localAccountFile::set(round, "round");
             localAccountFile::set(ballast, "ballast");
         }},
        {"patch versions", inDocuments(patchCfg::saveVerInfoPath()),
         [=](Client&, Count round) {
             newPatch::saveVerInfo({{"round", round}, {"ballast", ballast}});
         }},
        {"downloaded picture", inDocuments(picture),
         [](Client& game, Count) {
             const auto isDownloaded = std::make_shared<bool>(false);
             pictureTransfer::fetch(mainGroup(), {.url = game.server().world().url("/steady/picture"),
                                                  .path = picture,
                                                  .onComplete = [isDownloaded](bool) { *isDownloaded = true; }});
             game.waitUntil([isDownloaded] { return *isDownloaded; }, longestDownload);
         }},
        {"taken picture", inDocuments(portrait),
         [](Client&, Count) { display::saveScreenshot(inDocuments(portrait).string()); }},
        {"patch staging", inDocuments(staging),
         [](Client& game, Count) {
             const Lifetime owner;
             bool isDone = false;
             fileHandle::unZipData(owner, {.fileName = archive,
                                           .funcCallBack = [&](const fileHandle::Unpacked&) { isDone = true; },
                                           .errorListener = [&] { isDone = true; }});
             game.waitUntil([&] { return isDone; }, longestDownload);
         }},
        {"error log", inDocuments(errorLog),
         [](Client&, Count round) {
             if (round > 0) loop::protect([round] { throw std::runtime_error(text::cat("round ", round)); });
         }},
        {"Silk Road layout", layoutFile(), [](Client&, Count round) { saveLayout(round); }},
        {"kept race result", inDocuments(serverTables), [=](Client&, Count round) { keepRaceResult(round, ballast); }},
        {"option flags", inDocuments(serverTables), [](Client&, Count round) { tickOptions(round); }},
    };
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

/// A process of its own that saves that kind of file so many times over.
pid_t startSaver(Client& game, const Kind& kind, Count rounds) {
    const pid_t saver = fork();
    if (saver != 0) return saver;
    // The saver's errors are its own.
    std::freopen("/dev/null", "w", stderr);
    for (Count round = 1; round <= rounds; ++round) kind.save(game, round);
    std::_Exit(0);
}

/// Of the file, or of the newest file in the folder.
std::filesystem::file_time_type lastWrite(const files::Path& file) {
    std::error_code absent;
    auto time = std::filesystem::last_write_time(file, absent);
    if (absent) return std::filesystem::file_time_type::min();
    if (files::isFolder(file)) {
        for (const std::string& entry : files::listFilesBelow(file))
            time = std::max(time, std::filesystem::last_write_time(file / entry, absent));
    }
    return time;
}

/// From the fork to the end of the first round, which must have written the file.
std::chrono::microseconds timeOfOneRound(Client& game, const Kind& kind) {
    const auto before = lastWrite(kind.file);
    const auto start = std::chrono::steady_clock::now();
    waitpid(startSaver(game, kind, 1), nullptr, 0);
    const auto time = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_NE(lastWrite(kind.file), before) << "a round of the " << kind.name << " writes nothing";
    return time;
}

/// What a kill may leave is the old file, the new one or, where the saver had not yet come, none.
void expectWhole(const std::string& killedWhileSaving) {
    SCOPED_TRACE("killed while saving the " + killedWhileSaving);
    EXPECT_EQ(storageMod::readExtraFile()["ballast"].string().size(), ballastSize);
    for (const std::string& table : files::listFilesBelow(inDocuments(serverTables))) {
        const Json content = Json::parse(files::read(inDocuments(serverTables) / table).value_or("")).value_or(Json());
        EXPECT_EQ(content["ballast"].string().size(), ballastSize) << table;
        const Json& race = content["dragon"];
        EXPECT_EQ(race["ballast"].string().size(), ballastSize) << table;
        for (const int tool : raceTools) EXPECT_EQ(race["data"][std::to_string(tool)], race["version"]) << table;
        for (const auto key : {"crossbattleQuickFight", "crossbattleHideAttr", drillHideKey})
            EXPECT_TRUE(content[key].isBool()) << table << " " << key;
    }
    const std::map<int, silkRoad::tool::GridPos> layout =
        silkRoad::tool::Model::fromDocument(Json::parse(files::read(layoutFile()).value_or("")).value_or(Json()));
    EXPECT_EQ(layout.size(), layoutCells);
    EXPECT_TRUE(!layout.empty() && std::ranges::all_of(layout, [&layout](const auto& cell) {
        return cell.second.x == layout.begin()->second.x;
    })) << "the layout holds cells of two saves";
    EXPECT_EQ(localAccountFile::get()["ballast"].string().size(), ballastSize);
    EXPECT_EQ(newPatch::getLocalSaveVerInfo()["ballast"].string().size(), ballastSize);
    EXPECT_EQ(files::read(inDocuments(picture)), pictureBytes());
    EXPECT_TRUE(Bitmap::load(inDocuments(portrait).string()).has_value());
    EXPECT_FALSE(files::isFolder(inDocuments(staging))) << "an unpacking cut short is cleared at the start";
    for (const std::string& file : files::listFilesBelow(folders::root(Directory::documents))) {
        if (!file.ends_with(".json") && file != errorLog) continue;
        EXPECT_TRUE(Json::parse(files::read(inDocuments(file)).value_or("")).has_value()) << file;
    }
}

}

TEST(Kills, AClientKilledWhileItSavesStartsAgainWithItsFilesWhole) {
    Client game = Client::inMainCity();
    prepare(game);
    const std::vector<Kind> every = kinds();
    for (const Kind& kind : every) kind.save(game, 0);
    std::mt19937 random(12);
    for (int attempt = 0; attempt < killsOfAKind * std::ssize(every); ++attempt) {
        const Kind& kind = every[attempt % every.size()];
        // Anywhere in the saver's first three rounds, the slower the build the later.
        const Count window = 3 * timeOfOneRound(game, kind).count();
        const pid_t saver = startSaver(game, kind, std::numeric_limits<Count>::max());
        usleep(static_cast<useconds_t>(std::uniform_int_distribution<Count>(0, window)(random)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        game.relaunch();
        expectWhole(kind.name);
        game.logIn();
    }
}
