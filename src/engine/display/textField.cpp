/*
 * Runs the fields a player types into. Each field is a group with a label and a caret mark, which
 * `refresh` rebuilds from the content, the composition and the caret, so a change to one of these
 * has to end in `refresh`. At most one field is edited at a time: the shared state holds it, and
 * keys, typed text and composed text go to it. Listeners are told after the field has been brought
 * up to date, because they may change it, move the focus or remove it.
 */
#include "engine/display/textField.hpp"

#include <algorithm>

#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/display/input.hpp"
#include "engine/display/keyboard.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/textNode.hpp"
#include "engine/display/utf8.hpp"

namespace display {
namespace {

constexpr double padding = 4;
constexpr double caretWidth = 2;
constexpr double placeholderAlpha = 0.45;
constexpr char32_t secureDot = U'•';

struct State {
    TextField edited;
};
ModuleState<State> state{"engine.keyboard", Until::process};

/// A clipping group that holds the shown text and the caret.
struct FieldNode : GroupNode {
    explicit FieldNode(TextFieldOptions fieldOptions) : GroupNode(Kind::textField), options(std::move(fieldOptions)) {
        window = Size{options.width, options.height};
        anchorsChildren = true;
    }

    void resize(Size size) override {
        GroupNode::resize(size);
        refresh();
    }

    bool isEditing() const { return state->edited.node() == this; }
    const TextLayout& layout() const { return static_cast<const TextNode*>(label.node())->layout; }

    // The index counts characters of the shown text. At or past its end it gives the place after
    // the last one: in "abc", 3 is where a fourth would go.
    Point cornerOf(std::size_t index) const {
        return index < layout().characters.size() ? layout().characters[index].corner : layout().end;
    }

    void refresh() {
        std::u32string shown = content;
        // Only the shown copy holds the composition; `content` does not change until `insert`.
        shown.insert(caret, composition);
        // One dot for each character, so caret indexes still fit the layout.
        if (options.isSecure) shown.assign(shown.size(), secureDot);
        const Rect inner = Rect::around({}, *window).grown(-padding);
        label.setText(shown.empty() ? options.placeholder : utf8::encode(shown))
            .setSize(options.isMultiline ? inner.width : 0, 0)
            .setFillColor(options.color)
            .setAlpha(shown.empty() ? placeholderAlpha : 1);

        // Read after the label has its new text, as the corners come from its layout. In an empty
        // field index 0 is the placeholder's first letter, so the caret stands before it.
        const Point caretCorner = cornerOf(caret + composition.size());
        label.at(labelCorner(inner, caretCorner));
        caretMark.at(label.position() + caretCorner)
            .setSize(caretWidth, layout().lineHeight)
            .setFillColor(options.color)
            .setVisible(isEditing());
    }

    /// A text too long for the field is shifted so that the caret stays in sight.
    Point labelCorner(const Rect& inner, Point caretCorner) const {
        // The caret's bottom right corner within the label. Without editing it is zero, so the
        // field shows the start of its text.
        const Point reach = isEditing() ? caretCorner + Point{caretWidth, layout().lineHeight} : Point{};
        if (options.isMultiline) return {inner.x, inner.y - std::max(reach.y - inner.height, 0.0)};
        // A label on one line is only as wide as its text, so its alignment within the field is
        // worked out here.
        const double room = std::max(inner.width - label.width(), 0.0);
        const double indent = options.align == Align::left ? 0 : options.align == Align::center ? room / 2 : room;
        // In a field 300 wide, 292 remain inside the padding. A caret at 310 reaches 312, so the
        // label moves 20 to the left.
        return {inner.x + indent - std::max(reach.x - inner.width, 0.0), -label.height() / 2};
    }

