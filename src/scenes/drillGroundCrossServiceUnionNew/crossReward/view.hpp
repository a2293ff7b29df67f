// The tabs of the season's rewards: personal ranks, achievements, the union's and, when sent, score achievements.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::crossReward {

class RewardView : public ActivityView<Action> {
public:
    RewardView(Group parent, Delegate<Action> delegate, std::shared_ptr<const Model> model);

    void load();
    void updateRedPoint(bool person, bool rank, bool achievement);

private:
    enum Tab { personTab = 1, achieveTab = 2, unionTab = 3, scoreTab = 4 };

    void makeFrame(const std::vector<std::string>& tabs);
    void addTopLine();
    void drawPersonPage(const gameUiMod::RankPage& page);
    void addAchievements(Group page);
    void refreshOneKey();
    void addOlderUnion(Group page);
    void addNewerUnion(Group page);
    void addScoreAchievements(Group page);
    /// A claim button with the claimed stamp in its place.
    struct Claim {
        Widget<myWidget::Button> button;
        Image stamp;
    };
    Claim addClaim(Group parent, Point place, const std::string& label, Fn<void()> onRelease);

    std::shared_ptr<const Model> model;
    Widget<tabPanel::TabPanel> panel;
    Widget<gameUiMod::AchieveList> achieveList;
    Claim oneKey;
    Widget<tabPanel::TabMenu> unionMenu;
};

}
