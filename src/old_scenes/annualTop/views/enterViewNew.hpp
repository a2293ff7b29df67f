// The newer entrance of the annual hall: a drop list of years, the four seasons of a year beside its ranking, and
// the award preview, which opens by itself at the first showing of a year's ranking.
#pragma once

#include "old_scenes/annualTop/views/champions.hpp"

namespace annualTop {

class EnterViewNew : public ActivityView<Action> {
public:
    static constexpr int seasonCount = 4;

    EnterViewNew(Group parent, Delegate<Action> delegate);

    void load(const EnterData& data);
    /// A box over the hall: its close button is the one that shows.
    void giveWayTo(Object overlay) const { giveWay(closeButton, overlay); }

private:
    const Year* selected() const;
    bool hasSeasons() const;
    void createTopView();
    void createSingleTopView(int page);
    void createTabButtons();
    /// With no index, the opening page of the year; `noJump` leaves the pages where they are.
    /// A season that has not begun says so, and its page stays closed.
    void openSeason(int season);
    void refreshButton(std::optional<int> index = {}, bool noJump = false);
    void createDrop();
    void showDropPanel(bool isOpen);
    void refreshYearContent(std::optional<int> position = {});
    void createAwardPreview();

    std::vector<Year> tabList;
    Json showYear;
    int showIndex = 0;
    Json selectYear;
    int pageIndex = 1;
    bool isAutoShowReward = false;

    Group topGroup;
    Widget<myWidget::SlideView> pages;
    PagerArrows arrows;
    Group buttons;
    Widget<myWidget::Button> yearButton, awardButton, seasonButton;
    Object yearHighlight, seasonHighlight;
    Group seasonGroup, seasonBar;
    std::vector<std::pair<Widget<myWidget::Button>, Object>> seasonTabs;
    Group drop;
    Text dropText;
    Object dropArrow;
    Group dropPanel;
    Ref<AwardPreview> preview;
    Widget<myWidget::Button> closeButton;
};

}
