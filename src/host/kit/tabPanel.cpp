#include "host/kit/tabPanel.hpp"

#include <algorithm>

#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace tabPanel {
namespace {

constexpr double tabHeight = 60, fullSpacing = 180, tabGap = 6, stripHeight = 70;

}

TabMenu::TabMenu(Group parent, TabMenuOptions given)
    : View(parent), options(std::move(given)), pages(display::newGroup(root)) {
    if (options.tScrParams)
        strip = ui::createScrollViewWithArrow({.parent = root,
                                               .tScrParams = *options.tScrParams,
                                               .scrollViewCursorParams = options.scrollViewCursorParams});
    for (const std::string& caption : options.tabCfg) addTab(strip ? strip->scrollView->getView() : root, caption);
    if (strip && options.scrollViewCursorParams) strip->afterAddCreateFunc();
}

void TabMenu::addTab(Group row, const std::string& caption) {
    const int index = static_cast<int>(tabs.size());
    const Group faces = display::newGroup(row);
    const auto addFace = [&](const std::string& path, const std::string& usualPath) {
        return imgMod::newImage(faces, path.empty() ? usualPath : path).setSize(options.tabSize);
    };
    addFace(options.defaultFile, "assets/kit/tab.png");
    const Image selectedFace = addFace(options.overFile, "assets/kit/tab_over.png").setVisible(false);
    const auto button =
        myWidget::newButton(row, {.defaultFile = faces,
                                  .label = {caption, options.labelSize, "newColor19"},
                                  .iconPath = index < std::ssize(options.iconCfg)
                                                  ? "assets/unpack/icon/tab/" + options.iconCfg[index] + ".png"
                                                  : std::string(),
                                  .onRelease = [this, index] { onTapped(index + 1); }});
    tabs.push_back({button.at(options.x + index * options.spacing, options.y), selectedFace});
}

void TabMenu::setTabsVisible(bool isVisible) const {
    if (strip) strip->root.setVisible(isVisible);
    for (const Tab& tab : tabs) tab.button.setVisible(isVisible);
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
    scrollIntoSight(chosen->button);
    func::tryCall(showTabFunc, tab);
}

/// Towards the middle of the strip, so that the tab's neighbours show too.
void TabMenu::scrollIntoSight(Object button) const {
    if (!strip || options.tScrParams->horizontalScrollDisabled) return;
    ScrollView& scroll = *strip->scrollView;
    const double x = std::clamp(scroll.size().width / 2 - button.x(), scroll.scrollLimit().x, 0.0);
    scroll.scrollToPosition({.x = x, .time = 200});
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

Widget<TabMenu> createTabIcon(Group parent, const TabMenuOptions& options) { return createTabMenu(parent, options); }

TabPanel::TabPanel(Group parent, const TabPanelOptions& options) : Board(parent, options.board, options.tabRowHeight) {
    const bool scrolls = options.stripWidth > 0;
    const double share = (area.width - 16) / std::max<double>(1, options.tabCfg.size());
    const double spacing = scrolls ? fullSpacing : std::min(fullSpacing, share);
    TabMenuOptions menu{
        .tabCfg = options.tabCfg,
        .x = (scrolls ? 0 : area.left() + 8) + spacing / 2,
        .y = options.tabY && !scrolls ? EX_T() + *options.tabY : (scrolls ? stripHeight : area.top()) - tabHeight / 2,
        .spacing = spacing,
        .tabSize = {spacing - tabGap, tabHeight},
        .isAutoClean = options.isAutoClean,
        .canShowTab = options.canShowTab,
        .onTabRelease = options.onTabRelease};
    if (scrolls) {
        menu.tScrParams = {.x = screenMW(),
                           .top = area.top() - stripHeight,
                           .width = options.stripWidth,
                           .height = stripHeight,
                           .verticalScrollDisabled = true};
    }
    tabPanelGroup = createTabMenu(content, menu);
    display::newRect(content, {area.left(), area.top() - 1, area.width, 2})
        .setFillColor(palette::color("gold").withAlpha(0.7));
}

Widget<TabPanel> createTabPanelNew(Group parent, const TabPanelOptions& options) {
    return makeView<TabPanel>(parent, options);
}

}
