// The achievements overlay and its three tabs.
#pragma once

#include "host/kit/tabPanel.hpp"
#include "scenes/chess/achieve/action.hpp"
#include "scenes/chess/overlay.hpp"

namespace chess {

class AwardView;

// Acts as the delegate of its own tabs, so a page needs to know AchieveAction but not this class.
class AchieveScene : public Overlay, public AchieveAction {
public:
    void willHide() override;

    void getAward(int id, int position, Fn<void()> onClaimed) override;
    void getRankAward(Fn<void()> onClosed) override;
    void oneKeyGetAward(AchieveType getType, Fn<void()> onSuccess) override;
    void reload(AchieveType getType, Fn<void(const Achievements&)> onSuccess) override;
    void showRedDot(AchieveType type, bool isShown) override;

private:
    void build() override;

    Widget<tabPanel::TabMenu> tabs;
    // Empty until the rank page is made; kept so that a change of tab can start or stop its
    // countdown.
    Ref<AwardView> awardView;
};

}
