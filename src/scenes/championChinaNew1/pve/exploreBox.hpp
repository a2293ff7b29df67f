// The box of one area, from which the player explores and buys explore points, and its purchase confirmation.
#pragma once

#include "host/kit/gameUi/controls.hpp"
#include "host/kit/popupMod.hpp"
#include "scenes/championChinaNew1/pve/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::pve {

struct ExploreBoxOptions {
    Area area;
    std::string title;
    Group viewRoot;
    /// The exploring cool-down of the whole view: what is left, and a restart.
    Fn<Count()> regionCd;
    Fn<void(Count)> updateRegionCd;
};

class ExploreBox : public ActivityView<Action> {
public:
    ExploreBox(Group parent, Delegate<Action> delegate, ExploreBoxOptions options);

    /// Rows of four cells: the awards and, always, the stone after them.
    static double heightFor(std::size_t awardCount);

    void updateBtn();
    void setBtnGray(bool isGray, bool isCanTouch);
    void updateStones();
    void updateProgress();
    void updateMyExplore();
    void updateExploreRecoverPoints();

private:
    void addStoneLine(double y);
    void addProgressLine(double y);
    void addFightValues(double y);
    void addDrops(double y);
    void addButtons(double y);
    void showStoneNote();
    void explore();
    void buy();
    void buyOne();
    void createCheckBox(Count cost, Fn<void()> okListener);
    int areaType() const { return options.area.areaType; }
    const Area* current();

    ExploreBoxOptions options;
    Widget<popupMod::PromptBox> box;
    Group inside;
    std::vector<Image> stones;
    Text progressLabel;
    Widget<gameUiMod::ProgressBar> progressBar;
    Text progressHint;
    Text pointsLine;
    Widget<myWidget::Button> btnExplore;
    Widget<myWidget::Button> btnBuy;
    Text buyPrice;
    Text recoverLine;
    bool hasToldAllFound = false;
};

}
