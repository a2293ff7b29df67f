/*
 * Builds buttons that answer taps and text fields that report their edits. A button keeps its
 * faces, icon and label in `body`, which shrinks under the finger and turns grey as one, while the
 * wider touch area and the red dot hang on the root. Touches on the root change the look and, on
 * release, run the listener if taps are being taken. The face must be measured before the label or
 * the dot is laid out, as both rely on its size.
 */
#include "host/kit/myWidget.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/layout.hpp"

namespace myWidget {
namespace {

// A ready object wins over a path and is moved into `body`, centred on it. With neither, the
// handle is empty.
Object newFace(Group body, const Face& face) {
    if (!face.object) return face.path.empty() ? Object() : imgMod::newImage(body, face.path);
    body.insert(face.object);
    uiMod::setAnchor(face.object, 0.5, 0.5);
    return face.object.at(0, 0);
}

// A face of 180 by 64 with only a width of 90 becomes 90 by 32 if it keeps its shape, else 90 by
// 64.
void resize(Object face, double width, double height, bool keepsShape) {
    if (width <= 0 && height <= 0) return;
    const Size own = face.size();
    const double factor = !keepsShape ? 1 : width > 0 ? width / own.width : height / own.height;
    face.setSize(width > 0 ? width : own.width * factor, height > 0 ? height : own.height * factor);
}

// A locked object is skipped together with everything inside it.
void setGray(Object object, bool isGray) {
    if (func::isColorLocked(object)) return;
    object.setEffect(isGray ? Effect::grayscale() : Effect{});
    for (const Object& child : object.as<Group>().children()) setGray(child, isGray);
}

}

Button::Button(Group parent, const ButtonOptions& options)
    : View(parent),
      body(display::newGroup(root)),
      redDotPlace(options.tRedCfg),
      signOffset(options.signOffset),
      onRelease(options.onRelease) {
    face = newFace(body, options.defaultFile);
    // Noted before the kit picture steps in, because only a face from the caller keeps its shape
    // when resized.
    const bool hasOwnFace = bool(face);
    if (!hasOwnFace) face = imgMod::newKitImage(body, text::cat("button/", options.normal));
    pressedFace = newFace(body, options.overFile).setVisible(false);
    for (const Object& picture : {face, pressedFace}) resize(picture, options.width, options.height, hasOwnFace);
    faceSize = face.boundsInParent().size();
    // Nearly transparent and behind the body, it widens the touch area without entering `faceSize`
    // or shrinking with a press.
    if (options.bounds != Size{})
        display::newRect(root, options.bounds.width, options.bounds.height).setFillColor(Color::black(0.01)).toBack();

    addLabel(options);
    if (options.isGray) setIsGray(true);
    uiMod::touchDelegate(root, {.onPress = [this](const Touch&) { showPressed(takesTaps); },
                                .onRelease =
                                    [this](const Touch&) {
                                        showPressed(false);
                                        // A copy is run, so the listener may replace `onRelease`
                                        // or remove the button while it is still running.
                                        if (takesTaps) func::tryCall(Fn<void()>(onRelease));
                                    },
                                .onCancel = [this] { showPressed(false); }});
}

void Button::addLabel(const ButtonOptions& options) {
    if (!options.iconPath.empty()) {
        icon = imgMod::newImage(body, options.iconPath);
        uiMod::shrinkToFit(icon, {40, 40});
    }
    // The default text size follows the face: 19.2 on a face 40 high, but no more than 27 on one
    // of 64.
    label = uiMod::strokeText(body, options.label.orElse(std::min(27.0, faceSize.height * 0.48), "newColor1"));
    arrangeLabel();
}

void Button::arrangeLabel() {
    // A face 180 wide with an icon 40 wide leaves 120 for the label; on a tiny face the label
    // still gets 20.
    const double room = faceSize.width - 20 - icon.width() * icon.xScale();
    uiMod::shrinkToFit(label, {std::max(room, 20.0), label.height()});
    uiMod::layout({icon, label}, {.align = "center", .y = -1, .padding = 4});
}

void Button::showPressed(bool isPressed) {
    body.setScale(isPressed ? 0.94 : 1);
    pressedFace.setVisible(isPressed);
}

void Button::setText(std::string_view text) {
    label.setText(text);
    arrangeLabel();
}

// Ungreying also resumes taps, so it undoes an earlier `setEnabled(false)`.
void Button::setIsGray(bool isGray, bool isTouchable) {
    isGrayed = isGray;
    takesTaps = !isGray || isTouchable;
    setGray(body, isGray);
    label.setAlpha(isGray ? 0.75 : 1);
}

// The dot is rebuilt at each call. On a face of 180 by 64 a dot of 30 by 30 is centred at (75,
// -17), so its edges meet the top right corner. A `signOffset` replaces that place, offsets
// included, but not the scale.
void Button::setRoundNum(bool isShown, std::optional<Count> count) {
    if (!hover) hover = display::newGroup(root);
    hover.removeChildren();
    const Group dot = gameUiMod::createRedBallGroup(hover, count);
    // Within the face, so that the dot does not change the button's size.
    const Point corner{(faceSize.width - dot.width()) / 2 + redDotPlace.offsetX,
                       (dot.height() - faceSize.height) / 2 + redDotPlace.offsetY};
    hover.at(signOffset.value_or(corner)).setScale(redDotPlace.scale).setVisible(isShown);
}

Widget<Button> newButton(Group parent, const ButtonOptions& options) { return makeView<Button>(parent, options); }

Widget<Button> newSingleBtn(Group parent, const ButtonOptions& options, const std::string& textName,
                            const std::string& text_dPath) {
    const Widget<Button> button = newButton(parent, options);
    imgMod::newImage(button->label.parent(), text_dPath + textName + ".png");
    // The constructor greyed the body before the caption was in it, so the grey is applied once
    // more to take in the caption.
    button->setIsGray(options.isGray);
    return button;
}

Widget<Button> newSingleSignBtn(Group parent, const ButtonOptions& options) {
    const Widget<Button> button = newButton(parent, options);
    // Creates `hover` at once, hidden, so that callers can use it without showing a dot first.
    button->setRoundNum(false);
    return button;
}

TextField newTextField(Group parent, const TextFieldOptions& options) {
    const TextField field = display::newTextField(parent, {.width = options.width,
                                                           .height = options.height,
                                                           .text = options.text,
                                                           .placeholder = options.holder,
                                                           .size = options.size,
                                                           .color = palette::color(options.color),
                                                           .align = options.align,
                                                           .inputType = options.inputType,
                                                           .isMultiline = options.multi,
                                                           .isSecure = options.isSecure,
                                                           .maxLength = options.maxLength});
    // The options are captured by value, because the field calls the listeners after the caller's
    // options may be gone.
    return field.onEdit([options](const TextEdit& edit) {
        if (edit.phase == TextEdit::Phase::began) func::tryCall(options.onBegan, edit.text);
        if (edit.phase == TextEdit::Phase::editing) func::tryCall(options.onEditing, edit.text);
        if (edit.phase == TextEdit::Phase::ended) func::tryCall(options.onEnd, edit.text);
    });
}

}
