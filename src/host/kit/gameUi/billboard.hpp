// The notice board along the bottom of an activity.
#pragma once

#include "host/kit/uiMod.hpp"

namespace gameUiMod {

struct BillboardOptions {
    int style = 2;
    std::string planText{};  ///< Shown while there is no notice.
    /// Builds the newest notice in the group, or leaves it empty. The board places and clips it.
    Fn<void(Group line)> onBottomNotice{};
    /// Fills the opened board, from its top left corner. What it builds is removed when the board is shut.
    Fn<void(Group page, Size size)> onExpand{};
    Fn<void()> onCollapse{};
};

/// One line at the bottom of the screen, which a tap opens into a sheet.
class Billboard : public View {
public:
    static constexpr double barHeight = 72;

    Billboard(Group parent, BillboardOptions options);

    void refreshBottomNotice();
    void expand();
    void collapse();

private:
    BillboardOptions options;
    Container window;
    Group sheet;
};

Widget<Billboard> createBillboard(Group parent, const BillboardOptions& options);

}
