#include "engine/scene/sceneManager.hpp"

#include <gtest/gtest.h>

#include "engine/core/timer.hpp"
#include "engine/display/input.hpp"
#include "engine/display/shape.hpp"
#include "engine/motion/tween.hpp"
#include "engine/platform/native.hpp"
#include "support/sandbox.hpp"

using namespace sceneManager;

namespace {

using Phases = std::vector<std::string>;

struct Script {
    Fn<void(SceneBase&)> onCreate{};
};

class NotingScene : public SceneBase {
public:
    explicit NotingScene(Phases& phases) : phases(phases) {}

    void create() override {
        note("create");
        if (const auto onCreate = params<Script>().onCreate) onCreate(*this);
    }
    void willShow() override { note("willShow"); }
    void didShow() override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void didHide() override { note("didHide"); }
    void destroy() override { note("destroy"); }
    void note(const std::string& phase) { phases.push_back(path() + "." + phase); }

private:
    Phases& phases;
};

class Scenes : public testing::Test {
protected:
    Scenes() {
        for (const char* path : {"a", "b", "box"}) add(path, [this] { return std::make_unique<NotingScene>(phases); });
        settings().recycleOnSceneChange = true;
        gotoScene("a");
        phases.clear();
    }

    Phases phases;
    Sandbox box;
};

/// A parameter that tells how often it was copied: a scene's parameters may hold a whole reply.
struct Counted {
    std::shared_ptr<int> copies = std::make_shared<int>(0);

    Counted() = default;
    Counted(const Counted& other) : copies(other.copies) { ++*copies; }
    Counted(Counted&&) noexcept = default;
    Counted& operator=(const Counted& other) {
        copies = other.copies;
        ++*copies;
        return *this;
    }
    Counted& operator=(Counted&&) noexcept = default;
};

TEST_F(Scenes, ASceneAndAnOverlayTakeTheirParametersWithoutACopy) {
    Counted scene, overlay;
    const auto sceneCopies = scene.copies, overlayCopies = overlay.copies;
    gotoScene("b", {.params = SceneParams(std::move(scene))});
    showOverlay("box", {.params = SceneParams(std::move(overlay))});
    ASSERT_NE(currentScene()->params().find<Counted>(), nullptr);
    ASSERT_NE(currentOverlay()->params().find<Counted>(), nullptr);
    EXPECT_EQ(*sceneCopies, 0);
    EXPECT_EQ(*overlayCopies, 0);
}

TEST_F(Scenes, AChangeClosesTheOverlayAndDestroysTheOldSceneLast) {
    showOverlay("box");
    EXPECT_EQ(currentOverlay()->parent<NotingScene>(), currentScene());
    phases.clear();

    gotoScene("b");
    EXPECT_EQ(phases, (Phases{"box.willHide", "box.didHide", "box.destroy", "a.willHide", "b.create", "b.willShow",
                              "a.didHide", "b.didShow", "a.destroy"}));
    EXPECT_EQ(previousSceneName(), "a");
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST_F(Scenes, GoingToTheCurrentSceneBeginsItAfresh) {
    gotoScene("a");
    EXPECT_EQ(phases, (Phases{"a.willHide", "a.didHide", "a.destroy", "a.create", "a.willShow", "a.didShow"}));
}

TEST_F(Scenes, AChangeAskedForDuringCreationWaitsUntilThatSceneIsShown) {
    gotoScene("b", {.params = Script{[](SceneBase&) { gotoScene("a"); }}, .effect = SceneEffect::fade});
    EXPECT_EQ(currentSceneName(), "a");
    EXPECT_EQ(phases, (Phases{"a.willHide", "b.create", "b.willShow", "a.didHide", "b.didShow", "a.destroy",
                              "b.willHide", "a.create", "a.willShow", "b.didHide", "a.didShow", "b.destroy"}));
}

TEST_F(Scenes, ASceneMayLeaveFromItsOwnTouchTimerOrTweenAndCarryOn) {
    using Trigger = Fn<void(Group, Fn<void()>)>;
    const Trigger triggers[] = {
        [](Group view, Fn<void()> leave) { display::newRect(view, 100, 100).onTap(leave); },
        [](Group view, Fn<void()> leave) { timer::every(view, 10, leave); },
        [](Group view, Fn<void()> leave) { tween::repeat(view, {{.time = 5, .onComplete = leave}}); },
    };
    for (const Trigger& trigger : triggers) {
        gotoScene("b", {.params = Script{[&](SceneBase& scene) {
                            trigger(scene.view(), [&scene] {
                                gotoScene("a");
                                static_cast<NotingScene&>(scene).note("carriesOn");
                            });
                        }}});
        phases.clear();
        input::tap({10, 10});
        box.wait(100);
        EXPECT_EQ(std::ranges::count(phases, "b.carriesOn"), 1);
        EXPECT_EQ(phases.back(), "b.carriesOn");
    }
}

TEST_F(Scenes, ATransitionTakesNoTapsAndEndsAtRest) {
    int taps = 0;
    const Script button{[&](SceneBase& scene) { display::newRect(scene.view(), 4000, 100).onTap([&] { ++taps; }); }};
    gotoScene("b", {.params = button, .effect = SceneEffect::slideLeft, .time = 400});
    box.wait(200);
    input::tap({10, 10});
    EXPECT_GT(currentScene()->view().x(), 0);
    EXPECT_EQ(phases.back(), "b.willShow");

    box.wait(200);
    input::tap({10, 10});
    EXPECT_EQ(currentScene()->view().x(), 0);
    EXPECT_EQ(phases.back(), "a.destroy");
    EXPECT_EQ(taps, 1);
}

TEST_F(Scenes, AHiddenSceneIsKeptUntilMemoryRunsLow) {
    settings().recycleOnSceneChange = false;
    gotoScene("b");
    gotoScene("a");
    EXPECT_EQ(std::ranges::count(phases, "a.create"), 0);
    EXPECT_TRUE(currentScene()->view().isShown());

    native::sendAppEvent(AppEvent::lowMemory);
    EXPECT_EQ(phases.back(), "b.destroy");
    EXPECT_NE(getScene("b"), nullptr);
    removeHidden();
    EXPECT_EQ(getScene("b"), nullptr);
}

TEST_F(Scenes, NeitherAnUnknownPathNorABrokenSceneLocksTheManager) {
    box.allowErrors();
    EXPECT_THROW(gotoScene("nowhere"), std::invalid_argument);
    EXPECT_TRUE(phases.empty());

    gotoScene("b", {.params = Script{[](SceneBase&) { throw std::runtime_error("broken"); }}});
    gotoScene("a");
    EXPECT_EQ(phases.back(), "b.destroy");
}

}
