// The tabs of the season's rewards: personal ranks, achievements, the union's and, when sent, score achievements.
#pragma once

#include "host/kit/gameUiMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace drillGround::crossReward {

class RewardView : public ActivityView<Action> {
public:
    RewardView(Group parent, Delegate<Action> delegate);

    void load(const Cache& data);
    /// Keeps the record that a claim has marked, for what is drawn after it.
    void setData(const Cache& data) { cache = data; }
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
    gameUiMod::ClaimButton addClaim(Group parent, Point place, const std::string& label, Fn<void()> onRelease);

    Cache cache;
    Widget<tabPanel::TabPanel> panel;
    Widget<gameUiMod::AchieveList> achieveList;
    gameUiMod::ClaimButton oneKey;
    Widget<tabPanel::TabMenu> unionMenu;
};

}
