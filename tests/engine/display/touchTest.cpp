/*
 * Sends simulated touches, taps and keys to small scenes and compares the order in which objects
 * hear them. The fixture's listeners append to the shared string heard, so one comparison covers
 * who was reached, in what order and who was left out. Tests that run several cases on one sandbox
 * must clear the scene, the string and the remembered taps in between, or one case would leak into
 * the next.
 */
#include <gtest/gtest.h>

#include "engine/core/timer.hpp"
#include "engine/display/display.hpp"
#include "engine/display/input.hpp"
#include "support/sandbox.hpp"

namespace {

using namespace display;

class Touching : public testing::Test {
protected:
    /// A square around 100, 100 that notes what it hears, such as "top:began top:tap".
    Shape addSquare(Group parent, const std::string& name, bool takesEvents) {
        const Shape square = newRect(parent, 100, 100).at(100, 100);
        listen(square, name, takesEvents);
        return square;
    }

    void listen(Object object, const std::string& name, bool takesEvents) {
        // The name is copied into the callbacks, which outlive the caller's string. Only heard is
        // reached through the fixture, which lives as long as the test.
        object.onTouch([=, this](const Touch& touch) {
            heard += name + ":" + std::array{"began ", "moved ", "ended ", "cancelled "}[int(touch.phase)];
            return takesEvents;
        });
        object.onTap([=, this](const Tap&) {
            heard += name + ":tap ";
            return takesEvents;
        });
    }

    void drag(Point from, Point to) {
        input::touchBegan(from);
        input::touchMoved(to);
        input::touchEnded(to);
    }

