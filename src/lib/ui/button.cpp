/*
 * Turns raw touches into press, hover and release calls while swapping two pictures. `touch` sends
 * a beginning to `press`, which sets `isFocus`; later phases count only while that is set, and go
 * to `move` or `release`. A move may end the press early by handing the touch to a scroll view.
 * The caller's listeners are reached through the wrappers from `wrapListeners`, which consult
 * `enabled`.
 */
#include "lib/ui/button.hpp"

#include <cmath>

#include "engine/core/logging.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/stackTrace.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/layout.hpp"
#include "modules/media/musicMod.hpp"

namespace ui {
namespace {

/// A `focus` button gives up a press this near its edge, or this far to the right of where it began.
constexpr double strayMargin = 20;
// Measured to the right only: a press at x 50 is given up beyond x 89, while a move to the left is
// limited by the margin alone.
constexpr double strayDistance = 39;
/// Beyond this, a move belongs to the button's scroll view.
constexpr double dragDistance = 5;

// Shared by all buttons, so it holds the x of the latest press on any of them.
struct State {
    double pressX = 0;
};
ModuleState<State> state{"lib.ui.button", Until::restart};

// Each axis is tested by itself: 4 across and 4 down is no drag, 6 along one axis is.
bool isDrag(const Touch& touch) {
    return std::abs(touch.x - touch.xStart) > dragDistance || std::abs(touch.y - touch.yStart) > dragDistance;
}

}

Object addFace(Group group, const myWidget::Face& face) {
    // An object wins over a path; it is moved into the group rather than copied.
    if (!face.object) return face.path.empty() ? Image() : imgMod::newImage(group, face.path);
    group.insert(face.object);
    return face.object;
}

Button::Button(Group parent, ButtonOptions given) : View(parent), options(std::move(given)) {
    normalFace = addFace(root, options.defaultFile).anchor(options.anchorX, options.anchorY).at(0, 0);
    pressedFace = addFace(root, options.over).anchor(options.anchorX, options.anchorY).at(0, 0).setVisible(false);
    // Has to follow the faces, because missing bounds are taken from the normal picture.
    if (options.bounds) addTouchArea(*options.bounds);
    if (options.text) setText(*options.text);
    wrapListeners();
    root.onTouch([this](const Touch& event) { return touch(event); }).onTap([] {});
}

void Button::wrapListeners() {
    if (options.onPress) {
        // `enabled` has three states, and comparing with true treats both false and unset as
        // disabled. The touch is still answered with true, so it does not fall through.
        _onPress = [this](const Touch& touch) { return enabled == true ? options.onPress(touch) : true; };
    }
    if (options.onEvent) {
        _onEvent = [this](const ButtonEvent& event) { return enabled == true ? options.onEvent(event) : true; };
    }
    if (options.onRelease) {
        _onRelease = [this](const Touch& touch) {
            if (enabled != true) return true;
            // Unset during the call, so a touch that arrives while the listener runs is swallowed
            // and cannot release twice.
            enabled.reset();
            const bool isTaken = options.onRelease(touch);
            // After `setEnabled(false)` in the listener the optional holds a value, so `!enabled`
            // is false and the button stays disabled. Only a still unset state returns to true.
            if (func::isExist(root) && !enabled) enabled = true;
            return isTaken;
        };
    }
    _onHover = options.onHover;
    _outHover = options.outHover;
}

void Button::addTouchArea(const ButtonOptions::Bounds& bounds) {
    display::newRect(root, bounds.width.value_or(normalFace.width()), bounds.height.value_or(normalFace.height()))
        .anchor(bounds.anchorX, bounds.anchorY)
        .setFillColor(Color::black())
        .setAlpha(0.01);
}

void Button::setText(std::string_view words) {
    // Removing the old labels first lets `setText` be called again without stacking words.
    for (const Text old : {text, shadow, highlight}) old.remove();
    if (options.emboss) {
        const Color color = options.textColor;
        // The mean of the channels decides: 200, 180 and 100 give 160, a bright text, which gets a
        // faint highlight and a strong shadow. Dark text gets the reverse.
        const bool isBright = (color.r + color.g + color.b) / 3 > 127;
        highlight = addWords(words, Color::white(isBright ? 20.0 / 255 : 140.0 / 255), 1.5);
        shadow = addWords(words, Color::black(isBright ? 0.5 : 20.0 / 255), -1);
    }
    text = addWords(words, options.textColor, 0);
}

Text Button::addWords(std::string_view words, Color color, double drop) {
    return display::newText(root, {.text = std::string(words),
                                   .size = options.size,
                                   .width = options.textWidth,
                                   .height = options.textHeight,
                                   .color = color,
                                   .font = options.font})
        .at(options.textXvalue, options.offset + drop);
}

bool Button::touch(const Touch& touch) {
    if (enabled != true) return true;
    if (touch.phase == Touch::Phase::began) return press(touch);
    // Ignores moves and endings of touches that did not begin here, or whose press has been given
    // up.
    if (!isFocus) return true;
    if (touch.isOver()) return release(touch);
    move(touch);
    return true;
}

bool Button::press(const Touch& touch) {
    state->pressX = touch.x;
    showPressed(true);
    // `_onEvent` replaces `_onPress`; with neither, the touch counts as taken.
    const bool isTaken =
        _onEvent ? _onEvent({options.id, ButtonEvent::Phase::press}) : func::tryCall(_onPress, touch).value_or(true);
    func::tryCall(_onHover);
    // With the stage's focus the button keeps receiving the touch after the finger has left it.
    if (!options.focus) display::setFocus(root);
    isFocus = true;
    return isTaken;
}

void Button::move(const Touch& touch) {
    const Rect bounds = root.contentBounds();
    if (pressedFace) {
        const bool isInside = bounds.contains(touch.position());
        showPressed(isInside);
        func::tryCall(isInside ? _onHover : _outHover);
    }

    // The bounds shrink by 20 on each side, so a button 200 wide keeps the press only between 20
    // and 180. This matters for `focus` buttons alone.
    const bool hasStrayed =
        !bounds.grown(-strayMargin).contains(touch.position()) || touch.x - state->pressX > strayDistance;
    // The scroll view is looked up only once the finger has dragged; until then the reference is
    // empty and the press goes on.
    const Ref<ScrollView> list = isDrag(touch) ? viewOf<ScrollView>(view) : Ref<ScrollView>();
    if (list || (options.focus && hasStrayed)) {
        isFocus = false;
        showPressed(false);
    }
    if (list) func::takeFocus(*list, touch);
}

bool Button::release(const Touch& touch) {
    showPressed(false);
    // A cancelled touch, or a finger lifted outside the button, resets the state without sound or
    // listener.
    const bool isClick = touch.phase == Touch::Phase::ended && root.contentBounds().contains(touch.position());
    const bool isTaken = !isClick || announceRelease(touch);
    // Clears the stage's focus only if this button holds it, so another object's focus survives.
    if (display::focus() == root) display::setFocus({});
    isFocus = false;
    return isTaken;
}

bool Button::announceRelease(const Touch& touch) {
    musicMod::playMusic("common", "btnTouch");
    if (_onEvent) return _onEvent({options.id, ButtonEvent::Phase::release});
    return func::tryCall(_onRelease, touch).value_or(true);
}

void Button::showPressed(bool isPressed) {
    // Without a pressed picture the normal one must stay visible, or the button would vanish while
    // pressed.
    if (!pressedFace) return;
    normalFace.setVisible(!isPressed);
    pressedFace.setVisible(isPressed);
}

Widget<Button> newButton(Group parent, const ButtonOptions& options) {
    if (!options.defaultFile.object && options.defaultFile.path.empty()) {
        logging::print("ui::newButton needs a default picture\n", stackTrace::ofCaller());
        return {};
    }
    return makeView<Button>(parent, options);
}

}
