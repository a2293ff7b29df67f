/*
 * Lays out a row of tabs and keeps one piece of content open below their control. Every tab has
 * two looks at the same place, a button and a selected look, and `refreshBtnView` shows the
 * selected one for the open tab and the button for the others. Releasing a button leads to that
 * method, as does `tabChoose` for the first tab.
 */
#include "lib/ui/tabs.hpp"

#include "host/kit/gameUi/notes.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"

namespace ui {
namespace {

constexpr int tabButtonLook = 2;
constexpr Size usualTabSize{172, 60};

}

TabChoice::TabChoice(Group parent, TabOptions given) : View(parent), options(std::move(given)) {
    // Empty only for the first tab, which is centred on `tabX`. At 130 and 172 wide, with a span
    // of 10, it puts the next left edge at 226 and the next centre at 312.
    std::optional<double> nextLeft;
    for (const auto& [index, look] : options.tabBtns) {
        const Tab& tab = tabs[index] = addTab(index, look);
        const double halfWidth = tab.selectedLook.width() / 2;
        const Point center{nextLeft ? *nextLeft + halfWidth : options.tabX, options.tabY};
        tab.selectedLook.at(center).setVisible(false);
        tab.button.at(center);
        nextLeft = center.x + halfWidth + options.tabSpan;
    }
}

TabChoice::Tab TabChoice::addTab(int index, const TabButton& look) {
    myWidget::ButtonOptions button{.label = look.label,
                                   .width = look.width,
                                   .height = look.height,
                                   .onRelease = guard([this, index] { refreshBtnView(index); })};
    Object selectedLook;
    if (look.sheet) {
        const auto newFrame = [&](const std::string& name) {
            return display::newImage(root, look.sheet, look.sheet->indexOf(name));
        };
        // The `over` frame is made twice, as the button needs one of its own besides the selected
        // look.
        selectedLook = newFrame(look.over);
        button.defaultFile = newFrame(look.defaultFile);
        button.overFile = newFrame(look.over);
    } else if (!look.label.text.empty()) {
        if (button.width <= 0) button.width = usualTabSize.width;
        if (button.height <= 0) button.height = usualTabSize.height;
        selectedLook = gameUiMod::createTabOver(root, look.label, {button.width, button.height});
        button.normal = tabButtonLook;
    } else {
        selectedLook = imgMod::newImage(root, look.over);
        button.defaultFile = look.defaultFile;
        button.overFile = look.over;
    }
    return {selectedLook, myWidget::newButton(root, button)};
}

void TabChoice::refreshBtnView(int index, bool skipCheck) {
    // A refusal comes before any change, so the open tab and its content stay as they were.
    if (!skipCheck && options.onCheck && options.onCheck(*this, index)) return;
    if (contentG) {
        // The field is emptied before the removal, so `onClose` finds no content there, while
        // `curIndex` still names the tab being left.
        std::exchange(contentG, {}).remove();
        func::tryCall(options.onClose, curIndex.value_or(0));
    }
    curIndex = index;
    contentG = func::tryCall(options.createSellView, index).value_or(Object());
    root.insert(contentG);
    for (const auto& [tabIndex, tab] : tabs) {
        tab.selectedLook.setVisible(tabIndex == index);
        tab.button.setVisible(tabIndex != index);
    }
}

Widget<TabChoice> tabChoose(Group parent, const TabOptions& options) {
    const Ref<TabChoice> tabs = makeView<TabChoice>(parent, options);
    // This passes `onCheck` as well: if it refuses, no tab is selected and there is no content.
    tabs->refreshBtnView(options.index);
    return tabs;
}

}
