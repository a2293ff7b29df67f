// The hall's newer entry: one year at a time, chosen in a drop-down; its ranking on the year page, or one of its four
// seasons with the season's buttons; the mode buttons and season tabs; the award preview; red dots from the model.
#pragma once

#include "scenes/annualTop/views/yearParts.hpp"

namespace annualHall {

class EnterViewNew : public ActivityView<Action> {
public:
    /// The background, the close button and the rule book.
    EnterViewNew(Group parent, Delegate<Action> delegate);

    void load(const EnterData& data);
    /// False empties the page shown; true builds page `tabIndex` again.
    void setSingleTopViewVisible(bool isVisible);
    void refreshRedPoint();

    int getTabIndex() const { return tabIndex; }

private:
    // The page area of the selected year.
    void buildPageArea();
    void jumpToPage(int page);
    void prevPage();
    void nextPage();
    void setArrows();
    void showPage(int page);
    void addYearPage(const Year& entry);
    void addSeasonPage(const Season& season, int page);
    void addSeasonTop(const Season& season);
    void addSeasonButtons(int page);
    // The mode buttons and the season tabs.
    void addModeButtons();
    void refreshButton(std::optional<int> selectIndex, bool noJump);
    // The year drop-down.
    void addDropDown();
    void choseStretch(bool isFolded);
    void updateSort();
    void refreshYearContent(std::optional<int> position = {});
    void followSwipesOverContent();
    void openAwardPreview();

    const Year* selectedEntry() const;
    bool hasSeasons() const;

    std::shared_ptr<std::vector<Year>> tabList = std::make_shared<std::vector<Year>>();
    Json showYear;
    int showIndex = 0;
    Json selectYear;
    int pageIndex = 1;
    int tabIndex = 1;
    std::vector<int> unLockTab;
    bool isAutoShowReward = false;

    Image hallBg;
    Group seasonBg, pageLayer, buttonLayer, dropLayer, previewLayer;
    Group content;
    PagerArrows arrows;

    Widget<myWidget::Button> yearButton, seasonButton, awardButton;
    Image yearOver, seasonOver;
    Group seasonGroup, tabBar;
    struct SeasonTab {
        Widget<myWidget::Button> button;
        Image over;
        Image lock;
        Group redDot;
    };
    std::vector<SeasonTab> tabs;

    Text headerYear;
    Image headerArrow;
    Group dropList;
    struct DropRow {
        Image light;
        Text year;
        Image line;
        Group dot;
    };
    std::vector<DropRow> dropRows;
    bool isFolded = true;
};

}
