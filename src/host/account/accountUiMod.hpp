// The account system's own buttons, frames and colours.
#pragma once

#include "host/kit/gameUi/controls.hpp"
#include "host/kit/myWidget.hpp"

namespace accountUiMod {

enum class Look { primary = 1, secondary = 2 };
enum class Ink { plain = 1, heading, warning };

Color getRGBColor(Ink ink);
Text setFontColor(Text text, Ink ink);

struct SimpleButtonOptions {
    Look normal = Look::primary;
    Label label{};
    double width = 220;
    Fn<void()> onRelease{};
};
Widget<myWidget::Button> newSimpleBtn(Group parent, const SimpleButtonOptions& options);

Image newRoundedBox(Group parent, Size size);

class TickBox : public View {
public:
    TickBox(Group parent, const Label& label);

    void setTick(bool isTicked) const { box->setSelected(isTicked); }
    bool getTick() const { return box->isSelected(); }

private:
    Widget<gameUiMod::CheckBox> box;
};
Widget<TickBox> newTickBox(Group parent, const Label& label);

}
