// The hub: the stage line, the three pillars between two layers of the event's animation, the server's repair count
// with its boxes, the ways into the fight and the rewards, and the publicity panel of the last stage.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "scenes/catastrophe/component.hpp"
#include "scenes/catastrophe/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace catastrophe {

class MainView : public ActivityView<Action> {
public:
    /// The frame, which stands until the first reply.
    MainView(Group parent, Delegate<Action> delegate);

    void load(const std::shared_ptr<ActiveData>& activeData);
    void updateTime(const std::string& stateTxt, const std::string& formatTime);
    void updateView(const ActiveData& activeData);
    void updateRedPoint(bool isShown);
    void playOpeningAnimation(const std::vector<Column>& columnInfo);

private:
    void createActivityGroup();
    void initProgress();
    void updateActivityShowByStage(int stage);
    void updateRepairTxt(const std::vector<Column>& columnInfo);
    void updatePublicityShow(bool publicityResult);
    void openTip();

    Widget<gameUiMod::Board> gView;
    Group gActivity;
    Group gPublicity;
    Widget<ColumnGroup> columns;
    Widget<myWidget::Button> btnEnter;
    Widget<myWidget::Button> btnReward;
    Group gTime;
    Text txtTip;
    Text txtTime;
    // Parts of the activity group.
    Group prepareCaption;
    Group countBlock;
    Text countText;
    Widget<gameUiMod::ProgressBar> bar;
    Group boxes;
    Group repairCaption;
    Image repairTxt;
    Group tipsBtnClickPop;
    // Of the publicity panel.
    Image publicityPicture;
    Image publicityTitle;
    Group publicityText;
    std::shared_ptr<ActiveData> shown;
};

}
