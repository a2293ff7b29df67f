// Buttons and text fields.
#pragma once

#include "engine/display/textField.hpp"
#include "host/kit/uiMod.hpp"

namespace myWidget {

/// The picture of a button: a path, or an object that the button takes over.
struct Face {
    Face() = default;
    Face(const char* picture) : path(picture) {}
    Face(std::string picture) : path(std::move(picture)) {}
    Face(const Object& ready) : object(ready) {}

    std::string path;
    Object object;
};

/// Where the red dot sits, measured from the top right corner.
struct RedDotPlace {
    double offsetX = 0;
    double offsetY = 0;
    double scale = 1;
};

struct ButtonOptions {
    /// The look, unless there is a `defaultFile`: 17 is red and 18 amber, both 180 by 64. See data/art/kit.json.
    int normal = 17;
    Face defaultFile{};
    Face overFile{};  ///< Shown while it is pressed.
    Label label{};
    std::string iconPath{};  ///< A small picture before the label.
    /// A picture with only one of them keeps its shape.
    double width = 0;
    double height = 0;
    Size bounds{};  ///< A larger area for the finger.
    RedDotPlace tRedCfg{};
    bool isGray = false;
    Fn<void()> onRelease{};
};

class Button : public View {
public:
    Button(Group parent, const ButtonOptions& options);

    void setText(std::string_view text);
    /// A grey button takes no taps unless `isTouchable`.
    void setIsGray(bool isGray, bool isTouchable = false);
    bool isGray() const { return isGrayed; }
    /// Stops or resumes taking taps, without a change of looks.
    void setEnabled(bool isEnabled) { takesTaps = isEnabled; }
    /// The red dot, with a count in it when there is one.
    void setRoundNum(bool isShown, std::optional<Count> count = {});
    void setOnRelease(Fn<void()> listener) { onRelease = std::move(listener); }

    Text label;
    /// The red dot, which sign buttons call their sign.
    Group hover;

private:
    void addLabel(const ButtonOptions& options);
    void arrangeLabel();
    void showPressed(bool isPressed);

    Group body;
    Object face;
    Object pressedFace;
    Image icon;
    Size faceSize;
    RedDotPlace redDotPlace;
    Fn<void()> onRelease;
    bool isGrayed = false;
    bool takesTaps = true;
};

Widget<Button> newButton(Group parent, const ButtonOptions& options);
/// A button of a look whose caption is the picture `textName` of a folder.
Widget<Button> newSingleBtn(Group parent, const ButtonOptions& options, const std::string& textName,
                            const std::string& text_dPath = "assets/unpack/button/text_btn/");
/// A button whose `hover` is there from the start, hidden, for the caller to show.
Widget<Button> newSingleSignBtn(Group parent, const ButtonOptions& options);

struct TextFieldOptions {
    double width = 300;
    double height = 50;
    std::string text{};
    std::string holder{};  ///< Shown while the field is empty.
    double size = 24;
    std::string color = "newColor1";
    Align align = Align::left;
    display::InputType inputType = display::InputType::any;
    bool multi = false;
    bool isSecure = false;
    int maxLength = 0;
    /// Each gets the field's text.
    Fn<void(const std::string&)> onBegan{};
    Fn<void(const std::string&)> onEditing{};
    Fn<void(const std::string&)> onEnd{};
};

/// It has no frame; `gameUiMod::createInputBox` draws one.
TextField newTextField(Group parent, const TextFieldOptions& options);

}
