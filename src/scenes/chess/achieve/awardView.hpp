// The tab of rank awards, with the player's own claim.
#pragma once

#include "engine/core/timer.hpp"
#include "engine/display/text.hpp"
#include "scenes/chess/achieve/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace chess {

class AwardView : public ActivityView<AchieveAction> {
public:
    AwardView(Group parent, Delegate<AchieveAction> delegate, TabAreas areas, const Visit& visit);

    /// The countdown runs only while the tab is shown.
    void setCounting(bool isCounting);

private:
    void addClaim(RankAward state, Point place);
    void showTimeLeft() const;

    /// Only in the claiming period.
    std::optional<ServerStamp> awardTime;
    Text topLine;
    Timer countdown;
};

}
