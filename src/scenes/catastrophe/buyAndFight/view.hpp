// The pillar area: the pillars in their fight look, the carousel of beasts, the kill count and the repair stones.
#pragma once

#include <map>

#include "host/kit/gameUiMod.hpp"
#include "scenes/catastrophe/buyAndFight/action.hpp"
#include "scenes/catastrophe/buyAndFight/fightView.hpp"
#include "scenes/catastrophe/component.hpp"

namespace catastrophe {

class AreaView : public ActivityView<FightAction> {
public:
    AreaView(Group parent, Delegate<FightAction> delegate);

    void load();
    /// After a poll or a refresh.
    void updateColumns(const std::vector<Column>& columnInfo);
    void updateArea();
    /// The fight view that is open, if any.
    Ref<FightView> fightBox;

private:
    void addBeastArea();
    Group addCard(Group parent, int page, const Goblin& goblin);
    void openFight(int goblinId);
    void addRepairButton();
    void setArrows(int page);

    Widget<gameUiMod::Board> group;
    Group contentG;
    Widget<ColumnGroup> columns;
    Group areaG;
    Widget<myWidget::SlideView> gPageView;
    std::map<int, Text> cardCounts;  ///< by grade: the later card of a grade wins
    Text killCount;
    Widget<myWidget::Button> btnReward;
    Image leftArrow;
    Image rightArrow;
};

}
