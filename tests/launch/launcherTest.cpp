/*
 * Starts, restarts and stops the whole client against a test server and checks what the player
 * sees, what telemetry reports and what is left on disk. Most cases build a Client with chosen
 * settings or device, let its time run by frames or waits, and then look at the screen or at
 * global state such as the runtime table. The telemetry log is kept through a launcher restart but
 * begins empty after a relaunch, and the expected counts depend on that difference. The later
 * cases cover the replaced engine functions, the module tables and the handling of uncaught
 * errors.
 */
#include "launch/launcher.hpp"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/dataModuleCache.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/image.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/text.hpp"
#include "engine/net/http.hpp"
#include "engine/platform/folders.hpp"
#include "engine/platform/native.hpp"
#include "framework/managers/globalMgr.hpp"
#include "framework/managers/packageMgr.hpp"
#include "framework/managers/resMgr.hpp"
#include "host/account/localAccountFile.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "support/client.hpp"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

constexpr auto uploadEvent = "uploadLastTraceback";

// The throw happens inside a timer during the frame, so it meets the game's own error handling
// instead of unwinding into the test. Errors have to be allowed before that frame runs.
void throwFromACallback(Client& game) {
    game.allowErrors();
    timer::after(globalParentGroup(), 1, [] { throw std::runtime_error("the seal is missing"); });
    game.frame();
}

// Empty when no such file can be read, which is how the tests tell that nothing was logged.
std::optional<std::string> errorLog() { return files::read(folders::root(Directory::documents) / "lastErrorLog.txt"); }

}

TEST(Launcher, TheSplashLastsAsLongAsTheBuildAsks) {
    const struct {
        int sdkPlatform;
        Millis lasts;
    } cases[] = {{1, 3000}, {12, 5000}, {10001, 1000}};
    for (const auto& [sdkPlatform, lasts] : cases) {
        Client game = Client::launching({.settings = {{"rt", {{"oneKeyPack", 0}, {"sdkPlatform", sdkPlatform}}}}});
        // Looks 50 ms before the end and 50 ms after it: for platform 12 the splash must show at
        // 4950 ms and be gone at 5050.
        game.wait(lasts - 50);
        EXPECT_TRUE(game.sees("Default1.png")) << sdkPlatform;
        game.wait(100);
        EXPECT_FALSE(game.sees("Default1.png")) << sdkPlatform;
    }
}

TEST(Launcher, APackedBuildReadsItsRetailIdFromItsResources) {
    // Declared before the client, so the folder is still there for as long as the client may read
    // from it.
    const TemporaryFolder resources;
    files::write(files::Path(resources.path) / "retailId.json", R"({"RetailId": 12})");
    Client game = Client::launching({.connect = [&resources](Environment surroundings) {
        surroundings.resourceFolder = resources.path;
        return surroundings;
    }});
    EXPECT_EQ(sdkFunc::sdkConfClass::getRetailId(), 12);
    // Retail id 12 asks for 5000 ms, so the splash must still be up 50 ms before that; a shorter
    // notice would have ended.
    game.wait(4950);
    EXPECT_TRUE(game.sees("Default1.png")) << "the long notice of that channel";
}

TEST(Launcher, TheContentFollowsTheScreensShapeAndBordersCoverTheRest) {
    // The content is 750 units wide and between 1334 and 1624 high. 1125 × 2436 has 1.5 pixels to
    // a unit and fits at exactly 1624. 1080 × 2340 would need 1625, so the height stops at 1624
    // and a border takes the rest at the top. 1536 × 2048 would give only 1000, so the height
    // stays 1334 and the borders go to the sides.
    const struct {
        int pixelWidth, pixelHeight;
        double height, topInset;
        const char* border;
    } cases[] = {{1125, 2436, 1624, 88, nullptr}, {1080, 2340, 1624, 0, "top.jpg"}, {1536, 2048, 1334, 88, "left.jpg"}};
    for (const auto& [pixelWidth, pixelHeight, height, topInset, border] : cases) {
        Client game =
            Client::launching({.device = {.pixelWidth = pixelWidth, .pixelHeight = pixelHeight, .insets = {88}}});
        EXPECT_EQ(screenH(), height);
        EXPECT_EQ(EX_T(), topInset);
        // Where no border is due the search is for "adaptive", which must then find nothing.
        EXPECT_EQ(game.sees(border ? border : "adaptive"), border != nullptr);
        game.tourStop();
    }
}

