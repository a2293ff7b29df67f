// The event's rewards: the rank reward with its brackets, and the achievement rewards.
#pragma once

#include "host/kit/myWidget.hpp"
#include "host/kit/tabPanel.hpp"
#include "scenes/catastrophe/main/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace catastrophe {

// Works on its own copies of the claim states, filled from `record` at construction, so a claim
// shows at once without a new reply.
class RewardView : public ActivityView<RewardAction> {
public:
    RewardView(Group parent, Delegate<RewardAction> delegate, RewardRecord record);

private:
    void addPersonalTab(Group page);
    void addAchievementTab(Group page);
    Group addAchievement(Group content, std::size_t index);
    void close();

    RewardRecord record;
    // -1 before claiming has begun, above 0 once claimed.
    int rewardState = -1;
    std::vector<RewardRecord::Achievement> achievementList;
    Widget<tabPanel::TabPanel> gView;
};

}