    void moveCaretTo(Point onScreen) {
        const Point wanted = toContent().inverse()(onScreen) - label.position() - Point{0, layout().lineHeight / 2};
        const auto distanceOf = [&](std::size_t index) {
            const Point away = cornerOf(index) - wanted;
            // Pairs compare their first part first: the nearest line wins, then the nearest
            // character in it.
            return std::pair(std::abs(away.y), std::abs(away.x));
        };
        caret = content.size();
        for (std::size_t index = 0; index < content.size(); ++index) {
            if (distanceOf(index) < distanceOf(caret)) caret = index;
        }
        refresh();
    }

    bool admits(char32_t character) const {
        if (options.maxLength > 0 && int(content.size()) >= options.maxLength) return false;
        // Tested before the input type, so even `any` refuses tabs and other control characters.
        if (character < U' ') return character == U'\n' && options.isMultiline;
        if (options.inputType == InputType::any || (character >= U'0' && character <= U'9')) return true;
        return options.inputType == InputType::decimal && character == U'.' && content.find(U'.') == content.npos;
    }

    void insert(std::string_view typed) {
        const std::string oldText = utf8::encode(content);
        std::u32string admitted;
        for (const char32_t character : utf8::decode(typed)) {
            // Each character is tested against content that already holds those before it: "1.2.3"
            // typed into an empty decimal field leaves "1.23".
            if (!admits(character)) continue;
            content.insert(caret++, 1, character);
            admitted += character;
        }
        // Typed text takes the place of the composition. This and the refresh run even when
        // nothing was admitted, so that no composed letters stay on the screen.
        composition.clear();
        refresh();
        if (!admitted.empty()) tell(TextEdit::Phase::editing, oldText, utf8::encode(admitted));
    }

    // Serves backspace and delete alike, since the caret ends where the character was. At the end
    // of the text nothing is erased and no listener is told.
    void erase(std::size_t index) {
        if (index >= content.size()) return;
        const std::string oldText = utf8::encode(content);
        content.erase(index, 1);
        caret = index;
        refresh();
        tell(TextEdit::Phase::editing, oldText);
    }

    void moveCaret(std::size_t index) {
        caret = std::min(index, content.size());
        refresh();
    }

    void submit() {
        if (options.isMultiline) return insert("\n");
        tell(TextEdit::Phase::submitted);
        // A listener may already have moved the focus to another field, which must then keep it.
        if (isEditing()) setKeyboardFocus({});
    }

    /// A listener may remove the field, whose memory then lasts until the end of the frame.
    void tell(TextEdit::Phase phase, const std::string& oldText = {}, const std::string& newCharacters = {}) const {
        const TextField field(this);
        const TextEdit edit{phase, utf8::encode(content), oldText, newCharacters};
        // The list is copied because a listener may add another while it runs, and the handle is
        // tested before each call because one may remove the field.
        for (const auto& listener : std::vector(listeners)) {
            if (field) loop::protect([&] { listener(edit); });
        }
    }

