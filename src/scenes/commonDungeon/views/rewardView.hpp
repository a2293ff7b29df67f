// The stage rewards by total box level, personal and of the player's group, with claim and one-key claim.
#pragma once

#include "host/kit/gameUi/claimButton.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/commonDungeon/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace commonDungeon {

class RewardView : public ActivityView<Action> {
public:
    RewardView(Group parent, Delegate<Action> delegate, AwardListData data, Json configDetail,
               Fn<void()> closeListener1);

private:
    // What is needed to update a row after it is drawn: its own copy of the stage, and its claim
    // button.
    struct Row {
        StageRow data;
        gameUiMod::ClaimButton claim;
    };
    struct Tab {
        int awardType = 1;
        std::vector<StageRow> list;
        // Empty until the page is built, then as long as `list` and in the same order, so one
        // position serves both.
        std::vector<Row> rows;
        Widget<myWidget::Button> oneKey;
    };

    void addTab(Group page, int index);
    Group addRow(int index, std::size_t position);
    void getAward(int index, std::size_t position, const Awards& awards);
    void getAllAward(int index, const Awards& awards);
    void refreshMarks();
    void close();

    // Must stay above `txtName`, which the constructor reads from it: members are initialised in
    // the order of their declaration.
    Json configDetail;
    std::string txtName;
    Count totalLv = 0;
    Fn<void()> closeListener1;
    Widget<tabPanel::TabPanel> panel;
    Tab tabs[2];
};

}
