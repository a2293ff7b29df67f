// The hub: the frame and its buttons first, then what the reply of "Throne.Enter" says.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/championChinaNew1/entrance/action.hpp"
#include "scenes/championChinaNew1/entrance/model.hpp"
#include "scenes/frame/activityView.hpp"

namespace championChinaNew1::entrance {

// What the constructor builds stays for the view's life; load empties content and figureLayer and
// fills them from the record.
class EntranceView : public ActivityView<Action> {
public:
    EntranceView(Group parent, Delegate<Action> delegate);

    void load(const EnterData& data);

private:
    void addSpines();
    void addButtons();
    void addInfoPanel(const EnterData& data);
    void addTripodList(const EnterData& data);
    void addWinner(const ResultInfo& info);
    void addServerListButton(const EnterData& data);
    void showServerList(const EnterData& data);
    void showReissueGift(const Awards& gift);
    // Works on the heading and the fire that addInfoPanel makes, so it must run after it.
    void setHeading(const std::string& heading, bool isFire);

    Group panel;
    // Holds the winner's figure, between the two skeletons in drawing order.
    Group figureLayer;
    Group content;
    Widget<myWidget::Button> btnAward;
    Widget<myWidget::Button> btnAchievement;
    Object enterSprite;
    // The info panel.
    Object infoBox;
    Image tripod;
    Object fire;
    Text heading;
};

}
