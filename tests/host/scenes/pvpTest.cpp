// The fight replay plays a fight to the result that it is given and hands back to the scene that opened it.
#include <gtest/gtest.h>

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/pvp.hpp"
#include "support/client.hpp"

namespace {

constexpr auto hostPath = "tests.fightHost";
constexpr auto winStamp = "胜 利";
constexpr auto loseStamp = "失 败";
constexpr auto skip = "跳  过";

/// Counts the times it hears that the fight has been played, and whether the replay was still up then.
class FightHost : public SceneBase, public PvpUnderlay {
public:
    explicit FightHost(std::vector<std::string>& overlaysAtFinish) : overlaysAtFinish(overlaysAtFinish) {}
    void fightFinish() override { overlaysAtFinish.push_back(sceneManager::overlayName()); }

private:
    std::vector<std::string>& overlaysAtFinish;
};

struct Replay : testing::Test {
    void SetUp() override {
        sceneManager::add(hostPath, [this] { return std::make_unique<FightHost>(overlaysAtFinish); });
        game.open(hostPath);
    }

    void openReplay(int result) {
        convertMod::showOverlay(
            Scene::OVERLAY_PVP,
            PvpParams{.result = result, .sceneId = 2, .bgPath = "assets/unpack/bg/crossbattle_bg1.jpg"});
    }

    Client game = Client::inMainCity();
    std::vector<std::string> overlaysAtFinish;
};

TEST_F(Replay, PlaysTheFightToItsResultAndThenHandsBackOnce) {
    for (const auto& [result, stamp, other] :
         {std::tuple{1, winStamp, loseStamp}, {0, loseStamp, winStamp}, {2, loseStamp, winStamp}}) {
        SCOPED_TRACE(result);
        overlaysAtFinish.clear();
        openReplay(result);
        game.expect("我方");
        EXPECT_TRUE(game.sees("敌方"));
        EXPECT_TRUE(game.sees("crossbattle_bg1"));
        game.wait(2000);
        EXPECT_FALSE(game.sees(stamp));
        EXPECT_TRUE(overlaysAtFinish.empty());

        game.expect(stamp);
        EXPECT_FALSE(game.sees(other));
        ASSERT_TRUE(game.waitUntil([&] { return !overlaysAtFinish.empty(); }));
        game.wait(3000);
        // The replay has gone by the time the scene hears of the end, and says it only once.
        EXPECT_EQ(overlaysAtFinish, std::vector<std::string>{""});
        EXPECT_FALSE(game.sees("我方"));
    }
}

TEST_F(Replay, ASkipShowsTheResultAtOnce) {
    openReplay(1);
    game.tap(skip);
    game.expect(winStamp, 400);
    EXPECT_FALSE(game.sees(skip));
    ASSERT_TRUE(game.waitUntil([&] { return !overlaysAtFinish.empty(); }, 2000));
    game.wait(5000);
    EXPECT_EQ(overlaysAtFinish.size(), 1U);
}

TEST(ReplayOverAnyScene, GoesAwayWhenTheSceneBeneathDoesNotAsk) {
    Client game = Client::inMainCity();
    convertMod::showOverlay(Scene::OVERLAY_PVP, PvpParams{.result = 1});
    game.expect("我方");
    EXPECT_TRUE(game.sees("pvp_bg"));
    game.expectGone("我方", 10000);
    EXPECT_EQ(sceneManager::overlayName(), "");
}

}

TEST_F(Replay, EachLossIsWrittenBesideTheFigureStruckAndCoversNeitherFigure) {
    openReplay(1);
    game.expect("我方");
    const Rect ownFigure = game.locate("role_half/"), enemyFigure = game.locate("pvp_enemy");
    // The first blow is the player's, the second the enemy's.
    for (const Millis at : {800, 700}) {
        game.wait(at);
        const std::vector<Rect> losses = game.placesOf("%");
        ASSERT_EQ(losses.size(), 1u) << at;
        EXPECT_FALSE(losses[0].overlaps(ownFigure)) << at;
        EXPECT_FALSE(losses[0].overlaps(enemyFigure)) << at;
    }
}
