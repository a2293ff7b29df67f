#include <gmock/gmock.h>

#include <set>

#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/sceneTables.hpp"
#include "support/client.hpp"
#include "support/roads.hpp"
#include "support/waysOut.hpp"

namespace {

/// Long enough for a screen's replies to come in and its opening to finish.
constexpr Millis settling = 1500;
/// Longer than a first visit's guide takes, while it holds the screen's controls.
constexpr Millis guidedOpening = 30'000;
constexpr auto mainCityPath = "scenes.mainCity.main.scene";
/// The deepest screen lies five screens from the main city, and one may open with a box above it or ask whether to
/// leave.
constexpr int mostTaps = 8;

bool isHome() { return sceneManager::currentSceneName() == mainCityPath && sceneManager::overlayName().empty(); }

/// The scene in front, and the overlay above it.
std::string inFront() {
    const std::string overlay = sceneManager::overlayName();
    const std::string scene = sceneManager::currentSceneName();
    return overlay.empty() ? scene : text::cat(scene, " + ", overlay);
}

/// Taps the ways out from the screen in front until the main city: the screens passed on the way, or why it failed.
std::string walkHome(Client& game) {
    std::vector<std::string> passed = {inFront()};
    std::set<std::string> seen = {passed.back()};
    const auto road = [&passed] { return text::join(passed, " -> "); };
    for (int taps = 0; taps < mostTaps; ++taps) {
        std::optional<Point> out;
        for (Millis waited = 0; !isHome() && !out && waited <= guidedOpening; waited += settling) {
            waysOut::tapAwayBoxes(game, settling);
            out = waysOut::wayOut();
            if (!out) game.wait(settling);
        }
        if (isHome()) return {};
        if (!out) return text::cat("no way out: ", road(), "\n", text::join(game.texts(), " | "));
        game.tap(*out);
        game.wait(settling);
        if (inFront() == passed.back()) continue;
        passed.push_back(inFront());
        if (!seen.insert(passed.back()).second) return text::cat("a screen again: ", road());
    }
    return isHome() ? std::string() : text::cat("still not home: ", road(), "\n", text::join(game.texts(), " | "));
}

}

// Whatever screen of the table the player stands on, its ways out lead him to the main city in a few taps and never
// through a screen twice: a screen that an activity leaves to must not open that activity again.
TEST(WaysHome, EveryScreenOfTheTableLeadsToTheMainCity) {
    Client game = Client::inMainCity();
    for (const convertMod::SceneRow& row : convertMod::tScenesNew()) {
        if (row.id == Scene::SCENE_MAIN_CITY) continue;
        SCOPED_TRACE(text::cat(static_cast<int>(row.id), " ", row.desc));
        convertMod::gotoScene(row.id, {}, convertMod::alwaysPasses);
        game.wait(settling);
        EXPECT_EQ(walkHome(game), "");
        if (!isHome()) {
            convertMod::gotoScene(Scene::SCENE_MAIN_CITY);
            game.wait(settling);
        }
    }
}

// The same from every screen of the client's own, reached as the player reaches it: a sub-screen leads back through its
// hub. A fight that closes by itself, and the login, which leads in rather than out, have no way out to follow.
TEST(WaysHome, EveryScreenOfTheClientsOwnLeadsToTheMainCity) {
    const std::vector<Road> roads = roadsToEveryScreen();
    for (const Road& road : roads) {
        if (road.endsItself || road.path == convertMod::loginScenePath) continue;
        SCOPED_TRACE(road.path);
        Client game = Client::inMainCity();
        walkUpTo(game, road, roads);
        road.open(game);
        game.wait(settling);
        if (!isInFront(road)) {
            ADD_FAILURE() << "its road did not lead there";
            continue;
        }
        EXPECT_EQ(walkHome(game), "");
    }
}
