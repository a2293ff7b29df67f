/*
 * Checks the tree of display objects: bounds, stacking, what handles do after removal, how views
 * end, and what is found in sight. Removal and freeing are separate steps: an object leaves the
 * stage at once, but it and its view are freed only when sandbox.frame() runs, so many checks come
 * in pairs around that call. Counter and DoorScreen are views that make a late or stray callback
 * visible. Other tests compare sizes, pictures and screen shapes with numbers worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/timer.hpp"
#include "engine/display/capture.hpp"
#include "engine/display/carry.hpp"
#include "engine/display/display.hpp"
#include "engine/display/input.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/view.hpp"
#include "engine/motion/skeleton.hpp"
#include "engine/motion/tween.hpp"
#include "engine/platform/folders.hpp"
#include "support/sandbox.hpp"

namespace {

using namespace display;

// The destructor writes through a reference, so the flag must outlive the view. The tests declare
// it before the sandbox for that reason.
class Counter : public View {
public:
    Counter(Group parent, bool& freed) : View(parent), isFreed(freed) {}
    ~Counter() override { isFreed = true; }

    // The callback captures a bare this, so it relies on guard() to keep it from count once the
    // view has ended. Asking for a new one after that end throws std::logic_error.
    Fn<void()> increment() {
        return guard([this] { ++count; });
    }

    int count = 0;

private:
    bool& isFreed;
};

TEST(DisplayTree, BoundsFollowTheChildrenAndTheAnchor) {
    Sandbox sandbox;
    const Group outer = newGroup().at(100, 100).setScale(2);
    const Group inner = newGroup(outer);
    // An empty group has no extent, so its far position must not stretch the bounds.
    newGroup(inner).at(900, 900);
    newRect(inner, 20, 10);
    const Shape moved = newRect(inner, 20, 10).anchor(0, 0).at(10, 5);
    // The first rectangle spans -10 to 10 by -5 to 5, the second 10 to 30 by 5 to 15, together 40
    // by 20. Doubled and placed at 100, 100, that starts at 80, 90 and measures 80 by 40.
    EXPECT_EQ(outer.size(), (Size{40, 20}));
    EXPECT_EQ(outer.contentBounds(), (Rect{80, 90, 80, 40}));

    // A hidden child still counts: the second rectangle now ends at 50, so the width is 60.
    moved.setX(30).setVisible(false);
    EXPECT_EQ(outer.width(), 60);
    // The anchor now places the children's lower left corner at 100, 100. Their doubled size of
    // 120 by 40 therefore starts at 100, 60.
    outer.setAnchorChildren().anchor(0, 1);
    EXPECT_EQ(outer.contentBounds(), (Rect{100, 60, 120, 40}));
    moved.remove();
    EXPECT_EQ(outer.contentBounds(), (Rect{100, 80, 40, 20}));

    outer.setRotation(90);
    // A quarter turn makes the doubled width of 40 the height. The comparison leaves room for
    // rounding in the rotation.
    EXPECT_NEAR(outer.contentHeight(), 40, 1e-9);
    EXPECT_NEAR(inner.contentToLocal(inner.localToContent({3, 4})).distanceTo({3, 4}), 0, 1e-9);
}

TEST(DisplayTree, ObjectsAreRestackedAndReparentedButNeverIntoThemselves) {
    Sandbox sandbox;
    const Group group = newGroup();
    const Group first = newGroup(group);
    const Shape second = newRect(group, 1, 1).setName("mark");
    first.toFront();
    EXPECT_EQ(group.children(), (std::vector<Object>{second, first}));
    // The first insert moves the rectangle out of its group. The second would put a group into its
    // own descendant and is ignored, so the group stays on the stage.
    first.insert(second).insert(group);
    EXPECT_EQ(group.parent(), stage());
    // child() looks only at direct children, while find() also searches deeper, where the mark now
    // lies.
    EXPECT_FALSE(group.child("mark"));
    EXPECT_EQ(group.find("mark").as<Shape>(), second);
    EXPECT_FALSE(second.as<Group>());
}

TEST(DisplayTree, HandlesStaySafeAfterRemoval) {
    Sandbox sandbox;
    const Group group = newGroup();
    const Text text = newText(group, "gone", 20);
    int removals = 0;
    // The callback still reads the text and removes the parent in the middle of the child's
    // removal. It must run once all the same.
    text.onRemove([&] {
        removals += text.text() == "gone";
        group.remove();
    });
    text.remove();
    sandbox.frame();
    newText({}, "takes the freed place", 20);

    EXPECT_EQ(removals, 1);
    EXPECT_FALSE(group);
    // The old handle must not reach the new text, even if that took over its storage: the setters
    // do nothing and the text reads as empty.
    EXPECT_EQ(text.setText("again").at(5, 5).toFront().text(), "");
    EXPECT_EQ(objectCount(), 1);
}

TEST(DisplayTree, WhatIsMadeInOrPutIntoARemovedGroupNeverReachesTheStage) {
    bool isFreed = false;
    Sandbox sandbox;
    const Group gone = newGroup();
    gone.remove();
    const Group made = newGroup(gone);
    const Text late = newText(made, "late", 20).onTap([] {});
    const Group loose = newGroup();
    gone.insert(loose);
    const Ref<Counter> counter = makeView<Counter>(gone, isFreed);
    int removals = 0;
    made.onRemove([&] { ++removals; });

    EXPECT_TRUE(made && late && loose && counter) << "the callback that made them may still use them";
    // The first call makes the guarded callback and the second runs it, as the view is still alive
    // until the frame.
    counter->increment()();
    EXPECT_EQ(objectCount(), 0);
    EXPECT_FALSE(late.isShown());
    EXPECT_TRUE(sights().empty() && touchTargets().empty() && listenersAt(late.contentBounds().center()).empty());

    sandbox.frame();
    EXPECT_FALSE(made || late || loose || counter);
    EXPECT_TRUE(isFreed);
    EXPECT_EQ(removals, 1);
    // An empty handle means the stage, unlike the handle of a removed group, whose new children
    // stay off it.
    EXPECT_EQ(newGroup(Group()).parent(), stage()) << "an object without a parent still stands on the stage";
}

TEST(DisplayTree, AViewEndsWithItsRootAndIsFreedAfterTheFrame) {
    bool isFreed = false;
    Sandbox sandbox;
    const Group parent = newGroup();
    const Ref<Counter> counter = makeView<Counter>(parent, isFreed);
    const Fn<void()> increment = counter->increment();
    increment();
    EXPECT_EQ(viewOf<Counter>(parent.child(0))->count, 1);

    parent.remove();
    // The view has ended but still exists, so the call through counter below is valid and can
    // throw.
    EXPECT_FALSE(isFreed);
    EXPECT_THROW(counter->increment(), std::logic_error);
    sandbox.frame();
    EXPECT_TRUE(isFreed);
    // This callback was made while the view lived and is called after it was freed, so it must do
    // nothing.
    increment();
}

/// A screen whose door zooms on over the next one: every callback in the door reaches back into the screen, unguarded.
class DoorScreen : public View {
public:
    DoorScreen(Group parent, std::string& heard) : View(parent), door(newGroup(root)) {
        const Shape leaf = newRect(door, 200, 200).at(100, 100).setName("leaf");
        // Each callback gets its own copy of note with a bare this inside, so a single one that
        // outlived the screen would touch freed memory.
        const auto note = [this, &heard](std::string what) {
            heard += what + " ";
            ++calls;  // on a freed screen, the sanitizers see this
        };
        leaf.onTouch([note](const Touch& touch) {
            note(std::array{"began", "moved", "ended", "cancelled"}[int(touch.phase)]);
            return true;
        });
        leaf.onTap([note] { note("tap"); });
        door.addTouchWatcher([note](const Touch&) {
            note("watched");
            return false;
        });
        leaf.onRemove([note] { note("removed"); });
        timer::after(leaf, 100, [note] { note("timer"); });
        tween::to(leaf, {.time = 200, .alpha = 0.5, .onComplete = [note] { note("tween"); }});
        newSkeleton(door)
            .setName("glow")
            .show({.animationName = "open"})
            .onComplete([note](const SkeletonClip&) { note("clip"); })
            .play();
    }

    const Group door;
    int calls = 0;
};

TEST(DisplayTree, ACarriedDisplayOnlyShowsOnceItsViewHasGone) {
    Sandbox sandbox;
    std::string heard;
    std::string beneath;
    const Group next = newGroup();
    newRect(next, 800, 800).at(400, 400).onTap([&] { beneath += "next "; });
    const Group screen = newGroup();
    const Ref<DoorScreen> doorScreen = makeView<DoorScreen>(screen, heard);
    const Group door = doorScreen->door;

    // A finger is on the door as the next screen comes.
    input::touchBegan({100, 100});
    // The watcher is asked first, and its false lets the touch go on to the leaf.
    ASSERT_EQ(heard, "watched began ");
    heard.clear();
    // The carried display has a new handle. The old one, door, ends here, which is why the leaf
    // reports its removal.
    const Group carried = carry(door, next);
    EXPECT_EQ(heard, "removed ") << "the screen hears that its door has gone, while it is still there";
    screen.remove();
    sandbox.frame();
    ASSERT_FALSE(doorScreen) << "the screen has been freed";

    input::touchEnded({100, 100});
    input::tap({100, 100});
    // The wait outlasts the door's timer of 100 and its tween of 200, so either would have been
    // heard if it still ran.
    sandbox.wait(2000);
    EXPECT_EQ(heard, "removed ") << "nothing in the door reaches the screen that has gone";
    EXPECT_EQ(beneath, "") << "a touch on the door is the door's, not the next screen's beneath it";
    // The leaf covers 0 to 200 and the next screen 0 to 800, so this tap misses the door and must
    // get through.
    input::tap({700, 700});
    EXPECT_EQ(beneath, "next ");

    EXPECT_FALSE(door) << "what named the door before it was carried has ended";
    ASSERT_TRUE(carried.isShown());
    EXPECT_EQ(carried.parent(), next);
    // No frame has passed between the start of the tween and the carrying, so the alpha is still
    // the initial 1.
    EXPECT_EQ(carried.find("leaf").alpha(), 1) << "its own motion stopped where it was";
    carried.find("glow").as<Skeleton>().show({.animationName = "open"}).play();
    tween::to(carried, {.time = 300, .alpha = 0, .onComplete = [carried] { carried.remove(); }});
    sandbox.wait(1500);
    EXPECT_FALSE(carried) << "its new motion runs, and ends it";
    EXPECT_EQ(heard, "removed ");
}

TEST(Pictures, OnlyMissingPackagedFilesGetAStandInAndMeasuringPaintsNothing) {
    Sandbox sandbox;
    int paintings = 0;
    setStandInProvider([&](const MissingPicture&) {
        return StandIn{{80, 40}, "领取", [&](Bitmap&, Size) { ++paintings; }};
    });
    const files::Path documents = folders::root(Directory::documents);
    Bitmap(6, 4).save(documents / "real.png");
    files::write(documents / "broken.png", "not a picture");
    // Pictures asked for without a source are looked up in the documents folder, where the test
    // can put or omit files.
    setPictureResolver([&](const std::string& path) { return (documents / path).string(); });

    EXPECT_EQ(newImage({}, "button.png").at(100, 100).size(), (Size{80, 40}));
    EXPECT_EQ(newImage({}, "real.png").at(-50, 0).size(), (Size{6, 4}));
    EXPECT_FALSE(newImage({}, "broken.png", Source::documents));
    EXPECT_FALSE(newImage({}, "missing.png", Source::documents));
    // The file that failed before is now a real picture, and its new size must be found rather
    // than a remembered failure.
    Bitmap(3, 3).save(documents / "broken.png");
    EXPECT_EQ(pictureSize("broken.png", Source::documents), (Size{3, 3}));

    ASSERT_EQ(sights().size(), 2u);
    EXPECT_EQ(sights()[0].text, "领取");
    EXPECT_EQ(paintings, 0);
    EXPECT_EQ(textureMemoryUsed(), 0u);
}

TEST(Inspecting, ListsWhatIsInSightTopmostFirst) {
    Sandbox sandbox;
    newText({}, "below", 20).at(100, 100);
    newText({}, "hidden", 20).at(100, 100).setAlpha(0);
    // The container spans 250 to 350 both ways. "clipped" lies wholly below it, and "half" is
    // centred on its right edge, so its visible bounds end at 350.
    const Container window = newContainer({}, 100, 100).at(300, 300);
    newText(window, "clipped", 20).at(0, 200);
    newText(window, "half", 20).at(50, 0).anchor(0.5, 0.5);

    const std::vector<Sight> seen = sights();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].text, "half");
    EXPECT_EQ(seen[0].bounds.right(), 350);
    EXPECT_EQ(seen[1].text, "below");
}

TEST(ContentArea, FollowsTheScreensShapeAndThenGetsBars) {
    struct Case {
        int pixelWidth, pixelHeight;
        double contentHeight;
        Point corner;
    };
    // The content is 750 wide, so 1080 by 2160 pixels give 2160 * 750 / 1080 = 1500, and a height
    // of 2000 gives 1388.9, rounded to 1389. At 750 by 1824 the content stops at 1624 and the
    // other 200 split into bars of 100, hence the corner at -100. At 950 by 1334 the spare 200 lie
    // at the sides.
    for (const Case& phone :
         {Case{750, 1334, 1334, {0, 0}}, Case{1080, 2160, 1500, {0, 0}}, Case{1080, 2000, 1389, {0, 0}},
          Case{750, 1824, 1624, {0, -100}}, Case{950, 1334, 1334, {-100, 0}}}) {
        Sandbox sandbox({.device = {.pixelWidth = phone.pixelWidth, .pixelHeight = phone.pixelHeight}});
        EXPECT_EQ(contentSize(), (Size{750, phone.contentHeight}));
        EXPECT_EQ((Point{screenBounds().x, screenBounds().y}), phone.corner);
    }
}

}
