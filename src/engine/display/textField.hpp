// Fields that the player types into. They draw no background of their own.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/text.hpp"

struct TextEdit {
    /// Enter in a one-line field gives `submitted` and then `ended`.
    enum class Phase { began, editing, submitted, ended };

    Phase phase = Phase::began;
    std::string text{};
    /// While editing: the text before the change, and what was typed.
    std::string oldText{};
    std::string newCharacters{};
};

class TextField : public display::Setters<TextField, Object> {
public:
    using Setters::Setters;
    static constexpr bool accepts(display::Kind kind) { return kind == display::Kind::textField; }

    /// Puts the caret at the end and tells no listener.
    TextField setText(std::string_view text) const;
    TextField setPlaceholder(std::string_view placeholder) const;
    TextField setTextColor(Color color) const;
    TextField setEditable(bool isEditable) const;
    TextField onEdit(Fn<void(const TextEdit&)> listener) const;

    std::string text() const;
    bool isEditing() const;
};

namespace display {

enum class InputType { any, number, decimal };

struct TextFieldOptions {
    double width = 300;
    double height = 50;
    std::string text{};
    std::string placeholder{};
    double size = 24;
    Color color = Color::black();
    Align align = Align::left;
    InputType inputType = InputType::any;
    bool isMultiline = false;
    /// Shows dots in place of the characters.
    bool isSecure = false;
    /// In characters; 0 is no limit.
    int maxLength = 0;
};

TextField newTextField(Group parent, TextFieldOptions options);

/// Starts editing a field; an empty handle ends the editing. So does a finger lifted outside the field.
void setKeyboardFocus(TextField field);
TextField keyboardFocus();

}
