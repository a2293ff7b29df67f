#include "engine/display/input.hpp"

#include <algorithm>

#include "engine/core/clocks.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/display/hitTest.hpp"
#include "engine/display/keyboard.hpp"
#include "engine/display/node.hpp"
#include "engine/display/textField.hpp"

using display::Extras;

namespace {

/// How far a finger may stray and still tap.
constexpr double tapSlop = 14;
constexpr Millis doubleTapMs = 300;

/// One touch, from the finger going down to its lifting.
struct Gesture {
    Point start;
    Point last;
    std::vector<Object> underStart;
    /// The objects with watchers that the beginning came by.
    std::vector<Object> watching{};
    /// Who took the beginning.
    Object taker{};
    bool mayTap = true;
};

struct KeyListener {
    Owner owner;
    Fn<bool(const Key&)> call;
};

struct State {
    std::optional<Gesture> gesture;
    Object focus;
    std::optional<Tap> lastTap;
    Millis lastTapTime = 0;
    /// The latest touch to begin, by number, and what lay under it, topmost first.
    int touchNumber = 0;
    std::vector<Object> touchUnder;
    /// The touch of the last tap, and who took the tap.
    int lastTapTouch = 0;
    Object lastTapTaker;
    /// The covers on the screen, each with the latest touch when it came.
    std::vector<std::pair<Object, int>> covers;
    /// The touch that a cover lay under when that touch's tap took the cover away.
    int coverLiftedUnder = 0;
    /// The touch whose release is being heard, while it is.
    int releasing = 0;
    std::vector<KeyListener> keyListeners;
};
ModuleState<State> state{"engine.input", Until::process};

bool isAmong(const std::vector<Object>& objects, Object object) {
    return std::ranges::find(objects, object) != objects.end();
}

/// Every listener of the object hears the event, unless an earlier one removes it or the object.
template <class Event>
bool notify(Object object, display::Listeners<bool(const Event&)> Extras::*list, Event event) {
    if (!object || !object.node()->extras) return false;
    const auto& current = *object.node()->extras.*list;
    event.target = object;
    bool isTaken = false;
    for (const auto& listener : std::vector(current)) {
        if (!object) break;
        if (std::ranges::none_of(current, [&](const auto& other) { return other.id == listener.id; })) continue;
        // A listener that fails has still had the event; nothing below should act on it instead.
        bool takes = true;
        loop::protect([&] { takes = listener.call(event); });
        isTaken |= takes;
    }
    return isTaken;
}

Touch touchOf(const Gesture& gesture, Touch::Phase phase) {
    return {phase, gesture.last.x, gesture.last.y, gesture.start.x, gesture.start.y, clocks::uptime()};
}

void seize(Gesture& gesture, Object seizer) {
    const Touch cancellation = touchOf(gesture, Touch::Phase::cancelled);
    const Object holder = state->focus ? state->focus : gesture.taker;
    gesture.mayTap = false;
    for (const Object other : std::exchange(gesture.watching, {})) {
        if (other != seizer) notify(other, &Extras::touchWatchers, cancellation);
    }
    if (holder != seizer) holder.dispatchTouch(cancellation);
    state->focus = seizer;
}

bool isSeizedBy(Object watcher, Gesture& gesture, const Touch& touch) {
    if (!notify(watcher, &Extras::touchWatchers, touch)) return false;
    seize(gesture, watcher);
    return true;
}

/// Watchers join only as the beginning reaches something inside them, so a list under a modal box stays still.
bool isSeizedOnTheWayTo(Object object, Gesture& gesture, const Touch& touch) {
    for (Object above = object; above; above = above.parent()) {
        const Extras* extras = above.node()->extras.get();
        if (!extras || extras->touchWatchers.empty() || isAmong(gesture.watching, above)) continue;
        gesture.watching.push_back(above);
        if (isSeizedBy(above, gesture, touch)) return true;
    }
    return false;
}

void begin(Gesture& gesture) {
    const Touch touch = touchOf(gesture, Touch::Phase::began);
    for (const Object object : gesture.underStart) {
        if (isSeizedOnTheWayTo(object, gesture, touch)) return;
        if (!object.dispatchTouch(touch)) continue;
        gesture.taker = object;
        return;
    }
}

void carryOn(Gesture& gesture, Touch::Phase phase, const std::vector<Object>& underFinger) {
    const Touch touch = touchOf(gesture, phase);
    for (const Object watcher : std::vector(gesture.watching)) {
        if (isSeizedBy(watcher, gesture, touch)) return;
    }
    if (state->focus) {
        state->focus.dispatchTouch(touch);
        return;
    }
    for (const Object object : underFinger) {
        if (object.dispatchTouch(touch)) return;
    }
}

void moveTo(Gesture& gesture, Point point) {
    gesture.last = point;
    if (point.distanceTo(gesture.start) > tapSlop) gesture.mayTap = false;
}

Tap countTap(Point point) {
    const bool followsAnother = state->lastTap && clocks::uptime() - state->lastTapTime <= doubleTapMs &&
                                state->lastTap->position().distanceTo(point) <= tapSlop;
    state->lastTap = Tap{point.x, point.y, followsAnother ? state->lastTap->numTaps + 1 : 1};
    state->lastTapTime = clocks::uptime();
    state->lastTapTouch = state->touchNumber;
    return *state->lastTap;
}

/// The second touch of a double tap whose first took a cover away was meant for the cover, not for what it hid;
/// unless a new cover has come in its place, a box that the first tap opened.
bool isMeantForLiftedCover(Point point, const std::vector<Object>& underFinger) {
    const bool isDoubleTap = state->lastTap && clocks::uptime() - state->lastTapTime <= doubleTapMs &&
                             state->lastTap->position().distanceTo(point) <= tapSlop;
    if (!isDoubleTap || state->coverLiftedUnder != state->lastTapTouch) return false;
    return std::ranges::none_of(state->covers, [&](const auto& cover) {
        return cover.second >= state->lastTapTouch && isAmong(underFinger, cover.first);
    });
}

/// A touch is its taker's: when the taker goes at the release, the tap goes with it, and what it covered never had it.
void dispatchTap(const Gesture& gesture, const std::vector<Object>& underFinger) {
    const Tap tap = countTap(gesture.last);
    state->lastTapTaker = {};
    if (gesture.taker.isGone()) return;
    for (const Object object : underFinger) {
        if (!isAmong(gesture.underStart, object) || !notify(object, &Extras::tapListeners, tap)) continue;
        state->lastTapTaker = object;
        return;
    }
}

/// The gesture leaves the state while its listeners run, since they may cancel the touch or restart the client.
template <class Step>
void advance(const Step& step) {
    if (!state->gesture) return;
    Gesture gesture = *std::exchange(state->gesture, std::nullopt);
    const bool goesOn = step(gesture);
    if (goesOn) {
        state->gesture = std::move(gesture);
    } else {
        state->focus = {};
    }
}

}