    Sandbox sandbox;
    std::string heard;
};

TEST_F(Touching, EventsGoDownUntilTheyAreTaken) {
    addSquare({}, "bottom", true);
    const Group group = newGroup();
    listen(group, "group", true);
    addSquare(group, "top", false);
    input::tap({100, 100});
    // "top" declines both the touch and the tap, so each goes on to its group. The group takes
    // them, and "bottom" hears nothing.
    EXPECT_EQ(heard, "top:began group:began top:ended group:ended top:tap group:tap ");
}

TEST_F(Touching, WhatIsHit) {
    // The tap lands at 45, 45, near the corner of a square that reaches from -50 to 50. That point
    // is about 63.6 from the centre, so it lies outside a circle of radius 50 and outside the
    // square turned by 45 degrees, whose side is 50 away in that direction. The container of 60 by
    // 60 ends at 30 and clips it off.
    const std::vector<std::tuple<const char*, Fn<Object()>, bool>> cases = {
        {"faint", [] { return newRect({}, 100, 100).setAlpha(0.01); }, true},
        {"transparent", [] { return newRect({}, 100, 100).setAlpha(0); }, false},
        {"hidden", [] { return newRect({}, 100, 100).setVisible(false); }, false},
        {"hidden but testable", [] { return newRect({}, 100, 100).setVisible(false).setHitTestable(true); }, true},
        {"mirrored", [] { return newRect({}, 100, 100).setXScale(-1); }, true},
        {"flat", [] { return newRect({}, 100, 100).setXScale(0); }, false},
        {"turned away", [] { return newRect({}, 100, 100).setRotation(45); }, false},
        {"beside a circle", [] { return newCircle({}, 50); }, false},
        {"clipped", [] { return newRect(newContainer({}, 60, 60), 100, 100); }, false},
    };
    for (const auto& [name, make, isHit] : cases) {
        bool wasTapped = false;
        make().onTap([&] { wasTapped = true; });
        input::tap({45, 45});
        EXPECT_EQ(wasTapped, isHit) << name;
        // Without this, objects of earlier cases would still lie under the next tap.
        stage().removeChildren();
    }
}

TEST_F(Touching, TheFocusFollowsAFingerThatLeavesAndADragIsNoTap) {
    const Shape button = addSquare({}, "button", true);
    // This listener joins the one from addSquare, which still notes the phases. The focus keeps
    // the move and the end at the button although the finger is at 400, 400 by then.
    button.onTouch([](const Touch& touch) {
        setFocus(touch.target);
        return true;
    });
    drag({100, 100}, {400, 400});
    // The second drag starts off the button and adds nothing, which shows that the focus ended
    // with the first touch.
    drag({400, 400}, {500, 500});
    EXPECT_EQ(heard, "button:began button:moved button:ended ");
}

TEST_F(Touching, AListenerMayReplaceTheScreenAndTheNewOneGetsNoStrayTap) {
    const Group screen = newGroup();
    addSquare(screen, "old", true);
    // The rectangle covers "old" and takes the touch until it is over. It then swaps the screens
    // under the finger, and neither the removed square nor the new one may hear the end or a tap.
    newRect(screen, 400, 400).onTouch([&](const Touch& touch) {
        if (!touch.isOver()) return true;
        screen.remove();
        addSquare({}, "new", true);
        return false;
    });
    input::tap({100, 100});
    sandbox.frame();
    EXPECT_EQ(heard, "");
}

TEST_F(Touching, AWatcherSeizesADragFromAButtonUnlessItIsCovered) {
    const Group list = newGroup();
    listen(list, "list", true);
    // Returning true seizes the touch. The button is told that its touch was cancelled, and the
    // list, which does not hear the seizing move itself, gets the end.
    list.addTouchWatcher([](const Touch& touch) { return touch.phase == Touch::Phase::moved; });
    addSquare(list, "button", true);
    drag({100, 100}, {100, 108});
    EXPECT_EQ(std::exchange(heard, ""), "button:began button:cancelled list:ended ");

    // The cover is not a child of the list, so the list's watcher has no say over a touch that
    // lands on it.
    addSquare({}, "cover", true);
    drag({100, 100}, {100, 130});
    EXPECT_EQ(heard, "cover:began cover:moved cover:ended ");
}

TEST_F(Touching, TheSecondTapOfADoubleTapThatClosedACoverDoesNotReachWhatItHid) {
    // The gap is the pause between taps. At 120 the second tap counts as part of a double tap and
    // is kept from "beneath"; at 400 it is a tap of its own. A box opened by the first tap may
    // still be tapped at once.
    const struct {
        const char* name;
        Millis gap;
        bool opensAnother;
        const char* heardAfter;
        bool swallows = false;
    } cases[] = {
        {"quick", 120, false, ""},
        {"after a pause", 400, false, "beneath:began beneath:ended beneath:tap "},
        {"onto the box that the first opened", 120, true, "next:began next:ended next:tap "},
        {"on a sheet that swallows touches", 120, false, "", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Taps of the case before would otherwise count as earlier taps at the same place.
        input::forgetTaps();
        const Group screen = newGroup();
        addSquare(screen, "beneath", true);
        const Shape cover = newRect(screen, 400, 400).at(100, 100);
        if (each.swallows) {
            cover.swallowTouches();
        } else {
            input::addCover(cover);
        }
        // The flag is copied into the callback, which removes its own cover before it opens the
        // next box.
        cover.onTap([&, opensAnother = each.opensAnother] {
            cover.remove();
            if (!opensAnother) return;
            const Shape next = addSquare(screen, "next", true);
            input::addCover(next);
        });
        input::tap({100, 100});
        sandbox.wait(each.gap);
        // Only the second tap is to be judged, so what the first one left is dropped.
        heard.clear();
        input::tap({100, 100});
        EXPECT_EQ(heard, each.heardAfter);
        sandbox.wait(each.gap);
        heard.clear();
        input::tap({100, 100});
        EXPECT_NE(heard, "") << "a third tap is a tap again";
        screen.remove();
        heard.clear();
    }
}

TEST_F(Touching, ATouchIsTheCoversThatTookItEvenWhenTheCoverGoesAtItsRelease) {
    enum class Goes { atTheRelease, whenWhatItHeldIsAnswered, byItself };
    // What differs is whether the box goes because of the tap. In the first two cases the second
    // tap must not fall through to "beneath", while a box that closes by itself lets it pass.
    const struct {
        const char* name;
        Goes goes;
        const char* heardAfter;
    } cases[] = {
        {"at the release of the touch that it took", Goes::atTheRelease, ""},
        {"when the button that it holds is answered", Goes::whenWhatItHeldIsAnswered, ""},
        {"by itself, as a count that runs out", Goes::byItself, "beneath:began beneath:ended beneath:tap "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        input::forgetTaps();
        const Group screen = newGroup();
        addSquare(screen, "beneath", true);
        // A backdrop, which closes its box as the finger lifts.
        const Group box = newGroup(screen);
        const Shape cover = newRect(box, 400, 400).at(100, 100);
        input::addCover(cover);
        cover
            .onTouch([box, goes = each.goes](const Touch& touch) {
                if (touch.phase == Touch::Phase::ended && goes == Goes::atTheRelease) box.remove();
                return true;
            })
            .onTap([] {});
        // A button on the box, whose answer comes a moment after its tap and closes the box.
        if (each.goes == Goes::whenWhatItHeldIsAnswered) {
            // The button listens only for taps, so the touch itself still falls to the backdrop,
            // while the tap is answered by the button.
            newRect(box, 40, 40).at(100, 100).onTap([box] { timer::after(box, 50, [box] { box.remove(); }); });
        }
        input::tap({100, 100});
        EXPECT_EQ(heard, "") << "the box hid what lies beneath";
        if (each.goes == Goes::byItself) timer::after(box, 50, [box] { box.remove(); });
        // The wait of 120 outlasts the timers of 50, so the box has gone in all three cases, yet
        // the second tap still follows soon after the first.
        sandbox.wait(120);
        ASSERT_FALSE(cover);
        input::tap({100, 100});
        EXPECT_EQ(heard, each.heardAfter);
        screen.remove();
        heard.clear();
    }
}

TEST_F(Touching, KeysGoToTheNewestLivingListener) {
    const Group newest = newGroup();
    // The stage listens first and the group second, so the group is asked first and takes "left".
    // Once it is removed, "up" reaches the stage's listener.
    for (const auto& [owner, name] : {std::pair(stage(), "old:"), std::pair(newest, "new:")}) {
        onKey(owner, [this, prefix = name](const Key& key) {
            heard += prefix + key.name + " ";
            return true;
        });
    }
    input::key({"left"});
    newest.remove();
    input::key({"up"});
    EXPECT_EQ(heard, "new:left old:up ");
}

}
