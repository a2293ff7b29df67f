// A row of tabs, each of which swaps the content for its own.
#pragma once

#include <map>

#include "host/kit/myWidget.hpp"

namespace ui {

/// A tab shows frames of its `sheet`, or else its `label` in the kit's look, or else two pictures.
struct TabButton {
    std::string defaultFile{};
    std::string over{};
    display::Sheet sheet{};
    Label label{};
    double width = 0;
    double height = 0;
};

class TabChoice;

struct TabOptions {
    std::map<int, TabButton> tabBtns{};
    int index = 1;
    double tabX = 130;  ///< The middle of the first tab.
    double tabY = 143;
    double tabSpan = 10;
    Fn<Object(int index)> createSellView{};
    /// True refuses the switch.
    Fn<bool(TabChoice& tabs, int index)> onCheck{};
    /// Gets the tab that was left, once its content is gone.
    Fn<void(int index)> onClose{};
};

class TabChoice : public View {
public:
    TabChoice(Group parent, TabOptions options);

    void refreshBtnView(int index, bool skipCheck = false);

    std::optional<int> curIndex;
    Object contentG;

private:
    struct Tab {
        Object selectedLook;
        Group button;
    };

    Tab addTab(int index, const TabButton& look);

    TabOptions options;
    std::map<int, Tab> tabs;
};

Widget<TabChoice> tabChoose(Group parent, const TabOptions& options);

}
