/*
 * Checks which configurations the client asks the server for, given a list of versions and what
 * the device has stored, and whether stored texts reach the store. The fixture logs in first, and
 * its check function runs one list through the cache and returns the keys of the request that
 * resulted, or null if there was none. Tests set a store field to a marker beforehand, so that
 * they can tell an applied text from an untouched one. The activity tests work in the same way on
 * a sale's download, by counting requests and reading the saved entry.
 */
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "mappingFixture.hpp"
#include "modules/system/storageMod.hpp"
#include "net/mappings/commonActivityMod.hpp"
#include "net/mappings/settingCacheMod.hpp"
#include "net/mappings/settingCacheModNew.hpp"
#include "net/routeRtUtils.hpp"
#include "store/activities.hpp"
#include "store/court.hpp"
#include "support/client.hpp"

namespace {

/// After a login, which has stored every configuration at version 1.
class ConfigurationCache : public testing::Test {
protected:
    /// Runs the cache for a list of versions, and gives the keys that it asked for.
    Json check(const Json& versions) {
        // Without this, a cache that asks for nothing would be credited with the request of the
        // login or of an earlier check, and the null results below could not be told apart.
        game.server().forgetSent();
        Json list = Json::array();
        for (const auto& [key, version] : versions.members()) list.push({{"configKey", key}, {"ver", version}});
        bool isApplied = false;
        settingCacheModNew::start(list, [&] { isApplied = true; });
        EXPECT_TRUE(game.waitUntil([&] { return isApplied; }));
        return game.server().lastSent("SendOut.GetConfigs")["Keys"];
    }

    static int& banishDays() { return gConfigure::ministerBanish().banishDays; }

