// A text that keeps its alignment within given bounds.
#pragma once

#include "engine/display/text.hpp"
#include "host/kit/widget.hpp"

namespace ui {

struct LabelOptions {
    /// The text hangs from the upper edge. Without bounds the label stays empty.
    std::optional<Rect> bounds{};
    std::string text{};
    double size = 20;
    std::string font = display::systemFontBold;
    Color textColor = Color::white();
    Align align = Align::center;
};

class BoundedLabel : public View {
public:
    BoundedLabel(Group parent, const LabelOptions& options);

    void setText(std::string_view text);
    void setTextColor(Color color) const { words.setFillColor(color); }

private:
    Text words;
    Rect bounds;
    Align align;
};

Widget<BoundedLabel> newLabel(Group parent, const LabelOptions& options);

}
