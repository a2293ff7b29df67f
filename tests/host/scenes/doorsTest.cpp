#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "engine/display/node.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/scenes/doors.hpp"
#include "host/scenes/placeholderScene.hpp"
#include "lib/func/sceneGroup.hpp"
#include "scenes/registry.hpp"
#include "store/progress.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"
#include "support/monkey.hpp"

namespace {

constexpr auto mainCityPath = "scenes.mainCity.main.scene";

bool isPlaceholder(SceneBase* scene) { return dynamic_cast<PlaceholderScene*>(scene) != nullptr; }

/// What stands above the scenes, and in the scene in front: the city's own shops open in it.
std::size_t boxes() { return popUps().size() + func::getCurrentSceneGroup().children().size(); }

/// The scene, the overlay and the boxes once a door has opened.
std::string whereItLands(std::size_t boxesBefore) {
    return text::cat(sceneManager::currentSceneName(), " | ", sceneManager::overlayName(), " | ",
                     static_cast<long>(boxes()) - static_cast<long>(boxesBefore), " boxes more");
}

}

// A tab whose doors do not all fit shows a sign below its shelf until its last row is in sight; the sign leads there.
TEST(CityDoors, ATabWithMoreDoorsThanItShowsSaysSoUntilItsEnd) {
    Client game = Client::inMainCity();
    constexpr auto sign = "arrow";
    game.tap("宫廷");
    EXPECT_FALSE(game.sees(sign)) << "its twelve doors fit";

    game.tap("盛典");
    EXPECT_TRUE(game.sees(sign));
    EXPECT_FALSE(game.sees("跨服远征"));
    for (int page = 0; page < 3 && game.sees(sign); ++page) {
        game.tap(sign);
        game.wait(500);
    }
    EXPECT_TRUE(game.sees("跨服远征"));
    EXPECT_FALSE(game.sees(sign));

    game.drag({375, 700}, {375, 1100});
    game.wait(1000);
    EXPECT_TRUE(game.sees(sign)) << "back at the top";
}

