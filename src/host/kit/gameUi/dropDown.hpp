// A choice of one from a short list that folds away.
#pragma once

#include "host/kit/myWidget.hpp"

namespace gameUiMod {

struct DropDownOptions {
    std::vector<std::string> choices{};
    Size size{200, 52};  ///< Of one row.
};

/// The first choice is selected at first.
class DropDown : public View {
public:
    DropDown(Group parent, DropDownOptions options);

    /// Counts from 0.
    std::size_t getSelected() const { return selected; }

private:
    void unfold();
    void select(std::size_t index);

    DropDownOptions options;
    std::size_t selected = 0;
    Text caption;
    Group list;
};

Widget<DropDown> createDropDown(Group parent, const DropDownOptions& options);

}
