#include "host/scenes/placeholderScene.hpp"

#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "host/scenes/doors.hpp"
#include "host/scenes/guideHooks.hpp"
#include "host/scenes/placeholderNotes.hpp"
#include "modules/navigation/convertMod.hpp"
#include "support/client.hpp"

namespace {

constexpr auto hallShut = "此处殿门未启，请圣上移驾别处。";

std::vector<mainCity::Door> doorsOf(std::string_view tab) {
    for (mainCity::Quarter& quarter : mainCity::quarters()) {
        if (quarter.name == tab) return std::move(quarter.doors);
    }
    ADD_FAILURE() << "no tab " << tab;
    return {};
}

bool isOnPlaceholder() { return dynamic_cast<PlaceholderScene*>(sceneManager::currentScene()) != nullptr; }

}

// Each door leads to a stand-in that says what lies behind it and whether it opens later, and its button leads home.
TEST(Placeholder, EveryDoorOfTheCourtSaysWhatItStandsFor) {
    Client game = Client::inMainCity();
    for (const mainCity::Door& door : doorsOf("宫廷")) {
        SCOPED_TRACE(door.name);
        door.open();
        game.wait(1500);
        // The court also has doors that open a box or refuse with a reason.
        if (!isOnPlaceholder()) {
            game.open(Scene::SCENE_MAIN_CITY);
            continue;
        }
        const std::string path = sceneManager::currentSceneName();
        const auto note = placeholderNotes::find(path);
        ASSERT_TRUE(note) << path;
        game.expect(note->about.substr(0, note->about.find('\n')));
        // A stand-in whose controls the guides point at answers them, and so is not called shut.
        if (guideHooks::hasGuidedControls(convertMod::getCurrentSceneId().value())) {
            EXPECT_FALSE(game.sees(hallShut));
        } else {
            game.expect(hallShut);
        }
        game.tap("返  回");
        EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
    }
}

TEST(Placeholder, AScreenWithoutANoteSaysOnlyThatItIsShut) {
    Client game = Client::inMainCity();
    game.open(std::string("scenes.harem.taiHe.scene"));
    ASSERT_TRUE(isOnPlaceholder());
    game.expect(hallShut);
}

TEST(Placeholder, ItsTitleIsTheScreensNameWithoutTheVersionThatBroughtIt) {
    Client game = Client::inMainCity();
    for (const auto& [path, title] : {std::pair{"scenes.harem.enter.scene", "新后宫入口"},
                                      {"scenes.observatory.12Star.scene", "十二星座"},
                                      {"scenes.mentalHallFight.scene", "养心殿战斗"}}) {
        game.open(std::string(path));
        game.expect(title);
        EXPECT_FALSE(game.sees("5.8") || game.sees("9.1") || game.sees("8.6")) << path;
    }
}

// A stand-in opened by a door goes back through it, with what that screen was opened with; one that screens leave to
// when they close goes home, or it would only open again what the player has just left.
TEST(Placeholder, ItsButtonLeadsBackThroughTheDoorThatLedThere) {
    const struct {
        Scene from, to, back;
    } cases[] = {
        {Scene::SCENE_COMMON_ACTIVITY, Scene::SCENE_SHOP, Scene::SCENE_COMMON_ACTIVITY},
        {Scene::SCENE_ARTIFACTS, Scene::SCENE_TREASURE_BOOK, Scene::SCENE_ARTIFACTS},
        {Scene::SCENE_NEW_CHAMPION_CHINA, Scene::SCENE_WAR, Scene::SCENE_MAIN_CITY},
        {Scene::SCENE_MAIN_CITY, Scene::SCENE_TERRITORY, Scene::SCENE_MAIN_CITY},
    };
    Client game = Client::inMainCity();
    for (const auto& [from, to, back] : cases) {
        SCOPED_TRACE(static_cast<int>(to));
        game.open(from);
        game.wait(1500);
        game.open(to);
        game.wait(1500);
        ASSERT_TRUE(isOnPlaceholder());
        game.tap("返  回");
        game.wait(1500);
        EXPECT_TRUE(game.isIn(back));
        game.open(Scene::SCENE_MAIN_CITY);
    }
}
