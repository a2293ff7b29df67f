#include "framework/storyboard.hpp"

#include <gtest/gtest.h>

#include "support/sandbox.hpp"

namespace {

struct Visit {
    int number = 0;
};

TEST(Storyboard, SendsThePhasesUnderTheirOldNamesAndReloadsAView) {
    std::string heard;
    Sandbox box;
    sceneManager::add("old", [&] {
        auto scene = storyboard::newScene();
        for (const std::string name :
             {"createScene", "willEnterScene", "enterScene", "exitScene", "didExitScene", "destroyScene"}) {
            scene->addEventListener(name, [&, name](const SceneParams& params) {
                heard += name + std::to_string(params.get<Visit>().number) + " ";
            });
        }
        return scene;
    });
    sceneManager::add<SceneBase>("other");

    storyboard::gotoScene("old", {.params = Visit{1}});
    storyboard::gotoScene("other");
    storyboard::gotoScene("old", {.params = Visit{2}});
    EXPECT_EQ(heard, "createScene1 willEnterScene1 enterScene1 exitScene1 didExitScene1 willEnterScene2 enterScene2 ");

    heard.clear();
    storyboard::reloadScene("old", {.params = Visit{3}});
    EXPECT_EQ(heard, "destroyScene2 createScene3 willEnterScene3 enterScene3 ");
}

}
