/*
 * Runs a game client against a test server to check how a patch is asked for, downloaded, unpacked
 * and applied, and how each kind of failure ends. Tests on the fixture publish a patch into the
 * server's world, start a check, answer its dialogs, and then compare the callbacks received, the
 * last failure telemetry and the files on the device. The start-up tests relaunch the client
 * instead, because there the check runs on the way to the login. Published world, saved versions
 * and device files carry over from one check to the next within a test, so the order of steps
 * matters.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/core/dataModules.hpp"
#include "engine/core/digest.hpp"
#include "engine/core/encoding.hpp"
#include "engine/core/text.hpp"
#include "engine/core/zipArchive.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "net/netModule.hpp"
#include "newPatch/assertsManager.hpp"
#include "newPatch/logics/sceneLogicMod.hpp"
#include "newPatch/model/model.hpp"
#include "newPatch/tools/downloadMod.hpp"
#include "newPatch/tools/securityMod.hpp"
#include "newPatch/views/patchUiMod.hpp"
#include "server/feature.hpp"
#include "server/patches.hpp"
#include "support/client.hpp"
#include "support/longLists.hpp"

using namespace newPatch;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto query = "MobileUpgrade.GetVersion";
constexpr auto table = "config/almanacCfg";
// The name joins the patch name and the version that publish() uses, so a change of either there
// has to be made here too.
constexpr auto archivePath = "/files/patches/mact_p1_2.zip";

/// The archive with the size that its one entry declares, in its header and in the directory, set to `size`.
std::string withDeclaredSize(std::string archive, std::uint32_t size) {
    // Finds the first occurrence only, so the archive must hold the signature and the entry to
    // change must be the first one.
    const auto setAfter = [&](std::string_view signature, std::size_t offset) {
        const std::size_t at = archive.find(signature);
        // ZIP numbers are little-endian, so the lowest byte goes first: 1000 is 0x3E8 and is
        // written as E8 03 00 00.
        for (std::size_t byte = 0; byte < 4; ++byte) archive[at + offset + byte] = static_cast<char>(size >> 8 * byte);
    };
    // The uncompressed size lies 22 bytes into a local file header and 24 bytes into a directory
    // header. Both must change, or the two would contradict each other.
    setAfter("PK\x03\x04", 22);
    setAfter("PK\x01\x02", 24);
    return archive;
}

/// The archive with every `from` in its entries' names, in their headers and in the directory, written as `to`.
std::string withNamesReplaced(std::string archive, std::string_view from, std::string_view to) {
    // The search resumes behind the text just written, so a `to` that contains `from` cannot loop.
    // Both must have the same length, because the name lengths and offsets stored in the archive
    // are not adjusted.
    for (std::size_t at = archive.find(from); at != std::string::npos; at = archive.find(from, at + to.size()))
        archive.replace(at, from.size(), to);
    return archive;
}

/// The check of an activity's module, made while the game runs.
class PatchCheck : public testing::Test {
protected:
    // The version is 2 in every call. Without a key the patch is packed under the world's own, and
    // a test passes another to get modules the client cannot decipher.
    void publish(const server::Patch& patch, std::optional<aes::Key> key = {}) {
        server::publishPatch(server.world(), "mact_p1", 2, packPatch(patch, key.value_or(server.world().config.key)));
    }

    // Clears the outcomes first, so that what a test reads belongs to this check alone. The
    // callbacks may still come after the wait, for instance while a dialog is open, and then the
    // list is empty on return.
    void check() {
        outcomes.clear();
        assertsManager::checkPatchMod({.modName = "act",
                                       .funcCallBack = [this] { outcomes.push_back("success"); },
                                       .errorListener = [this] { outcomes.push_back("failure"); }});
        game.wait(100);
    }

    static files::Path documents() { return folders::root(Directory::documents); }

    // Needs at least one failure in the log, so it is called after a check that reported one. A
    // check can report a failure and still call the success callback.
    static std::string lastError() {
        return sdkFunc::telemetryLog("HotfixFail").back().extProcedureData["errorInfo"].string();
    }

    // Must stay above `server`: members are initialized in the order of declaration, and the
    // reference is taken from the client.
    Client game = Client::atLogin();
    TestServer& server = game.server();
    std::vector<std::string> outcomes;
};

}

// The first two answers raise an alert and fail. The other three raise none and let the activity
// go on through the success callback, although the telemetry records an error.
TEST_F(PatchCheck, EachUnusableAnswerEndsInItsOwnWay) {
    const struct {
        Json envelope;
        const char *alert, *outcome, *errorInfo;
    } cases[] = {{server::okLegacy(), "网络连接失败。请稍后重试！", "failure", "[C]校验失败"},
                 {server::ok({{"version", 0}, {"url", "x"}}), "网络连接失败。请稍后重试！", "failure", "[C]校验失败"},
                 {server::refuse("no", 2), nullptr, "success", "[C]热更文件夹不存在"},
                 {Json::array({1}), nullptr, "success", "[C]热更文件夹不存在"},
                 {server::ok({{"version", 5}}), nullptr, "success", "[C]热更文件夹不存在"}};
    for (const auto& [envelope, alert, outcome, errorInfo] : cases) {
        server.replyNextEnvelope(query, envelope);
        check();
        // With an alert, neither callback may run until the player has confirmed it.
        if (alert) {
            game.expect(alert);
            EXPECT_THAT(outcomes, IsEmpty());
            game.tap("确定");
        }
        EXPECT_THAT(outcomes, ElementsAre(outcome)) << envelope;
        EXPECT_EQ(lastError(), errorInfo);
        EXPECT_FALSE(game.sees("请圣上耐心等待..."));
    }
}

TEST_F(PatchCheck, AnAnswerThatWouldCostMoreThanTheReplyBudgetIsUndecodable) {
    // An answer that, read whole, would end in the alert of the first case above.
    std::string text = server::okLegacy().dump();
    // Dropping the closing brace reopens the object, so that the padding can be added as one more
    // member before it is closed again.
    text.pop_back();
    text += text::cat(R"(,"pad":)", keptZeros(20'000'000), "}");
    // Encrypted under the right key, so that the size is the one reason left for not reading it.
    server.replyNextRaw(query, {.body = *aes::encrypt(text, server.world().config.key)});
    check();
    // As a bare list, which is valid JSON but no reply.
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_EQ(lastError(), "[C]热更文件夹不存在");
    // The request itself carries the limit, which shows that the budget is set where the request
    // is made.
    EXPECT_EQ(server.requests().back().largestResponse, netModule::largestBody);
}

// The first request is lost, and confirming the prompt sends the second. The outcome must then
// match the one the same answer gives in the test of unusable answers.
TEST_F(PatchCheck, AServerReachedOnTheSecondTryDecidesAsIfTheFirstHadNotFailed) {
    const std::pair<Json, const char*> cases[] = {{server::refuse("no", 2), "[C]热更文件夹不存在"},
                                                  {server::okLegacy(), "[C]校验失败"}};
    for (const auto& [envelope, errorInfo] : cases) {
        server.dropNext(query);
        server.replyNextEnvelope(query, envelope);
        check();
        game.tap("确定");
        // Only the legacy answer raises this alert; the refusal ends without one, so the tap
        // depends on what is shown.
        if (game.sees("网络连接失败。请稍后重试！")) game.tap("确定");
        EXPECT_EQ(lastError(), errorInfo) << envelope;
        // The entry before the last belongs to the lost first request, which reports a failure of
        // its own before the retry.
        EXPECT_EQ(sdkFunc::telemetryLog("HotfixFail").end()[-2].extProcedureData["errorInfo"], "[C]获取系统更新失败");
    }
}

TEST_F(PatchCheck, AServerThatCannotBeReachedEndsInAFailureAfterSayingSo) {
    server.dropNext(query);
    check();
    game.tap("取消");
    // The alerts differ only in punctuation, and that tells the paths apart: a comma here, a full
    // stop in the middle for an unusable answer, and a full stop at the end as well for a failed
    // unpacking.
    game.expect("网络连接失败，请稍后重试！");
    EXPECT_THAT(outcomes, IsEmpty());
    game.tap("确定");
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_EQ(lastError(), "[C]网络错误,非bug修复模块");
    EXPECT_FALSE(game.sees("请圣上耐心等待..."));
}

// Two checks in one test: the first is cancelled at the question about mobile data, the second
// accepts it, loses the download and retries.
TEST_F(PatchCheck, MobileDataIsAskedAboutAndAFailedDownloadCanBeRetried) {
    publish({.modules = {{table, "[7]"}}});
    server.setConnectionStatus({.isMobile = true});
    check();
    game.tap("取消");
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_EQ(lastError(), "[C]用户取消热更");

    // Only addresses below /files/ go down, so the version query is still answered and the failure
    // falls on the archive.
    server.goDown(server.world().url("/files/"));
    check();
    game.tap("确定");
    game.expect("网络连接失败！");
    server.comeBack();
    // The delay keeps the download running long enough for the bar to be seen on its way.
    server.setLatency(server.world().url("/files/"), 1000);
    game.tap("重试");
    // Matches part of the text, so 5% and anything from 50% to 59% will do.
    game.expect("更新进度5");
    game.expectGone("更新进度");
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_EQ(dataModule(table)[0], 7);
}

TEST_F(PatchCheck, AnArchiveThatTricklesEndsInTheOfferToTryAgain) {
    publish({.modules = {{table, "[7]"}}});
    // Three days in milliseconds, for an archive of a few bytes; the offer to retry must come
    // within a minute all the same.
    server.setLatency(server.world().url("/files/"), 3 * 24 * 60 * 60 * 1000.0);
    check();
    game.expect("网络连接失败！", 60'000);
    server.setLatency(server.world().url("/files/"), 0);
    game.tap("重试");
    game.expectGone("更新进度");
    EXPECT_THAT(outcomes, ElementsAre("success"));
}

// Just above the transport's floor, which alone would let either come for as long as it lasts: 45 minutes, or days.
TEST_F(PatchCheck, AnArchiveThatComesForAnHourOrWithoutEndEndsInTheOfferToTryAgainAtTheDeadline) {
    // Bytes per second. Three million bytes at this pace take about 2,727 seconds, some 45
    // minutes.
    constexpr double pace = 1100;
    const std::string threeMegabytes(3'000'000, 'x');
    const struct {
        const char* name;
        Fn<void()> serveSlowly;
    } cases[] = {{"without end", [&] { server.serveWithoutEnd(archivePath, pace); }},
                 {"of 3 MB", [&] {
                      server.serve(archivePath, {.body = threeMegabytes});
                      server.setLatency(server.world().url(archivePath), 3'000'000 / pace * 1000);
                  }}};
    for (const auto& [name, serveSlowly] : cases) {
        SCOPED_TRACE(name);
        // Forgets the version that the pass before installed. It is the same 2 that is published
        // again, so the second case would not start from a device without the patch.
        saveVerInfo(Json::object());
        publish({.modules = {{table, "[7]"}}});
        // The real archive is copied before the slow one takes its address, so that the retry can
        // be served with it.
        const std::string archive = server.world().files["patches/mact_p1_2.zip"];
        serveSlowly();
        check();
        game.expect("更新进度0%");
        // Stops five seconds short of the deadline, where no alert may show yet; the six seconds
        // allowed below then bracket the deadline from both sides.
        game.wait(downloadMod::taskDeadline - 5'000);
        EXPECT_FALSE(game.sees("网络连接失败！"));
        game.expect("网络连接失败！", 6'000);

        server.serve(archivePath, {.body = archive});
        // Without this the retry would crawl at the pace of the 3 MB case.
        server.setLatency(server.world().url(archivePath), 0);
        game.tap("重试");
        game.expectGone("更新进度");
        EXPECT_THAT(outcomes, ElementsAre("success"));
        EXPECT_EQ(dataModule(table)[0], 7);
    }
}

// At the transport's own bound it would have filled hundreds of megabytes, and come to no end before the deadline.
TEST_F(PatchCheck, AnArchiveWithoutEndIsGivenUpOnceItPassesTheLongestFile) {
    constexpr double pace = 16 << 20;
    publish({.modules = {{table, "[7]"}}});
    server.serveWithoutEnd(archivePath, pace);
    check();
    // The time the stream needs to reach the longest permitted file at 16 MiB a second, in
    // milliseconds, with one second to spare.
    game.expect("网络连接失败！", static_cast<double>(downloadMod::largestFile) / pace * 1000 + 1000);
    game.tap("取消");
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_EQ(lastError(), "[C]用户取消热更");
}

// A status of 500 does not count as a failed download: its body is saved as the archive, and the
// error names the unpacking.
TEST_F(PatchCheck, AnErrorPageCompletesTheDownloadAndFailsTheUnpacking) {
    publish({});
    server.serve(archivePath, {.status = 500, .body = "oops"});
    check();
    game.expect("网络连接失败。请稍后重试。");
    game.tap("确定");
    EXPECT_EQ(lastError(), "[C]网络错误,非bug修复模块(解压失败)");
}

TEST_F(PatchCheck, ATextThatIsNoDataModuleOrDoesNotParseChangesNothing) {
    const Json shipped = dataModule(table);
    // The first text is not JSON; the second is, but its name is no data module. Each must be
    // passed over for its own reason.
    publish({.modules = {{table, "return {}"}, {"launch/launcher", "{}"}}});
    check();
    // The patch still counts as applied under its version, in contrast to the texts that do not
    // decipher in the tests below.
    EXPECT_EQ(rt->patchVersion, "2");
    EXPECT_EQ(dataModule(table), shipped);
    EXPECT_FALSE(dataModule("launch/launcher").exists());
}

TEST_F(PatchCheck, ALaterTextThatDoesNotDecipherGivesTheShippedModuleBack) {
    const Json shipped = dataModule(table);
    publish({.modules = {{table, "[7]"}}});
    check();
    EXPECT_EQ(dataModule(table)[0], 7);

    // Written by hand because packPatch would encrypt the content properly. The module's name
    // deciphers, so the client knows which module is meant, but the file it points to does not.
    const Json fileInfo = {{"tAssets", Json::object()},
                           {"scripts", {{"x", *aes::encrypt("config.almanacCfg.json", server.world().config.key)}}}};
    server::publishPatch(server.world(), "mact_p1", 3,
                         zipArchive::pack({{"scripts/x", "no cipher"}, {"fileInfo.json", fileInfo.dump()}}));
    check();
    // Not the published version negated: the next test publishes version 2 and gets -3 as well.
    EXPECT_EQ(rt->patchVersion, "-3");
    EXPECT_EQ(dataModule(table), shipped);
}

TEST_F(PatchCheck, AModuleUnderAnotherKeyIsReportedAndTheAssetsStillApply) {
    // Key and vector are 16 bytes each, valid for AES, so the deciphering fails because they are
    // the wrong ones and not because of their length.
    publish({.modules = {{table, "[7]"}}, .assets = {{"assets/a.png", "a"}}},
            aes::Key{"another-key-0123", "another-iv--0123"});
    check();
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_EQ(rt->patchVersion, "-3");
    EXPECT_THAT(assertsManager::getAssetsPath("assets/a.png"), testing::StartsWith("patches/act/res/"));
}

// The second and third addresses tie at 80 ms and the first needs 120, so the query must go to the
// second, the earlier of the tied pair.
TEST_F(PatchCheck, TheFastestAddressIsAskedAndATieGoesToTheEarlier) {
    const std::vector<std::string> addresses{"http://a.test/patch", "http://b.test/patch", "http://c.test/patch"};
    environment().settings.edit("patch").edit("route").set("1", addresses);
    server.setLatency("http://a", 120);
    server.setLatency("http://b", 80);
    server.setLatency("http://c", 80);
    check();
    // Leaves time for the slowest probe and for the query that follows the choice.
    game.wait(500);
    EXPECT_EQ(server.requests().back().url, addresses[1]);
    EXPECT_EQ(server.lastSent(query)["ModName"], "mact_p1");
}

TEST_F(PatchCheck, NamesFollowTheChannelAndTheBugFixModuleTheAppsVersion) {
    // The bug-fix module puts the app's version into its name, where an activity's module has only
    // the channel.
    const Model bugFix("patch", "x");
    EXPECT_EQ(bugFix.packServerFullModName(), "mpatch_s10.10_p1");
    EXPECT_EQ(bugFix.getFileInfoFullPath(), "patches/patch/x/fileInfo.json");

    rt->oneKeyPack = 0;
    environment().settings.edit("patch").set("tPromotionPackages", {{"77", true}});
    // Channels from 300 to 399 share the patches of 300, as do those listed as promotion packages,
    // here 77. The neighbours 299 and 400 keep their own numbers and pin both ends of the range.
    for (const auto& [retail, platform] : {std::pair{299, 299}, {305, 300}, {399, 300}, {400, 400}, {77, 300}}) {
        rt->sdkPlatform = retail;
        EXPECT_EQ(Model("act", "").packServerFullModName(), text::cat("mact_p", platform));
    }
}

TEST_F(PatchCheck, AQueueFetchesEachPathOnceAndInOrder) {
    // The listeners run long after this returns, so they hold the name by copy. The path "bad"
    // leads to an address that serves nothing.
    const auto add = [this](const std::string& path, const std::string& name) {
        downloadMod::addTaskAndDownload(
            {.url = server.world().url(path == "bad" ? "/none" : "/pictures/" + path),
             .savePath = path,
             .listeners = {[=, this] { outcomes.push_back(name); }, [=, this] { outcomes.push_back("no " + name); }}});
    };
    // Drops the requests of the login, so that the counts below start at zero.
    server.forgetSent();
    add("a", "first");
    add("bad", "second");
    add("c", "third");
    add("a", "again");
    // One download at a time: the others wait until the one before has ended.
    EXPECT_EQ(server.requests().size(), 1u);
    game.wait(200);
    // Adding a path that is already queued replaces its listeners and keeps its place, so "first"
    // is never reported. A failure does not stop the queue.
    EXPECT_THAT(outcomes, ElementsAre("again", "no second", "third"));
    add("d", "fourth");
    // One each for a, bad, c and d. The second adding of a cost no request, and d goes out at once
    // because the queue is empty.
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(PatchCheck, UnpackingMovesTheFilesIntoThePatchFolderAndDropsTheArchiveWhetherOrNotItUnpacks) {
    const Model model("act", "");
    // Puts an archive where a download would leave it and unpacks it. The listeners refer to the
    // local result, so the wait must end with one of them having run.
    const auto release = [&](const std::string& archive) {
        files::write(documents() / "patch.zip", archive);
        std::optional<bool> isReleased;
        model.releaseData(
            {.unZipCompeleteFunc = [&] { isReleased = true; }, .errorListener = [&] { isReleased = false; }});
        // Asks whether there is a result at all, not whether it is true: neither listener may run
        // within the call itself.
        EXPECT_FALSE(isReleased) << "before a frame";
        game.waitUntil([&] { return isReleased.has_value(); });
        return isReleased.value_or(false);
    };
    EXPECT_TRUE(release(zipArchive::pack({{"a/"}, {"a/b.png", "b"}})));
    EXPECT_EQ(fileHandle::readFile("patches/act/a/b.png"), "b");
    EXPECT_FALSE(fileHandle::isFileExist("patch.zip"));
    EXPECT_FALSE(fileHandle::isDirExist("unzipStaging"));

    // The first archive holds a good file ahead of a path that climbs out of the folder, so c.png
    // must not stay behind; the second is no archive at all.
    for (const std::string& broken : {zipArchive::pack({{"c.png", "c"}, {"../d", "d"}}), std::string("<html>")}) {
        EXPECT_FALSE(release(broken));
        EXPECT_FALSE(fileHandle::isFileExist("patch.zip"));
        EXPECT_FALSE(fileHandle::isFileExist("patches/act/c.png"));
        EXPECT_FALSE(fileHandle::isDirExist("unzipStaging"));
    }
}

/// Every file below the folder, with its bytes.
std::map<std::string, std::string> filesBelow(const files::Path& folder) {
    std::map<std::string, std::string> found;
    // The names are relative to the folder, so sets taken at different times compare directly. A
    // file that cannot be read counts as empty.
    for (const std::string& file : files::listFilesBelow(folder)) found[file] = files::read(folder / file).value_or("");
    return found;
}

// What the device holds stands until an update is whole: one refused when most of its entries are in place leaves the
// patch folder as it was, with nothing installed or with a patch of its own.
TEST_F(PatchCheck, ARefusedUpdateLeavesThePatchFolderAsItWas) {
    const Json otherInfo = {{"tAssets", {{"dup", "assets/a.png"}}}, {"scripts", Json::object()}};
    // Two entries of one name, made by renaming the last after packing. The good entries come
    // first, so the refusal falls when most of the work is done.
    const std::string twice = withNamesReplaced(zipArchive::pack({{"res/"},
                                                                  {"fileInfo.json", otherInfo.dump()},
                                                                  {"res/other.bin", "o"},
                                                                  {"res/dup", "1"},
                                                                  {"res/dux", "2"}}),
                                                "res/dux", "res/dup");
    // The pass without a patch must come first, since the second one leaves version 2 installed.
    // The faulty update is version 3, newer than either state.
    for (const bool isInstalled : {false, true}) {
        SCOPED_TRACE(isInstalled ? "over an installed patch" : "over none");
        if (isInstalled) {
            publish({.modules = {{table, "[7]"}}, .assets = {{"assets/a.png", "a"}}});
            check();
            ASSERT_THAT(outcomes, ElementsAre("success"));
        }
        const auto before = filesBelow(documents());
        server::publishPatch(server.world(), "mact_p1", 3, twice);
        check();
        game.expect("网络连接失败。请稍后重试。");
        game.tap("确定");
        EXPECT_EQ(lastError(), "[C]网络错误,非bug修复模块(解压失败)");
        EXPECT_EQ(filesBelow(documents()), before);
        // Checked apart from the files, because an empty folder left behind would not show in the
        // comparison above.
        EXPECT_EQ(fileHandle::isDirExist("patches/act"), isInstalled);
    }
    EXPECT_EQ(dataModule(table)[0], 7);
}

// A kill may end the client between any two frames of an update: the next start finds the set that was there or the
// new one (which keeps the files that the update does not bring), with the version of either, and no staging.
TEST_F(PatchCheck, AKillAtAnyFrameOfAnUpdateLeavesTheOldSetOrTheNew) {
    // The old asset is missing from the new patch, which tells a merged folder from a replaced
    // one. The 400 shared assets spread the update over enough frames to be cut between.
    server::Patch old{.modules = {{table, "[7]"}}, .assets = {{"assets/old.png", "kept"}}},
        next{.modules = {{table, "[8]"}}};
    for (int asset = 0; asset < 400; ++asset) {
        old.assets[text::cat("assets/many/", asset, ".png")] = "old";
        next.assets[text::cat("assets/many/", asset, ".png")] = "new";
    }
    publish(old);
    check();
    game.waitUntil([this] { return !outcomes.empty(); });
    ASSERT_THAT(outcomes, ElementsAre("success"));
    const files::Path patches = documents() / "patches";
    const auto oldSet = filesBelow(patches / "act");

    server::publishPatch(server.world(), "mact_p1", 3, packPatch(next, server.world().config.key));
    // Cleared by hand: check() would let 100 ms pass at once and miss the states between frames.
    outcomes.clear();
    assertsManager::checkPatchMod({.modName = "act", .funcCallBack = [this] { outcomes.push_back("success"); }});
    std::vector<std::map<std::string, std::string>> kills;
    for (int frame = 0; outcomes.empty() && frame < 5000; ++frame) {
        game.frame();
        const auto now = filesBelow(patches);
        // Keeps a state only when it differs from the last one kept, so each replay below starts
        // from a different cut.
        if (kills.empty() || kills.back() != now) kills.push_back(now);
    }
    ASSERT_THAT(outcomes, ElementsAre("success"));
    const auto newSet = filesBelow(patches / "act");
    // Assets are stored under the MD5 of their path, with the extension kept. If the update had
    // dropped the old asset, the new set used as the measure below would itself be wrong.
    ASSERT_EQ(newSet.at("res/" + digest::md5("assets/old.png") + ".png"), "kept");
    EXPECT_GT(kills.size(), 4u) << "the update changes the folder over several frames";

    for (std::size_t kill = 0; kill < kills.size(); ++kill) {
        SCOPED_TRACE(kill);
        // Rebuilds the folder as it was at the cut, and then runs the step that a start uses to
        // bring patches into force.
        files::remove(patches);
        for (const auto& [file, content] : kills[kill]) files::write(patches / file, content);
        sceneLogicMod::tryInitPatch();
        const auto set = filesBelow(patches / "act");
        EXPECT_TRUE(set == oldSet || set == newSet) << set.size() << " files";
        // Holds one way only: version 3 demands the new files, while the new files under the old
        // version are allowed.
        if (getLocalSaveVerInfo()["mact_p1"] == 3) {
            EXPECT_EQ(set, newSet);
        }
        EXPECT_THAT(files::list(patches), ElementsAre("act", "versions.json"));
    }
}

// Each would have held the player for minutes, or filled hundreds of megabytes of memory and of the device.
TEST_F(PatchCheck, AnArchiveBeyondItsBoundsIsRefusedAtOnceAndLeavesNothing) {
    std::vector<zipArchive::Entry> empties;
    for (int entry = 0; entry < 100'000; ++entry) empties.push_back({text::cat("res/", entry, ".png")});
    const struct {
        const char* name;
        std::string archive;
    } cases[] = {{"of one entry of 200 MB", zipArchive::pack({{"res/a.png", std::string(200 << 20, '\0')}})},
                 {"of 100,000 empty entries", zipArchive::pack(empties)},
                 {"whose entry unpacks beyond what it declares",
                  withDeclaredSize(zipArchive::pack({{"res/a.png", std::string(100'000, 'a')}}), 1000)}};
    // Names alone are enough here, since nothing is installed and no file may be added.
    const auto before = files::listFilesBelow(documents());
    for (const auto& [name, archive] : cases) {
        SCOPED_TRACE(name);
        server::publishPatch(server.world(), "mact_p1", 2, archive);
        // Real time, unlike the 500 ms of game time above it: a refusal that came only after
        // unpacking everything could pass the one and not the other.
        const auto start = std::chrono::steady_clock::now();
        check();
        game.expect("网络连接失败。请稍后重试。", 500);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        game.tap("确定");
        EXPECT_THAT(outcomes, ElementsAre("failure"));
        EXPECT_EQ(lastError(), "[C]网络错误,非bug修复模块(解压失败)");
        EXPECT_EQ(files::listFilesBelow(documents()), before);
        EXPECT_FALSE(fileHandle::isDirExist("unzipStaging"));
    }
}

// Some thousand files: the frames go on, and the player sees how far it has come.
TEST_F(PatchCheck, ALargeUpdateUnpacksOverManyFramesAndShowsHowFarItHasCome) {
    server::Patch patch{.modules = {{table, "[7]"}}};
    for (int asset = 0; asset < 3000; ++asset) patch.assets[text::cat("assets/many/", asset, ".png")] = "p";
    publish(patch);
    check();
    // The download has come whole by now: this is the unpacking's share.
    game.expect("更新进度5");
    // After the 100 ms of the check the files are still being unpacked, so neither callback has
    // run.
    EXPECT_THAT(outcomes, IsEmpty());
    game.expectGone("更新进度");
    EXPECT_THAT(outcomes, ElementsAre("success"));
    EXPECT_EQ(dataModule(table)[0], 7);
    EXPECT_THAT(assertsManager::getAssetsPath("assets/many/2999.png"), testing::StartsWith("patches/act/res/"));
}

TEST_F(PatchCheck, TheVerificationRequestCarriesTheDigestOfEachStoredModule) {
    publish({.modules = {{table, "[7]"}}});
    check();
    const Model model("act", "");
    model.requreVerifyPatchScripts({});
    const Json sent = server.lastSent("MobileUpgrade.ValidFile");
    EXPECT_EQ(sent["modVer"], 2);
    // Keyed by the digest of the module's name. The value is the digest of the encrypted text as
    // stored, not of the "[7]" inside it.
    EXPECT_EQ(sent["TScriptHash"][digest::md5(table)], digest::md5(*aes::encrypt("[7]", server.world().config.key)));
}

TEST_F(PatchCheck, TheBarIsClampedAndNamesItsShareWhenItArrives) {
    const auto form = patchUiMod::Form::activity(display::newGroup());
    // 1.7 is cut to 100% and 0 is raised to 1%. The bar moves towards its value, so the number
    // shows only once it has arrived.
    form.setScale(1.7);
    EXPECT_FALSE(game.sees("100%"));
    game.expect("100%", 600);
    form.setScale(0);
    game.expect("1%", 600);
}

TEST(StartUpCheck, LooksLikeTheLoginAndWithoutAVersionAppliesNothing) {
    // Runs before the client starts, so the first launch already finds the patch.
    const auto publishEdition = [](TestServer& server) {
        server::publishPatch(server.world(), server::startUpPatchName, 3,
                             server::packPatch({.modules = {{table, "[7]"}}}, server.world().config.key));
    };
    Client game = Client::atLogin({.prepare = publishEdition});
    EXPECT_EQ(dataModule(table)[0], 7);

    game.server().world().shared.edit("patches").set(server::startUpPatchName, {{"version", 0}, {"url", ""}});
    // Holding the answer keeps the client on its loading screen, which can then be compared with
    // the login's background.
    const HeldReply held = game.server().hold(query);
    game.relaunch();
    game.expect("获取数据.");
    EXPECT_TRUE(game.sees("assets/unpack/bg/login_bg/.jpg"));
    held.release();
    game.expect("皇  朝");
    // With version 0 the patch of the first launch is no longer in force, and this counts as a
    // success without details and not as a failure.
    EXPECT_NE(dataModule(table)[0], 7);
    EXPECT_TRUE(sdkFunc::telemetryLog("HotfixSuccess").back().extProcedureData.empty());
    EXPECT_THAT(sdkFunc::telemetryLog("HotfixFail"), IsEmpty());
}

// The start-up check asks nothing of the player: at its deadline it goes on to the login without the update.
TEST(StartUpCheck, AnArchiveWithoutEndJustAboveTheFloorGivesWayToTheLoginAtTheDeadline) {
    // Logs in before the patch is published, so the download happens at the relaunch, with the
    // slow address already in place.
    Client game = Client::atLogin();
    TestServer& server = game.server();
    server::publishPatch(server.world(), server::startUpPatchName, 3,
                         server::packPatch({.modules = {{table, "[7]"}}}, server.world().config.key));
    server.serveWithoutEnd(text::cat("/files/patches/", server::startUpPatchName, "_3.zip"), 1100);
    game.relaunch();
    game.expect("更新进度0%");
    game.wait(downloadMod::taskDeadline - 5'000);
    // Still at 0% and still waiting five seconds before the deadline; the login must then come
    // without a tap.
    EXPECT_TRUE(game.sees("更新进度0%"));
    game.expect("皇  朝", 6'000);
    EXPECT_NE(dataModule(table)[0], 7);
    EXPECT_EQ(sdkFunc::telemetryLog("HotfixFail").back().extProcedureData["errorInfo"], "[C]网络错误,bug修复模块");
}

// What a download or an unpacking that a kill cut short left is gone at the next start; and a refused archive leads
// to the login as a failed download does, and leaves nothing.
TEST(StartUpCheck, ARefusedArchiveGivesWayToTheLoginAndLeavesNothing) {
    Client game = Client::atLogin();
    TestServer& server = game.server();
    const files::Path documents = folders::root(Directory::documents);
    const auto before = files::listFilesBelow(documents);
    // Both leftovers are planted by hand, in the places where the unpacking keeps its staging
    // folder and its archive.
    files::write(documents / "unzipStaging/scripts/part", "left by a kill");
    files::write(documents / "patch.zip", "an archive whose unpacking a kill cut short");
    game.relaunch();
    game.expect("皇  朝");
    EXPECT_EQ(files::listFilesBelow(documents), before);

    server::publishPatch(server.world(), server::startUpPatchName, 3,
                         zipArchive::pack({{"res/a.png", std::string(200 << 20, '\0')}}));
    game.relaunch();
    game.expect("皇  朝");
    EXPECT_EQ(sdkFunc::telemetryLog("HotfixFail").back().extProcedureData["errorInfo"], "[C]网络错误,bug修复模块");
    EXPECT_EQ(files::listFilesBelow(documents), before);
    // No version was recorded for the refused archive, so the device does not claim to hold it.
    EXPECT_EQ(fileHandle::readFile("patches/versions.json"), "{}");
}

TEST(PatchCiphers, TheSimulatorUsesTheKeysOfTheSettings) {
    // 16 bytes select AES-128 and 32 bytes AES-256; the vector is one block of 16 bytes in both.
    const aes::Key shortKey{"0123456789abcdef", "fedcba9876543210"},
        longKey{std::string(32, 'K'), std::string(16, 'V')};
    const auto pair = [](const aes::Key& key) { return Json{{"key", key.secret}, {"iv", key.vector}}; };
    Sandbox box({.device = {.environment = "simulator"},
                 .settings = {{"patch", {{"simulatorCipher", pair(shortKey)}, {"clientCipher", pair(longKey)}}}}});

    EXPECT_EQ(aes::decrypt(securityMod::aesEncryptData("圣旨"), shortKey), "圣旨");
    EXPECT_EQ(securityMod::aesDecryptData(*aes::encrypt("圣旨", shortKey)), "圣旨");
    const std::string form = securityMod::clientAes256EncryptData("圣旨");
    // The six bytes of the text are padded to one block of 16, whose Base64 form is 24 characters
    // ending in "==", and URL escaping turns each "=" into %3D.
    EXPECT_THAT(form, testing::EndsWith("%3D%3D"));
    EXPECT_EQ(aes::decrypt(url::unescape(form), longKey), "圣旨");

    // Put together here from its parts, so that their order and separators are pinned. The data
    // enters twice, as it is and as a digest, and so another text fails against the same hash.
    const std::string hash = digest::sha1("edict|" + digest::hmacSha256("", "seal") + "#" +
                                          digest::hmacSha512("", "brush") + "~" + digest::sha384("edict"));
    EXPECT_TRUE(securityMod::checkDataHash("edict", hash));
    EXPECT_FALSE(securityMod::checkDataHash("forgery", hash));
}
