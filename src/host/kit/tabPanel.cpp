#include "host/kit/tabPanel.hpp"

#include <algorithm>

#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace tabPanel {
namespace {

constexpr double tabRowHeight = 76;

}

TabMenu::TabMenu(Group parent, TabMenuOptions given)
    : View(parent), options(std::move(given)), pages(display::newGroup(root)) {
    Ref<ui::ArrowView> strip;
    if (options.tScrParams)
        strip = ui::createScrollViewWithArrow({.parent = root,
                                               .tScrParams = *options.tScrParams,
                                               .scrollViewCursorParams = options.scrollViewCursorParams});
    for (const std::string& caption : options.tabCfg) addTab(strip ? strip->scrollView->getView() : root, caption);
    if (strip && options.scrollViewCursorParams) strip->afterAddCreateFunc();
}

void TabMenu::addTab(Group strip, const std::string& caption) {
    const int index = static_cast<int>(tabs.size());
    const Group faces = display::newGroup(strip);
    const auto addFace = [&](const std::string& path, const std::string& usualPath) {
        return imgMod::newImage(faces, path.empty() ? usualPath : path).setSize(options.tabSize);
    };
    addFace(options.defaultFile, "assets/kit/tab.png");
    const Image selectedFace = addFace(options.overFile, "assets/kit/tab_over.png").setVisible(false);
    const auto button = myWidget::newButton(strip, {.defaultFile = faces,
                                                    .label = {caption, options.labelSize, "newColor19"},
                                                    .onRelease = [this, index] { onTapped(index + 1); }});
    tabs.push_back({button.at(options.x + index * options.spacing, options.y), selectedFace});
}

void TabMenu::onTapped(int tab) {
    if (tab == shownTab || (options.canShowTab && !options.canShowTab(tab))) return;
    showTabContent(tab);
    func::tryCall(options.onTabRelease, tab);
}

void TabMenu::addCreateFunc(int tab, Fn<void(Group)> builder) {
    if (Tab* entry = nth(tabs, tab)) entry->builder = std::move(builder);
}

void TabMenu::showTabContent(int tab) {
    Tab* const chosen = nth(tabs, tab);
    if (!chosen) return;
    shownTab = tab;
    for (const Tab& entry : tabs) {
        const bool isChosen = &entry == chosen;
        entry.selectedFace.setVisible(isChosen);
        if (entry.button) uiMod::setFontColor(entry.button->label, isChosen ? "newColor1" : "newColor19");
        entry.page.setVisible(isChosen);
        if (!isChosen && options.isAutoClean) entry.page.remove();
    }
    if (!chosen->page && chosen->builder) {
        chosen->page = display::newGroup(pages);
        chosen->builder(chosen->page);
    }
    func::tryCall(showTabFunc, tab);
}

Group TabMenu::getTabContent(int tab) const {
    const Tab* entry = nth(tabs, tab);
    return entry ? entry->page : Group();
}

void TabMenu::rebuildTab(int tab) {
    getTabContent(tab).remove();
    if (tab == shownTab) showTabContent(tab);
}

void TabMenu::setRoundNum(int tab, bool isShown, std::optional<Count> count) {
    if (const Tab* entry = nth(tabs, tab)) entry->button->setRoundNum(isShown, count);
}

Widget<TabMenu> createTabMenu(Group parent, const TabMenuOptions& options) {
    return makeView<TabMenu>(parent, options);
}

TabPanel::TabPanel(Group parent, const TabPanelOptions& options) : Board(parent, options.board, tabRowHeight) {
    constexpr double height = 60;
    const double spacing = std::min(180.0, (area.width - 16) / std::max<double>(1, options.tabCfg.size()));
    tabPanelGroup = createTabMenu(content, {.tabCfg = options.tabCfg,
                                            .x = area.left() + 8 + spacing / 2,
                                            .y = area.top() - height / 2,
                                            .spacing = spacing,
                                            .tabSize = {spacing - 6, height},
                                            .isAutoClean = options.isAutoClean,
                                            .canShowTab = options.canShowTab,
                                            .onTabRelease = options.onTabRelease});
    display::newRect(content, {area.left(), area.top() - 1, area.width, 2})
        .setFillColor(palette::color("gold").withAlpha(0.7));
}

Widget<TabPanel> createTabPanelNew(Group parent, const TabPanelOptions& options) {
    return makeView<TabPanel>(parent, options);
}

}
