/*
 * Shows one page at a time for a row of tabs, which may scroll in a strip. Callers count tabs from
 * 1, while `tabs` is indexed from 0. Buttons are made only near the window, so the shown tab, the
 * round numbers and the visibility are remembered and applied when `makeTab` runs. A tap goes
 * through `onTapped` to `showTabContent`, which hides the page left, builds the new one if it is
 * missing and scrolls its tab into sight. `TabPanel` works out the tabs' measures from its board
 * and puts such a menu on it.
 */
#include "host/kit/tabPanel.hpp"

#include <algorithm>
#include <cmath>

#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace tabPanel {
namespace {

constexpr double tabHeight = 60, fullSpacing = 180, tabGap = 6, stripHeight = 70;
/// A strip makes its tabs this many of its widths beyond its window.
constexpr double tabsAhead = 4;

}

TabMenu::TabMenu(Group parent, TabMenuOptions given)
    : View(parent), options(std::move(given)), pages(display::newGroup(root)) {
    if (options.tScrParams)
        strip = ui::createScrollViewWithArrow({.parent = root,
                                               .tScrParams = *options.tScrParams,
                                               .scrollViewCursorParams = options.scrollViewCursorParams});
    tabs.resize(options.tabCfg.size());
    if (strip) strip->scrollView->setSightListener(guard([this] { makeTabsInReach(); }));
    makeTabsInReach();
    // The tabs not made yet still take their room, so that the strip scrolls to the last.
    const bool isShort = std::ranges::any_of(tabs, [](const Tab& tab) { return !tab.button; });
    if (strip && isShort && !options.tScrParams->scrollWidth) {
        strip->scrollView->setScrollWidth(xOf(std::ssize(tabs) - 1) + options.tabSize.width / 2);
    }
    if (strip && options.scrollViewCursorParams) strip->afterAddCreateFunc();
}

/// In a strip, those within a few of its widths of its window; without one, those within a few screens' widths of its
/// origin, since the others stand where no finger can reach them. A long list of tabs costs only what shows.
void TabMenu::makeTabsInReach() {
    // Adding tabs can change the strip's sight and so call this again; the flag turns the nested
    // call away before it makes a tab twice.
    if (isMaking || tabs.empty()) return;
    isMaking = true;
    double from = -tabsAhead * screenW(), to = (tabsAhead + 1) * screenW();
    if (strip) {
        const Rect sight = strip->scrollView->visibleArea();
        from = sight.left() - tabsAhead * sight.width;
        to = sight.right() + tabsAhead * sight.width;
    }
    const double spacing = std::max(options.spacing, 1.0);
    const int first = std::max(0, static_cast<int>(std::floor((from - options.x) / spacing)));
    // With a spacing of 180, `options.x` of 90 and a window of 0 to 600, `to` is 3000 and (3000 -
    // 90) / 180 = 16.2 rounds up to index 17, or the last tab if there are fewer.
    const int last = std::min<int>(std::ssize(tabs) - 1, static_cast<int>(std::ceil((to - options.x) / spacing)));
    // `root` is tested each time round, so the loop stops if the menu goes away while a tab is
    // being made.
    for (int index = first; index <= last && root; ++index) {
        if (!tabs[static_cast<std::size_t>(index)].button) makeTab(index);
    }
    isMaking = false;
}

void TabMenu::makeTab(int index) {
    const Group row = strip ? strip->scrollView->getView() : root;
    const Group faces = display::newGroup(row);
    const auto addFace = [&](const std::string& path, const std::string& usualPath) {
        return imgMod::newImage(faces, path.empty() ? usualPath : path).setSize(options.tabSize);
    };
    addFace(options.defaultFile, "assets/kit/tab.png");
    const Image selectedFace = addFace(options.overFile, "assets/kit/tab_over.png").setVisible(false);
    const auto button = myWidget::newButton(
        row,
        {.defaultFile = faces,
         .label = {options.tabCfg[static_cast<std::size_t>(index)], options.labelSize, "newColor19"},
         .iconPath = index < std::ssize(options.iconCfg) ? "assets/unpack/icon/tab/" + options.iconCfg[index] + ".png"
                                                         : std::string(),
         .onRelease = [this, index] { onTapped(index + 1); }});
    Tab& tab = tabs[static_cast<std::size_t>(index)];
    tab.button = button.at(xOf(index), options.y);
    tab.selectedFace = selectedFace;
    // What was set while the tab had no button is made good from here on: its round number, its
    // visibility and whether it is the one shown.
    if (tab.hasRoundNum) tab.button->setRoundNum(true, tab.roundNum);
    if (!areTabsVisible) tab.button.setVisible(false);
    showAsChosen(tab, index + 1 == shownTab);
}