    TextFieldOptions options;
    std::u32string content;
    std::u32string composition;
    std::size_t caret = 0;
    bool isEditable = true;
    std::vector<Fn<void(const TextEdit&)>> listeners;
    Text label;
    Shape caretMark;
};

FieldNode* nodeOf(const TextField& field) { return static_cast<FieldNode*>(field.node()); }

template <class Change>
TextField edit(const TextField& field, const Change& change) {
    if (FieldNode* node = nodeOf(field)) {
        change(*node);
        node->refresh();
    }
    return field;
}

void startEditingAt(TextField field, Point point) {
    // The first tap only starts the editing and leaves the caret where it was; a later one moves
    // it.
    if (field.isEditing()) return nodeOf(field)->moveCaretTo(point);
    setKeyboardFocus(field);
}

}

TextField newTextField(Group parent, TextFieldOptions options) {
    FieldNode& node = tree::make<FieldNode>(parent, options);
    const Group inside(&node);
    node.label = newText(inside, {.size = options.size, .align = options.align}).anchor(0, 0);
    node.caretMark = newRect(inside, 0, 0).anchor(0, 0);

    const TextField field(&node);
    field.onTouch([&node](const Touch&) { return node.isEditable; });
    field.onTap([&node, field](const Tap& tap) {
        if (node.isEditable) startEditingAt(field, tap.position());
        return node.isEditable;
    });
    // Also makes the first refresh, which places the label and the caret.
    return field.setText(options.text);
}

void setKeyboardFocus(TextField field) {
    if (field == state->edited || (field && !nodeOf(field)->isEditable)) return;
    // The state changes first, so that `refresh` hides the caret of the previous field and its
    // listeners already see the new focus.
    const TextField previous = std::exchange(state->edited, field);
    if (FieldNode* node = nodeOf(previous)) {
        node->composition.clear();
        node->refresh();
        node->tell(TextEdit::Phase::ended);
    }
    // False for an empty handle, and also if a listener of `ended` has moved the focus on.
    if (field.isEditing()) {
        nodeOf(field)->refresh();
        nodeOf(field)->tell(TextEdit::Phase::began);
    }
}

TextField keyboardFocus() { return state->edited; }

namespace keyboard {

bool edit(const Key& key) {
    FieldNode* field = nodeOf(state->edited);
    if (!field) return false;
    // While an input method composes, the keys are its own.
    if (key.phase == Key::Phase::up || !field->composition.empty()) return key.phase == Key::Phase::down;

    const std::size_t caret = field->caret;
    if (key.name == "backspace" && caret > 0) field->erase(caret - 1);
    if (key.name == "delete") field->erase(caret);
    if (key.name == "left" && caret > 0) field->moveCaret(caret - 1);
    if (key.name == "right") field->moveCaret(caret + 1);
    if (key.name == "home") field->moveCaret(0);
    if (key.name == "end") field->moveCaret(field->content.size());
    if (key.name == "enter") field->submit();
    if (key.name == "escape") setKeyboardFocus({});
    // Letters are taken too, although nothing is done with them here: their text comes through
    // `input::type`.
    return true;
}

std::optional<Rect> caretBounds() {
    const FieldNode* field = nodeOf(state->edited);
    return field ? std::optional(field->caretMark.contentBounds()) : std::nullopt;
}

}

}

bool input::type(std::string_view text) {
    display::FieldNode* field = display::nodeOf(display::keyboardFocus());
    if (field) field->insert(text);
    return field != nullptr;
}

void input::compose(std::string_view text) {
    display::edit(display::keyboardFocus(), [&](display::FieldNode& field) { field.composition = utf8::decode(text); });
}

using display::FieldNode;

TextField TextField::setText(std::string_view text) const {
    return display::edit(*this, [&](FieldNode& field) {
        // Text set by code does not pass `admits`, so `maxLength` and the input type do not limit
        // it.
        field.content = utf8::decode(text);
        field.caret = field.content.size();
        field.composition.clear();
    });
}

TextField TextField::setPlaceholder(std::string_view placeholder) const {
    return display::edit(*this, [&](FieldNode& field) { field.options.placeholder = placeholder; });
}

TextField TextField::setTextColor(Color color) const {
    return display::edit(*this, [&](FieldNode& field) { field.options.color = color; });
}

TextField TextField::setEditable(bool isEditable) const {
    // Ends the editing first, so that the listeners hear `ended`.
    if (!isEditable && isEditing()) display::setKeyboardFocus({});
    return display::edit(*this, [&](FieldNode& field) { field.isEditable = isEditable; });
}

TextField TextField::onEdit(Fn<void(const TextEdit&)> listener) const {
    if (*this && listener) display::nodeOf(*this)->listeners.push_back(std::move(listener));
    return *this;
}

std::string TextField::text() const { return *this ? utf8::encode(display::nodeOf(*this)->content) : ""; }

bool TextField::isEditing() const { return *this && display::nodeOf(*this)->isEditing(); }