TEST(CityDoors, AnIdleCityDrawsNoFrameOnceItsCloudsRest) {
    Client game = Client::inMainCity();
    game.wait(20'000);
    display::tree::takeFrameRequest();
    game.wait(5000);
    EXPECT_FALSE(display::tree::takeFrameRequest());
}

// Each door of the festivities leads into its activity: a screen of the client's own, or a box of it above the city,
// and never a stand-in that only says what would stand there.
TEST(CityDoors, EveryFestivityDoorOpensTheActivityItself) {
    Client game = Client::inMainCity();
    const std::vector<mainCity::Quarter> quarters = mainCity::quarters();
    const auto festivities = std::ranges::find(quarters, std::string("盛典"), &mainCity::Quarter::name);
    ASSERT_NE(festivities, quarters.end());
    for (const mainCity::Door& door : festivities->doors) {
        SCOPED_TRACE(door.name);
        game.open(Scene::SCENE_MAIN_CITY);
        game.wait(500);
        const std::size_t boxesBefore = boxes();
        door.open();
        game.wait(1500);
        const std::string landed = whereItLands(boxesBefore);
        EXPECT_FALSE(isPlaceholder(sceneManager::currentScene()) || isPlaceholder(sceneManager::currentOverlay()))
            << landed;
        const std::string scene = sceneManager::currentSceneName(), overlay = sceneManager::overlayName();
        const bool isOnItsScreen = scene != mainCityPath && hasOwnScreen(scene);
        const bool isOverIt = !overlay.empty() && hasOwnScreen(overlay);
        EXPECT_TRUE(isOnItsScreen || isOverIt || boxes() > boxesBefore) << landed;
    }
}

// Every door of the other tabs answers: it opens a screen or a box, or says why it opens none.
TEST(CityDoors, EveryOtherDoorAnswersItsTap) {
    for (const mainCity::Quarter& quarter : mainCity::quarters()) {
        if (quarter.name == "盛典") continue;
        for (const mainCity::Door& door : quarter.doors) {
            SCOPED_TRACE(door.name);
            Client game = Client::inMainCity();
            const std::size_t boxesBefore = boxes();
            const std::vector<std::string> before = game.texts();
            door.open();
            game.wait(1500);
            const bool hasMoved =
                sceneManager::currentSceneName() != mainCityPath || !sceneManager::overlayName().empty();
            EXPECT_TRUE(hasMoved || boxes() > boxesBefore || game.texts() != before) << whereItLands(boxesBefore);
        }
    }
}

// A door and the screen or box that it opens go by one name.
TEST(CityDoors, ADoorLeadsToWhatItNames) {
    for (const char* door : {"钻石充值", "样式陈列"}) {
        Client game = Client::inMainCity();
        openDoor(game, "盛典", door);
        game.wait(1500);
        EXPECT_GE(game.count(door), 1) << door;
        EXPECT_FALSE(game.sees("钻石商铺") || game.sees("多宝阁")) << door;
    }
}

// A door that waits for the server draws its answer only over the screen that asked: a reply that comes after the
// return to login, or after the next login, opens nothing.
TEST(CityDoors, AnAnswerThatComesAfterTheReturnToLoginOpensNothing) {
    struct Case {
        std::string_view tab, door, command, shown;
    };
    const std::vector<Case> cases = {
        {"宫廷", "仙宫", "Old.GetImmortal", "仙宫殿门未启"},
        {"盛典", "活动预览", "ActivityPreview.Preview", "活动周历"},
        {"盛典", "合服投票", "Havoc.GetCandidates", "投  票"},
        {"内务", "友邦名帖", "Basic.GetUser", "拜 访"},
        {"内务", "友邦国情", "4553", "信  息"},
        {"内务", "道具合成", "Treasure.getCombine", "合成详情"},
        {"账号", "安全验证", "Basic.SmurfVerify", "检测到您的账号存在异常"},
        {"盛典", "重返九州", "Havoc.Comeback", "回归要求"},
    };
    for (const auto& [tab, door, command, shown] : cases) {
        for (const bool isLoggedInAgain : {false, true}) {
            SCOPED_TRACE(text::cat(door, isLoggedInAgain ? " / logged in again" : " / at the login screen"));
            Client game = Client::inMainCity();
            const auto reply = game.server().hold(std::string(command));
            openDoor(game, tab, door);
            game.backToLogin();
            if (isLoggedInAgain) game.logIn();
            game.wait(300);
            reply.release();
            game.wait(300);
            EXPECT_FALSE(game.sees(shown));
        }
    }
}

// The calendar's door is the calendar's own button, its caption under the medal's ring; it reads as the other doors'
// captions do, at their size and on their line.
TEST(CityDoors, TheCalendarsOwnButtonCarriesItsCaptionAsTheOtherDoorsDo) {
    Client game = Client::inMainCity();
    game.tap("盛典");
    for (int row = 0; row < 10 && !game.sees("每日黄历"); ++row) {
        game.drag({375, 1000}, {375, 840});
        game.wait(600);
    }
    const Rect caption = game.locate("活动预览"), picture = game.locate("btn_activity_preview");
    const Rect neighbour = game.locate("丝路编绘");
    EXPECT_GE(caption.top(), picture.bottom()) << "the caption lies over the medal's ring";
    EXPECT_NEAR(caption.height, neighbour.height, 1) << "a caption of another size";
    EXPECT_NEAR(caption.center().y, neighbour.center().y, 2) << "off the row's caption line";
}

// A session that passes midnight into a new round reads the login's windows again then, once, in the background: the
// board game's door and the welfare hall's open on the round that has begun, with its dates, and a door tapped before
// the answer opens once it has come. A refused read leaves what was held and holds nobody: no box, every door opens
// at once, and it is tried once more that day, no more.
TEST(CityDoors, ASessionThatPassesMidnightOpensTheRoundThatHasBegun) {
    constexpr auto endedRound = "活动开启时间：2025.12.30-2026.01.05(0:00-24:00)";
    constexpr auto newRound = "活动开启时间：2026.01.07-2026.01.13(0:00-24:00)";
    constexpr auto endedPoster = "2025.12.30 - 2026.01.05", newPoster = "2026.01.07 - 2026.01.13";
    constexpr auto openBoard = "chess_bg1", closedBoard = "chess_bg2";
    constexpr Millis hour = 3600 * 1000;
    const auto toTheCity = [](Client& game) {
        game.open(Scene::SCENE_MAIN_CITY);
        game.wait(500);
    };
    Client game = Client::atLogin();
    // Tuesday 6 January, ten seconds before midnight: the board game's day of claims.
    game.clock().advance(5 * 24 * hour + 12 * hour - 10'000);
    game.logIn();
    openDoor(game, "盛典", "风云棋局");
    game.expect(endedRound);
    EXPECT_TRUE(game.sees(closedBoard));
    toTheCity(game);
    game.server().forgetSent();

    // What the session has made of the login's other blocks since, as a campaign won, stays as it is.
    gConfigure::mainGameLevel().checkPointId = 7;
    const HeldReply windows = game.server().hold("Old.Enter");
    game.wait(12'000);
    EXPECT_TRUE(windows.isWaiting()) << "the day has changed";
    openDoor(game, "盛典", "风云棋局");
    game.wait(500);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY)) << "the door waits for the windows of the day";
    windows.release();
    game.expect(newRound);
    EXPECT_FALSE(game.sees(endedRound));
    EXPECT_TRUE(game.sees(openBoard)) << "the board of a round that runs";
    EXPECT_FALSE(game.sees(closedBoard));
    toTheCity(game);
    openDoor(game, "盛典", "福利大厅");
    game.expect(newPoster);
    EXPECT_FALSE(game.sees(endedPoster));
    EXPECT_EQ(game.server().sent("Old.Enter").size(), 1u);
    EXPECT_EQ(gConfigure::mainGameLevel().checkPointId, 7) << "only the windows are read again";

    // Thursday 8 January.
    toTheCity(game);
    game.server().forgetSent();
    game.server().refuseNext("Old.Enter", "忙");
    game.server().refuseNext("Old.Enter", "忙");
    game.clock().advance(24 * hour);
    game.wait(1500);
    EXPECT_EQ(game.server().sent("Old.Enter").size(), 1u);
    EXPECT_FALSE(game.sees("忙"));
    openDoor(game, "盛典", "风云棋局");
    game.expect(newRound);
    EXPECT_TRUE(game.sees(openBoard));
    toTheCity(game);
    game.clock().advance(61'000);
    game.wait(1500);
    EXPECT_EQ(game.server().sent("Old.Enter").size(), 2u) << "once more, a minute later";
    game.clock().advance(hour);
    game.wait(1500);
    openDoor(game, "盛典", "福利大厅");
    game.expect(newPoster);
    EXPECT_FALSE(game.sees("忙"));
    EXPECT_EQ(game.server().sent("Old.Enter").size(), 2u) << "no more that day";
}