bool Object::dispatchTouch(const Touch& touch) const { return notify(*this, &Extras::touchListeners, touch); }

namespace display {

void setFocus(Object object) { state->focus = object; }

Object focus() { return state->focus; }

void onKey(Owner owner, Fn<bool(const Key&)> listener) {
    std::erase_if(state->keyListeners, [](const KeyListener& known) { return !known.owner.isAlive(); });
    state->keyListeners.push_back({owner, std::move(listener)});
}

}

namespace input {

void touchBegan(Point point) {
    touchCancelled();
    state->focus = {};
    std::vector<Object> underFinger = display::objectsAt(point);
    if (isMeantForLiftedCover(point, underFinger)) {
        // Swallowed whole; a third tap is a tap again.
        state->lastTap.reset();
        return;
    }
    ++state->touchNumber;
    state->touchUnder = underFinger;
    state->gesture = Gesture{point, point, std::move(underFinger)};
    advance([](Gesture& gesture) {
        begin(gesture);
        return true;
    });
}

void touchMoved(Point point) {
    advance([point](Gesture& gesture) {
        moveTo(gesture, point);
        carryOn(gesture, Touch::Phase::moved, state->focus ? std::vector<Object>() : display::objectsAt(point));
        return true;
    });
}

void touchEnded(Point point) {
    advance([point](Gesture& gesture) {
        moveTo(gesture, point);
        const std::vector<Object> underFinger = display::objectsAt(point);
        const TextField edited = display::keyboardFocus();
        state->releasing = state->touchNumber;
        carryOn(gesture, Touch::Phase::ended, underFinger);
        if (gesture.mayTap) dispatchTap(gesture, underFinger);
        state->releasing = 0;
        // Last of all, because boxes move when their editing ends, and would slip from under the finger.
        if (edited.isEditing() && !isAmong(gesture.underStart, edited)) display::setKeyboardFocus({});
        return false;
    });
}

void touchCancelled() {
    advance([](Gesture& gesture) {
        carryOn(gesture, Touch::Phase::cancelled, display::objectsAt(gesture.last));
        return false;
    });
}

void tap(Point point) {
    touchBegan(point);
    touchEnded(point);
}

void addCover(Object cover) {
    if (!cover) return;
    std::erase_if(state->covers, [](const auto& known) { return !known.first; });
    state->covers.emplace_back(cover, state->touchNumber);
    // A tap takes a cover away as it is released, or later through what it pressed on the box, as a purchase whose
    // answer closes it. A cover that took the tap itself and kept it goes by itself, as a count that runs out does,
    // and leaves the next tap whole.
    cover.onRemove([cover] {
        if (!isAmong(state->touchUnder, cover)) return;
        const bool isReleasing = state->releasing == state->touchNumber;
        const bool isAnswered = state->lastTapTouch == state->touchNumber && state->lastTapTaker != cover;
        if (isReleasing || isAnswered) state->coverLiftedUnder = state->touchNumber;
    });
}

void forgetTaps() { state->lastTap.reset(); }

bool key(const Key& key) {
    if (display::keyboard::edit(key)) return true;
    const std::vector<KeyListener> listeners = state->keyListeners;
    return std::any_of(listeners.rbegin(), listeners.rend(), [&](const KeyListener& listener) {
        bool isTaken = false;
        if (listener.owner.isAlive()) loop::protect([&] { isTaken = listener.call(key); });
        return isTaken;
    });
}

}
