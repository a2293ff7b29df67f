// One formula: its prize, the words that it takes, its limits, and its exchange button or stamp.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/collectWord/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace collectWord {

class FormulaRow : public ActivityView<Action> {
public:
    static constexpr double width = 675;

    FormulaRow(Group parent, Delegate<Action> delegate, std::shared_ptr<const Formula> shown, Phase phase);

    /// Greys the words of which the player has too few.
    void updateItemState() const;
    /// The player's allowance and the server's stock, each only where there is such a limit.
    void showLimits() const;
    void isShowExchangeBtn() const;

private:
    void addNeeds(int lines, double middle);
    void addControls(double middle);
    void setPersonLimitNum(Count allowance) const;
    void setAreaLimitNum(const Formula::AreaLimit& stock) const;
    bool isShowPersonLimit() const { return formula->personalLimit != unlimited; }
    bool isShowAreaLimit() const { return formula->areaLimit.applies(); }
    bool exchangeBtnIsGray() const;

    std::shared_ptr<const Formula> formula;
    Phase phase;
    std::vector<Object> needIcons;
    Widget<myWidget::Button> button;
    Image stamp;
    Text personLimit;
    Group areaBar;
    Text areaLimit;
};

}
