#include <gmock/gmock.h>

#include "host/controllers/functionUnlockController.hpp"
#include "host/controllers/hostActivities.hpp"
#include "host/controllers/kingBadgeController.hpp"
#include "host/controllers/playTimeController.hpp"
#include "host/controllers/pushGiftController.hpp"
#include "host/sdk/adverts.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "lib/timelib/timelib.hpp"
#include "support/client.hpp"
#include "support/sandbox.hpp"

TEST(Adverts, RewardOnlyThosePlayedToTheEnd) {
    Client game = Client::inMainCity();
    std::vector<bool> rewards;
    const sdkFunc::AdOptions advert{.onShowComplete = [&](auto result) { rewards.push_back(result.hasReward); }};

    sdkFunc::createLoadDestroyAd(advert);
    game.tap("跳  过");
    sdkFunc::createLoadDestroyAd(advert);
    game.wait(10'000);
    EXPECT_THAT(rewards, testing::ElementsAre(false, true));
}

TEST(PlayTime, AUsedUpStayEndsAtTheLoginScene) {
    Client game = Client::inMainCity();
    playTimeController::init({{"remainTime", 30}});
    game.suspendFor(60'000);
    playTimeController::actionAntiAddiction();
    EXPECT_FALSE(game.sees("游戏时间已用完"));

    game.expect("游戏时间已用完", 61'000);
    game.tap("确");
    EXPECT_TRUE(game.waitUntil([&] { return game.isAtLogin(); }));
}

TEST(FunctionUnlock, TriesAtALockedFeatureShareOneRequestForFreshData) {
    Client game = Client::inMainCity();
    const Json lock = {{"sceneId", Scene::SCENE_BANQUET}, {"condition", "国力达到10万"}};
    functionUnlockController::init(Json::array({lock}));
    EXPECT_EQ(functionUnlockController::funcIsOpen(Scene::SCENE_BANQUET).condition, "国力达到10万");

    for (int tries = 0; tries < 3; ++tries) functionUnlockController::requestSynchronization({{Scene::SCENE_BANQUET}});
    game.wait(1100);
    EXPECT_EQ(game.server().sent("FuncUnlock.Sync").size(), 1u);
    EXPECT_TRUE(functionUnlockController::funcIsOpen(Scene::SCENE_BANQUET).isOpen);
}

TEST(Gifts, ShowOneAfterTheOther) {
    Client game = Client::inMainCity();
    pushGiftController::trigerPushGift(*Json::parse(R"([{"reuseId":2},{"reuseId":3}])"));
    EXPECT_FALSE(game.sees("¥68"));
    game.wait(1000);
    game.tap("¥30");
    game.expect("¥68");

    kingBadgeController::createGetBadgeGiftBox(*Json::parse(R"([{"year":2025,"seasonIndex":2}])"));
    game.expect("2025年第2赛季徽章礼包");
}

// The hunting and dragon-vein posters run from Monday midnight through the Sunday: the last second of a week is still
// that week, its last moment, and the next second begins the next week.
TEST(HostActivities, AWeekEndsOnItsSundaysLastSecond) {
    Sandbox box;
    const UnixStamp monday(1'766'937'600);  // 29 December 2025, 00:00 in UTC+8
    const UnixStamp nextMonday = monday + daysPerWeek * secondsPerDay;
    const auto windowAt = [](UnixStamp now, const Fn<HostActivityWindow()>& window) {
        rt->netTotalSeconds = timelib::serverToServer2010(timelib::UTCToServer(now)).seconds;
        const HostActivityWindow seen = window();
        return std::array{timelib::serverToUTC(seen.beginTime), timelib::serverToUTC(seen.endTime),
                          timelib::serverToUTC(seen.showTime), timelib::serverToUTC(seen.hideTime)};
    };
    for (const auto& window : {Fn<HostActivityWindow()>(huntingModel::getInitData),
                               Fn<HostActivityWindow()>(dragonVeinModel::getInitData)}) {
        EXPECT_EQ(windowAt(nextMonday - 1, window), (std::array{monday, nextMonday - 1, monday, nextMonday}))
            << "Sunday 23:59:59";
        EXPECT_EQ(windowAt(nextMonday, window), (std::array{nextMonday, nextMonday + daysPerWeek * secondsPerDay - 1,
                                                            nextMonday, nextMonday + daysPerWeek * secondsPerDay}))
            << "Monday 00:00:00";
    }
}