    Client game = Client::inMainCity();
};

TEST_F(ConfigurationCache, AsksForAnyOtherVersionAndAppliesOnlyWhatIsListed) {
    // The stored text holds 30, so a field that still reads -1 shows that no text was applied to
    // it.
    banishDays() = -1;
    // Condition is stored at 1 and matches. Medal differs from its stored 1, and a lower version
    // counts as different too. Never has no stored version, which counts as 0 and so matches.
    EXPECT_EQ(check({{"Condition", 1}, {"Medal", 0}, {"Never", 0}}), Json::array({"Medal"}));
    EXPECT_EQ(banishDays(), -1);

    // The check above has left Medal at version 0, so it now matches. MinisterBanish matches as
    // well, but being listed is enough to have its stored text applied.
    EXPECT_TRUE(check({{"MinisterBanish", 1}, {"Medal", 0}}).isNull());
    EXPECT_EQ(banishDays(), 30);
}

TEST_F(ConfigurationCache, AnEmptyListAppliesNothingAndLostVersionsAskForAllButZero) {
    banishDays() = -1;
    EXPECT_TRUE(check(Json::object()).isNull());
    EXPECT_EQ(banishDays(), -1);

    // With the versions gone each key counts as 0: the two listed at 1 differ from that, and Medal
    // at 0 does not.
    storageMod::readExtraSidFile().erase("configNew");
    EXPECT_EQ(check({{"Condition", 1}, {"Medal", 0}, {"MinisterBanish", 1}}),
              Json::array({"Condition", "MinisterBanish"}));
    EXPECT_EQ(banishDays(), 30);
}

TEST_F(ConfigurationCache, WhatTheReplyLacksOrAddsIsAskedForAgain) {
    // Condition comes without being asked for, at a version that matched, and MinisterBanish is
    // asked for but left out.
    game.server().replyNext("SendOut.GetConfigs", {{"Condition", Json::object()}, {"Unknown", {{"a", 1}}}});
    const Json versions = {{"Condition", 1}, {"MinisterBanish", 2}, {"Unknown", 1}};
    banishDays() = -1;
    EXPECT_EQ(check(versions), Json::array({"MinisterBanish", "Unknown"}));
    EXPECT_EQ(banishDays(), 30) << "from the old text";
    // The unasked Condition has lost its match, MinisterBanish never arrived, and Unknown is not
    // taken as stored although the reply held it.
    EXPECT_EQ(check(versions), Json::array({"Condition", "MinisterBanish", "Unknown"}));
}

TEST_F(ConfigurationCache, ACorruptTextIsEmptyAndAnotherServerHasItsOwn) {
    // The version stays in place, so the damaged text is not downloaded again, and the field falls
    // to 0 instead of keeping its earlier value.
    storageMod::readExtraSidFile().set("ministerBanishSetting", "not cipher text");
    EXPECT_TRUE(check({{"MinisterBanish", 1}}).isNull());
    EXPECT_EQ(banishDays(), 0);

    // The other route reads a file of its own, where version 1 has not been stored yet.
    routeRtUtils::setCurRouteId(2);
    EXPECT_EQ(check({{"MinisterBanish", 1}}), Json::array({"MinisterBanish"}));
}

TEST_F(ConfigurationCache, LegacyOnesAreStoredRawAndCleanedOncePerAppVersion) {
    bool isStarted = false;
    settingCacheMod::start([&] { isStarted = true; });
    EXPECT_TRUE(isStarted) << "at once";
    settingCacheMod::start({});

    game.server().replyNextEnvelope("9930", {{"Stat", 1}, {"rules", 3}});
    bool isStored = false;
    settingCacheMod::updateInterface("9930", [&] { isStored = true; });
    ASSERT_TRUE(game.waitUntil([&] { return isStored; }));
    // A reference into the live file, so the later expectations see what the clean-up removes from
    // it.
    const Json& table = storageMod::readExtraSidFile();
    EXPECT_TRUE(table["unionFight"].isString());
    EXPECT_EQ(table["config"], wire(R"([0, {"30": 0}])"));

    settingCacheMod::deleteAllCfg();
    EXPECT_TRUE(table.has("unionFight")) << "the login has already cleaned up for this version";

    Json& device = storageMod::readExtraFile();
    // Both entries hold the same key, but the clean-up goes by the name of the entry too: it
    // strips AStore_1 and leaves the other one as it is.
    device.merge(wire(R"({"AStore_1": {"miracle": "x", "mine": 1}, "other": {"miracle": "x"}})"));
    // A changed app version is what makes the next clean-up run again.
    rt->updateFields.version = "10.11";
    settingCacheMod::deleteAllCfg();
    EXPECT_FALSE(table.has("unionFight"));
    EXPECT_TRUE(table.has("configNew"));
    EXPECT_EQ(device["AStore_1"], wire(R"({"mine": 1, "config": [0, {}]})"));
    EXPECT_TRUE(device["other"].has("miracle"));
}

TEST(ActivityConfiguration, IsDownloadedOncePerVersionAndSavedWithoutTheSession) {
    Client game = Client::inMainCity();
    // Returns the number of requests since the start, not those of this one check, so an unchanged
    // number means that nothing was downloaded.
    const auto requestsAfterChecking = [&](int version) {
        gConfigure::common().edit("lantern").set("baseInfo", {{"id", 77}, {"activeVersion", version}});
        commonActivityMod::checkConfigure("lantern");
        game.wait(100);
        return game.server().sent("4576").size();
    };
    const Json& saved = storageMod::readExtraSidFile();

    // Status 200 does not count as a download: the flag stays false, and the same version is asked
    // for again below.
    game.server().replyNextEnvelope("4576", {{"Stat", 200}});
    EXPECT_EQ(requestsAfterChecking(1), 1U);
    EXPECT_EQ(saved["commonActivity"]["lantern"]["isConfigDownload"], false);

    // Rows arrive as bare lists and are saved with names as well: the exchange row 5, 30, 2
    // becomes id 5, integral 30, limitTimes 2, and the last element of the treasure row becomes
    // its detail.
    game.server().replyNextEnvelope("4576", wire(R"({"Stat": 1, "Session": "secret", "activity": [0, "说明", "规则"],
        "treas": [[5, "花灯", 0, 20, 3, 9, 0, 0, 0, "亮", 0, 0, "一盏"]], "exchange": [[5, 30, 2]], "Reward": [1]})"));
    EXPECT_EQ(requestsAfterChecking(1), 2U);
    game.expect("配置下载成功");
    const Json& entry = saved["commonActivity"]["lantern"];
    EXPECT_EQ(entry["FeastTreasure"][0]["detail"], "一盏");
    EXPECT_EQ(entry["PropsFeastStr"], wire(R"([{"id": 5, "integral": 30, "limitTimes": 2}])"));
    EXPECT_EQ(entry["rule"], "规则");
    EXPECT_NE(entry["Session"], "secret");

    EXPECT_EQ(requestsAfterChecking(1), 2U);
    EXPECT_EQ(requestsAfterChecking(2), 3U);
}

TEST(ActivityConfiguration, TheCourtShowsTheSaleFromTheDeviceAfterTheFirstDownload) {
    Client game = Client::inMainCity();
    const auto openSale = [&] {
        game.tap("宫廷");
        game.tap("珍宝特卖");
        game.expect("夜明珠  200元宝  积分+20");
    };
    openSale();
    game.expect("配置下载成功");

    game.relaunch();
    game.logIn();
    openSale();
    // The second opening read the saved entry, so the first one's request remains the only one.
    EXPECT_EQ(game.server().sent("4576").size(), 1U);
}

/// A sale of a hostile server's size: the device keeps the first thousand rows of each list, and the box shows its
/// prizes as they scroll into sight, however many there are.
TEST(ActivityConfiguration, AHugeSaleKeepsItsFirstThousandRowsAndShowsThePrizesAsTheyComeIntoSight) {
    Client game = Client::inMainCity();
    Json prizes = Json::array();
    for (int id = 1; id <= 20'000; ++id) prizes.push(Json::array({id, text::cat("宝", id), 0, 200, 20}));
    game.server().replyNextEnvelope("4576", {{"Stat", 1},
                                             {"activity", Json::array({0, "说明"})},
                                             {"treas", prizes},
                                             {"exchange", Json::array()},
                                             {"Reward", Json::array()}});
    // Taken before the box opens, so that the difference below counts what the box adds. One
    // object per kept prize would already break the limit.
    const int before = display::objectCount();
    game.tap("宫廷");
    game.tap("珍宝特卖");
    game.expect("宝1  200元宝  积分+20");
    EXPECT_FALSE(game.sees("宝100  200元宝  积分+20"));
    EXPECT_TRUE(game.sees("珍宝阁殿门未启，此处只列出所售之物。"));
    EXPECT_LT(display::objectCount() - before, 1000);
    const Json& kept = storageMod::readExtraSidFile()["commonActivity"]["treasureSale"];
    EXPECT_EQ(kept["treas"].size(), 1000U);
    EXPECT_EQ(kept["FeastTreasure"].size(), 1000U);
    // Names count from 1 and indexes from 0, so this is the last kept row, and it shows that the
    // cut falls at the end of the list.
    EXPECT_EQ(kept["FeastTreasure"][999]["name"], "宝1000");

    // Each drag moves 300 upwards, which brings later prizes into sight.
    for (int drag = 0; drag < 3; ++drag) game.drag({screenMW(), screenMH() + 100}, {screenMW(), screenMH() - 200});
    game.wait(500);
    EXPECT_FALSE(game.sees("宝1  200元宝  积分+20")) << "the list has scrolled";
    EXPECT_LT(display::objectCount() - before, 1000);
}

}  // namespace
