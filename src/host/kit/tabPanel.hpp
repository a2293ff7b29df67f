// Tabs with their pages, alone or on a full-screen board. Tabs count from 1.
#pragma once

#include "host/kit/gameUi/board.hpp"
#include "lib/ui/arrowView.hpp"

namespace tabPanel {

struct TabMenuOptions {
    std::vector<std::string> tabCfg{};  ///< The captions.
    /// The centre of the first tab, and the step to the next.
    double x = 110;
    double y = 0;
    double spacing = 180;
    Size tabSize{172, 60};
    double labelSize = 26;
    /// Pictures for a tab and for the selected tab, in place of the kit's.
    std::string defaultFile{};
    std::string overFile{};
    /// A picture before each tab's caption, by its name in "assets/unpack/icon/tab/".
    std::vector<std::string> iconCfg{};
    bool isAutoClean = false;  ///< A page is removed when it is left, and built again on return.
    /// With them the tabs lie in a strip that scrolls; `x` and `y` then count from its top left corner.
    std::optional<ScrollView::Options> tScrParams{};
    std::optional<ui::ArrowOptions> scrollViewCursorParams{};
    /// Asked before a tapped tab is shown; false refuses it.
    Fn<bool(int tab)> canShowTab{};
    /// The player tapped a tab, and it is now shown.
    Fn<void(int tab)> onTabRelease{};
};

/// Its root and its pages have the coordinates of its parent. No tab is shown until `showTabContent`.
class TabMenu : public View {
public:
    TabMenu(Group parent, TabMenuOptions options);

    /// The builder fills the tab's page when that is first shown.
    void addCreateFunc(int tab, Fn<void(Group page)> builder);
    void showTabContent(int tab);
    /// Empty while the page is not built.
    Group getTabContent(int tab) const;
    /// Throws the page away, and builds it again at once if it is the one shown.
    void rebuildTab(int tab);
    /// 0 before the first is shown.
    int currentTab() const { return shownTab; }
    void setRoundNum(int tab, bool isShown, std::optional<Count> count = {});
    /// Shows or hides the tabs themselves; the pages stay as they are.
    void setTabsVisible(bool isVisible);

    /// Called whenever a tab has been shown.
    Fn<void(int tab)> showTabFunc;

private:
    /// Its button is made once it comes near the strip's window, or the screen.
    struct Tab {
        Widget<myWidget::Button> button;
        Object selectedFace;
        Fn<void(Group)> builder;
        Group page;
        bool hasRoundNum = false;
        std::optional<Count> roundNum;
    };

    void makeTabsInReach();
    void makeTab(int index);
    void showAsChosen(const Tab& tab, bool isChosen) const;
    void onTapped(int tab);
    void scrollIntoSight(int tab) const;
    double xOf(int index) const { return options.x + index * options.spacing; }

    TabMenuOptions options;
    Group pages;
    Ref<ui::ArrowView> strip;
    std::vector<Tab> tabs;
    int shownTab = 0;
    bool areTabsVisible = true;
    bool isMaking = false;
};

Widget<TabMenu> createTabMenu(Group parent, const TabMenuOptions& options);
/// Tabs whose captions are led by the pictures of `iconCfg`.
Widget<TabMenu> createTabIcon(Group parent, const TabMenuOptions& options);

struct TabPanelOptions {
    gameUiMod::BoardOptions board{};
    std::vector<std::string> tabCfg{};
    double tabRowHeight = 76;
    /// The centre of the tabs, counted from the top of the safe area; unset, the row just above the pages.
    std::optional<double> tabY{};
    /// Above 0 the tabs stand in a strip of this width that scrolls, otherwise in the row; either way they narrow to
    /// fit it.
    double stripWidth = 0;
    bool isAutoClean = false;
    Fn<bool(int tab)> canShowTab{};
    Fn<void(int tab)> onTabRelease{};
};

/// A board with a row of tabs under its title; `area` is what they leave to the pages.
class TabPanel : public gameUiMod::Board {
public:
    TabPanel(Group parent, const TabPanelOptions& options);

    /// A page that needs the room hides the bottom bar.
    void setShowBottom(bool isShown) const { bottomBox.setVisible(isShown); }

    Widget<TabMenu> tabPanelGroup;
};

Widget<TabPanel> createTabPanelNew(Group parent, const TabPanelOptions& options);
inline Widget<TabPanel> createTabPanel(Group parent, const TabPanelOptions& options) {
    return createTabPanelNew(parent, options);
}

}