TEST(Launcher, ARestartDropsTheGameAndAllThatWasPendingButKeepsTheRuntimeTable) {
    Client game = Client::inMainCity();
    const auto session = rt->Session;
    const Group parent = globalParentGroup(), main = mainGroup();
    // The reply is due well after the restart, which comes one frame after the request; the wait
    // of 1000 ms lets it fall due, and its callback must not run.
    game.server().delayNext("A.B", 500);
    dataNetMod::callNewServer({.data = command("A.B"), .isSend = true, .errorCallBack = [](const Json&) {
                                   ADD_FAILURE() << "a stale reply";
                               }});
    game.frame();

    launcher::restart();
    game.wait(1000);

    EXPECT_TRUE(game.isAtLogin());
    // The parent group survives the restart, while the main group held from before is dead; a
    // handle to it must be fetched anew.
    EXPECT_TRUE(parent && !main);
    EXPECT_EQ(rt->Session, session);
    EXPECT_NE(roleRtUtils::getGoldNum(), 50'000);
    // The one report comes from the first launch: a restart makes no patch check of its own.
    EXPECT_THAT(sdkFunc::telemetryLog("HotfixBegin"), SizeIs(1));
    // 24 plus one. A font override applied a second time by the restart would give 26.
    EXPECT_EQ(display::newText({}, "字", 24).fontSize(), 25);

    game.logIn();
    EXPECT_EQ(roleRtUtils::getGoldNum(), 50'000);
}

TEST(Launcher, AStoppedGameStartsAgainWithAPatchCheck) {
    Client game = Client::atLogin();
    // Starting a running game must do nothing, and so must restarting a stopped one: the count of
    // two at the end leaves room for the first launch and the last start alone.
    launcher::start();
    launcher::stop();
    launcher::restart();
    game.wait(100);
    EXPECT_THAT(display::sights(), IsEmpty());

    launcher::start();
    game.logIn();
    EXPECT_THAT(sdkFunc::telemetryLog("HotfixBegin"), SizeIs(2));
}

TEST(Launcher, AStopDuringThePatchCheckKeepsTheGameDown) {
    Client game = Client::launching();
    // Holding the reply leaves the start in the middle of its check, where the stop reaches it.
    // Released afterwards, the reply must not load the game.
    const auto reply = game.server().hold("MobileUpgrade.GetVersion");
    game.expect("获取数据.");
    launcher::stop();
    reply.release();
    game.wait(500);

    EXPECT_FALSE(launcher::isGameLoaded());
    EXPECT_THAT(display::sights(), IsEmpty());
}

TEST(Launcher, TheBuildSwitchesShowMonitorsKeepTheStageGreyAndSkipThePatchCheck) {
    Client game =
        Client::atLogin({.settings = {{"rt", {{"isShowMonitor", true}, {"isGray", true}, {"isCheckPatch", 0}}}}});
    // Made after the start, so the grey must also reach images that did not exist when the switch
    // was read.
    const Image late = display::newImage(mainGroup(), "Default1.png");
    game.frame();

    EXPECT_EQ(late.effect(), Effect::grayscale());
    for (const char* line : {"FPS:   60", "Mem: ", "Tex: "}) game.expect(line);
    EXPECT_THAT(sdkFunc::telemetryLog("HotfixBegin"), IsEmpty());
}

TEST(Launcher, ThePatchViewWearsTheLoginStyleThatThePlayerChose) {
    for (const auto& [style, picture] : {std::pair{Json(), "login_bg/.jpg"}, {3, "login_bg/dunhuang.jpg"}}) {
        Client game =
            Client::launching({.prepare = [](TestServer& server) { server.hold("MobileUpgrade.GetVersion"); }});
        // Stored after the launch but before the view comes up, so the view has to read the choice
        // when it is built.
        localAccountFile::set(style, "selectStyle");
        game.expect("获取数据.");
        EXPECT_TRUE(game.sees(picture));
    }
}

TEST(Overrides, AStatusOtherThan200IsReportedOnceAndArrivesAsAnError) {
    Client game = Client::atLogin();
    // Runs the start a second time, so that a request override installed twice would show as two
    // reports.
    launcher::restart();
    game.wait(500);
    game.server().serve("/gone", {.status = 404});
    std::optional<HttpResponse> heard;
    http::request(mainGroup(), {.url = "http://127.0.0.1/gone"},
                  [&](const HttpResponse& response) { heard = response; });

    ASSERT_TRUE(game.waitUntil([&] { return heard.has_value(); }));
    EXPECT_TRUE(heard->isError);
    ASSERT_THAT(sdkFunc::telemetryLog("NetError"), SizeIs(1));
    EXPECT_EQ(sdkFunc::telemetryLog("NetError")[0].extProcedureData["errorType"], "statusError");
}

TEST(Overrides, TextsTakeTheGameFontOnePointLargerOnlyWhenTheBuildAsks) {
    // Each pair is the font asked for and the font used when the switch is on. The system fonts
    // are replaced; a font named by its own file is kept but still grows by a point.
    const std::pair<std::string, std::string> fonts[] = {{display::systemFontBold, "msyh.ttf"},
                                                         {display::systemFont, "msyh.ttf"},
                                                         {"", "msyh.ttf"},
                                                         {"kai.ttf", "kai.ttf"}};
    for (const int isUseThirdFont : {1, 0}) {
        Client game = Client::atLogin({.settings = {{"rt", {{"isUseThirdFont", isUseThirdFont}}}}});
        for (const auto& [font, used] : fonts) {
            const Text text = display::newText(mainGroup(), {.text = "字", .size = 24, .font = font});
            EXPECT_EQ(text.font(), isUseThirdFont == 1 ? used : font) << font;
            EXPECT_EQ(text.fontSize(), isUseThirdFont == 1 ? 25 : 24) << font;
        }
    }
}

TEST(Overrides, DrawsBeyondThirtyTwoBitsAreWholeAndStayInTheirRange) {
    constexpr Count wide = Count{1} << 40;
    // Above 32 bits, below them, across the largest int (2147483646 to 2147483648), and an
    // ordinary small range.
    const struct {
        Count low, high;
    } ranges[] = {{1, wide}, {-wide, -wide + 3}, {std::numeric_limits<int>::max() - 1, Count{1} << 31}, {1, 10}};
    for (const auto& [low, high] : ranges) {
        std::set<Count> drawn;
        for (int draw = 0; draw < 400; ++draw) drawn.insert(rng::countBetween(low, high));
        EXPECT_GE(*drawn.begin(), low);
        EXPECT_LE(*drawn.rbegin(), high);
        // Holds for the last three ranges, of 4, 3 and 10 values. With 400 draws, the chance of
        // missing a given one of ten is 0.9 to the power 400, practically nil.
        if (high - low < 10) {
            EXPECT_EQ(std::ssize(drawn), high - low + 1) << "every value of a narrow range comes up";
        }
    }
}

TEST(Overrides, AnAssetWithoutAPatchedCopyKeepsItsPathAndDirectory) {
    Client game = Client::atLogin();
    for (const Directory directory : {Directory::resource, Directory::documents}) {
        for (const std::string path : {"", "assets/unpack/bg/login_bg/firework.jpg"}) {
            const resMgr::AssetPath found = resMgr::getAssetsPath(path, directory);
            EXPECT_EQ(found.path, path);
            EXPECT_EQ(found.baseDir, directory);
        }
    }
}

TEST(Overrides, TheSimulatorRefusesAFileThatIsNotSpeltAsOnDisk) {
    Client game = Client::atLogin({.device = {.environment = "simulator"}});
    const files::Path file = folders::root(Directory::documents) / "Seals/jade.txt";
    files::write(file, "jade");
    // Whether or not this disk minds letter case, it finds the file under this name, which no folder lists.
    const auto misspelt = "Seals/./jade.txt";

    EXPECT_EQ(folders::pathForFile("Seals/jade.txt", Directory::documents), file);
    // A file that does not exist under any spelling is no error; the refusal needs one that is
    // found under the wrong name.
    EXPECT_NO_THROW(folders::pathForFile("Seals/./missing.txt", Directory::documents));
    EXPECT_THROW(folders::pathForFile(misspelt, Directory::documents), std::runtime_error);
    EXPECT_TRUE(files::isFile(file));
    // With the last argument true the call still throws, but the file is gone afterwards; the
    // check before it shows that the plain lookup left it in place.
    EXPECT_THROW(folders::pathForFile(misspelt, Directory::documents, true), std::runtime_error);
    EXPECT_FALSE(files::isFile(file));
}

TEST(Modules, ReplacementsOutlastARestartAndDeclarationsDoNot) {
    Client game = Client::atLogin();
    globalMgr::declareMod("sets", "config/commandSets");
    packageMgr::replaceModPath("config/absent", "config/commandSets");
    EXPECT_TRUE(globalMgr::get("sets").has("tab_Error"));
    // The replacement gives nothing here even with the flag set, yet after the restart dataModule
    // follows it to the other table.
    EXPECT_TRUE(packageMgr::require("config/absent", true).isNull());
    for (const char* ignored : {"sdks/absent", "socket/absent", "ui/skeleton/absent"}) {
        packageMgr::replaceModPath(ignored, "config/commandSets");
        EXPECT_TRUE(packageMgr::require(ignored).isNull()) << "on the ignore list, no replacement applies";
    }
    EXPECT_THAT(dataModules::trackedNames(), Contains("config/commandSets"));

    launcher::restart();

    EXPECT_THAT(dataModules::trackedNames(), Not(Contains("config/commandSets")));
    EXPECT_THAT(dataModules::untrackedNames(), Contains("settings/patch")) << "loaded before tracking began";
    EXPECT_TRUE(globalMgr::get("sets").isNull());
    EXPECT_TRUE(dataModule("config/absent").has("tab_Error"));
}

TEST(Errors, AnErrorIsLoggedOffersToQuitTwiceAndIsUploadedAtTheNextStart) {
    Client game = Client::inMainCity();
    // With the switch at 0 the error waits in the file until the next start; at 1 it is uploaded
    // in the same run.
    game.setSwitch("errorLog", 0);
    // An error right after the launch is handled differently and leaves no log, so the game first
    // runs for a while.
    game.wait(5000);
    throwFromACallback(game);

    ASSERT_TRUE(errorLog());
    EXPECT_THAT(*errorLog(), HasSubstr("the seal is missing"));
    // The log must not carry the player's session.
    EXPECT_THAT(*errorLog(), Not(HasSubstr(*rt->Session)));
    EXPECT_THAT(sdkFunc::telemetryLog(uploadEvent), IsEmpty());
    game.expect("当前客户端程序报错");
    game.tap("继续游玩");
    game.expect("是否确认继续游玩");
    game.tap("退出游戏");
    EXPECT_TRUE(native::isExitRequested());

    game.relaunch();
    ASSERT_THAT(sdkFunc::telemetryLog(uploadEvent), SizeIs(1));
    // The file is still there after its upload, as this comparison needs it, yet the next relaunch
    // must not send it again.
    EXPECT_EQ(sdkFunc::telemetryLog(uploadEvent)[0].extProcedureData["errorInfo"], *errorLog());
    game.relaunch();
    EXPECT_THAT(sdkFunc::telemetryLog(uploadEvent), IsEmpty());
}

TEST(Errors, ALogThatCannotBeWrittenIsStillUploadedWithoutItsDateAndDevice) {
    Client game = Client::inMainCity();
    game.setSwitch("errorLog", 1);
    game.wait(5000);
    const files::Path blocked = folders::root(Directory::documents) / "lastErrorLog.txt";
    // A folder under the log's own name makes the write fail, and its child keeps it from being
    // removed as an empty folder.
    files::makeFolder(blocked / "kept");
    throwFromACallback(game);

    ASSERT_THAT(sdkFunc::telemetryLog(uploadEvent), SizeIs(1));
    const auto uploaded = Json::parse(sdkFunc::telemetryLog(uploadEvent)[0].extProcedureData["errorInfo"].string());
    ASSERT_TRUE(uploaded);
    EXPECT_EQ((*uploaded)["errorMessage"], "the seal is missing");
    EXPECT_FALSE(uploaded->has("deviceId"));
    EXPECT_FALSE(uploaded->has("time"));
    EXPECT_TRUE(files::isFolder(blocked / "kept"));
    game.expect("当前客户端程序报错");
}

TEST(Errors, WhatHappensToAnErrorDependsOnTheMomentAndTheDevice) {
    // Too early, on a platform that keeps no log, and on the simulator, which logs. The first case
    // throws before any login.
    const struct {
        Device device;
        Millis after;
        bool isLogged;
    } cases[] = {{{}, 0, false}, {{.platform = "harmony"}, 6000, false}, {{.environment = "simulator"}, 6000, true}};
    for (const auto& [device, after, isLogged] : cases) {
        Client game = Client::launching({.device = device});
        if (after > 0) game.logIn();
        game.wait(after);
        throwFromACallback(game);

        ASSERT_THAT(sdkFunc::telemetryLog(uploadEvent), SizeIs(1));
        // The key tells the two paths apart: the content of the log, or a bare stack trace where
        // none is written. Both are uploaded at once, and neither shows the player a notice.
        EXPECT_TRUE(sdkFunc::telemetryLog(uploadEvent)[0].extProcedureData.has(isLogged ? "errorInfo" : "stackTrace"));
        EXPECT_EQ(errorLog().has_value(), isLogged);
        EXPECT_FALSE(game.sees("程序报错"));
    }
}
