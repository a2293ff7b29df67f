// A row of options of which one is chosen, each a box to tick and its caption.
#pragma once

#include "host/kit/myWidget.hpp"

namespace gameUiMod {

struct OptionRowOptions {
    int style = 2;  ///< 1 on parchment, 2 on a dark panel.
    std::vector<std::string> options{};
    int selected = 1;  ///< From 1.
    double spacing = 200;
    /// Told the option chosen, from 1: once when the row is built, and at every tap on another.
    Fn<void(int option)> onChoose{};
};

/// Its origin is the middle of the row.
class OptionRow : public View {
public:
    OptionRow(Group parent, OptionRowOptions options);

    int getSelected() const { return selected; }
    /// Reports the choice, changed or not.
    void select(int option);

private:
    OptionRowOptions options;
    std::vector<Image> ticks;
    int selected = 1;
};

Widget<OptionRow> createOptionRow(Group parent, const OptionRowOptions& options);

}
