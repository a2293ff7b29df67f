// The toolkit's own button of two pictures. The everyday button is `myWidget::newButton`.
#pragma once

#include "host/kit/myWidget.hpp"

namespace ui {

struct ButtonEvent {
    enum class Phase { press, release };

    std::string id;
    Phase phase = Phase::press;
};

/// Each listener answers whether it takes the touch; otherwise the objects below get it too.
struct ButtonOptions {
    struct Bounds {
        /// Those of the normal picture, unless given.
        std::optional<double> width{};
        std::optional<double> height{};
        double anchorX = 0.5;
        double anchorY = 0.5;
    };

    myWidget::Face defaultFile{};  ///< Required.
    myWidget::Face over{};         ///< Shown while it is pressed.
    double anchorX = 0.5;
    double anchorY = 0.5;
    std::optional<Bounds> bounds{};  ///< A larger area for the finger.

    std::optional<std::string> text{};
    double size = 20;
    std::string font = display::systemFontBold;
    Color textColor = Color::black();
    double textWidth = 100;
    double textHeight = 100;
    double offset = 0;      ///< The label's y.
    double textXvalue = 0;  ///< The label's x.
    bool emboss = false;

    Fn<bool(const Touch&)> onPress{};
    Fn<bool(const Touch&)> onRelease{};
    Fn<bool(const ButtonEvent&)> onEvent{};  ///< In place of the two above.
    Fn<void()> onHover{};
    Fn<void()> outHover{};

    /// The button leaves the stage's focus alone, and gives a press up when the finger strays.
    bool focus = false;
    std::string effect{};
    std::string id{};
};

class Button : public View {
public:
    Button(Group parent, ButtonOptions options);

    void setText(std::string_view words);
    /// A disabled button swallows touches and does nothing.
    void setEnabled(bool isEnabled) { enabled = isEnabled; }

    const ButtonOptions options;
    /// Unset only while the release listener runs.
    std::optional<bool> enabled = true;
    /// A press that began on the button is being followed.
    bool isFocus = false;
    /// The root of the scroll view that takes over a drag.
    Group view;
    Text text;
    Text shadow;
    Text highlight;

    /// The listeners of the options as the touch handler calls them, empty where the options have none. The press
    /// and event ones act only while the button is enabled; the release one unsets `enabled` while it runs and sets it
    /// again afterwards, unless the listener disabled the button. Each gives back what its listener answered.
    Fn<bool(const Touch&)> _onPress;
    Fn<bool(const Touch&)> _onRelease;
    Fn<bool(const ButtonEvent&)> _onEvent;
    Fn<void()> _onHover;
    Fn<void()> _outHover;

private:
    void wrapListeners();
    void addTouchArea(const ButtonOptions::Bounds& bounds);
    Text addWords(std::string_view words, Color color, double drop);
    bool touch(const Touch& touch);
    bool press(const Touch& touch);
    void move(const Touch& touch);
    bool release(const Touch& touch);
    bool announceRelease(const Touch& touch);
    void showPressed(bool isPressed);

    Object normalFace;
    Object pressedFace;
};

/// Empty without a `defaultFile`.
Widget<Button> newButton(Group parent, const ButtonOptions& options);

/// Puts a face into the group: its object, or else a new picture of its path. Empty when it has neither.
Object addFace(Group group, const myWidget::Face& face);

}