void TabMenu::setTabsVisible(bool isVisible) {
    areTabsVisible = isVisible;
    if (strip) strip->root.setVisible(isVisible);
    for (const Tab& tab : tabs) {
        if (tab.button) tab.button.setVisible(isVisible);
    }
}

void TabMenu::onTapped(int tab) {
    if (tab == shownTab || (options.canShowTab && !options.canShowTab(tab))) return;
    showTabContent(tab);
    func::tryCall(options.onTabRelease, tab);
}

void TabMenu::addCreateFunc(int tab, Fn<void(Group)> builder) {
    if (Tab* entry = nth(tabs, tab)) entry->builder = std::move(builder);
}

void TabMenu::showAsChosen(const Tab& tab, bool isChosen) const {
    if (tab.selectedFace) tab.selectedFace.setVisible(isChosen);
    if (tab.button) uiMod::setFontColor(tab.button->label, isChosen ? "newColor1" : "newColor19");
}

void TabMenu::showTabContent(int tab) {
    Tab* const chosen = nth(tabs, tab);
    if (!chosen) return;
    // Set before the page is built, so the builder and `showTabFunc` run with the new tab as the
    // shown one. 0 stands for no tab yet.
    const int before = std::exchange(shownTab, tab);
    if (Tab* left = nth(tabs, before); left && left != chosen) {
        showAsChosen(*left, false);
        left->page.setVisible(false);
        if (options.isAutoClean) left->page.remove();
    }
    // Only the tab shown before has a page in sight or a chosen face, unless this is the first.
    if (before == 0) {
        for (const Tab& entry : tabs) {
            if (&entry == chosen) continue;
            showAsChosen(entry, false);
            entry.page.setVisible(false);
            if (options.isAutoClean) entry.page.remove();
        }
    }
    showAsChosen(*chosen, true);
    chosen->page.setVisible(true);
    // A page that is still there is reused as it was left; a missing one, on first showing or
    // after `remove`, is built anew. `page` is assigned before the builder runs, so
    // `getTabContent` already finds it.
    if (!chosen->page && chosen->builder) {
        chosen->page = display::newGroup(pages);
        chosen->builder(chosen->page);
    }
    scrollIntoSight(tab);
    func::tryCall(showTabFunc, tab);
}

/// Towards the middle of the strip, so that the tab's neighbours show too.
void TabMenu::scrollIntoSight(int tab) const {
    if (!strip || options.tScrParams->horizontalScrollDisabled) return;
    ScrollView& scroll = *strip->scrollView;
    // In a window 600 wide a tab at 900 wants 300 - 900 = -600; with a limit of -480 the strip
    // stops there. A tab at 90 would want 210 and gets 0.
    const double x = std::clamp(scroll.size().width / 2 - xOf(tab - 1), scroll.scrollLimit().x, 0.0);
    scroll.scrollToPosition({.x = x, .time = 200});
}

Group TabMenu::getTabContent(int tab) const {
    const Tab* entry = nth(tabs, tab);
    return entry ? entry->page : Group();
}

// A tab that is not shown only loses its page and is built when next chosen; the shown one is
// built again at once, since `showTabContent` finds its page missing.
void TabMenu::rebuildTab(int tab) {
    getTabContent(tab).remove();
    if (tab == shownTab) showTabContent(tab);
}

void TabMenu::setRoundNum(int tab, bool isShown, std::optional<Count> count) {
    Tab* entry = nth(tabs, tab);
    if (!entry) return;
    entry->hasRoundNum = isShown;
    entry->roundNum = count;
    if (entry->button) entry->button->setRoundNum(isShown, count);
}

Widget<TabMenu> createTabMenu(Group parent, const TabMenuOptions& options) {
    return makeView<TabMenu>(parent, options);
}

Widget<TabMenu> createTabIcon(Group parent, const TabMenuOptions& options) { return createTabMenu(parent, options); }

TabPanel::TabPanel(Group parent, const TabPanelOptions& options) : Board(parent, options.board, options.tabRowHeight) {
    const bool scrolls = options.stripWidth > 0;
    // Every tab shows whole, in the strip as in the row: a tab that only a swipe brings in is one the player misses.
    const double share = (scrolls ? options.stripWidth : area.width - 16) / std::max<double>(1, options.tabCfg.size());
    // In a strip 600 wide, two tabs would share 300 each and are held to 180, while five get 120
    // and are 114 wide after the gap.
    const double spacing = std::min(fullSpacing, share);
    // `y` is the tab's middle: 70 - 30 = 40 within the strip, or 30 above the board's area, so
    // that the tab's foot meets the area's top edge. `tabY` counts only without a strip.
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
