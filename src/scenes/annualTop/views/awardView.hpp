// The season's achievements: a ladder of rewards at season-score thresholds, claimed one by one or all at once, with
// the time left in the season.
#pragma once

#include "host/kit/myWidget.hpp"
#include "scenes/annualTop/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace annualHall {

class AwardView : public ActivityView<Action> {
public:
    AwardView(Group parent, Delegate<Action> delegate, AchievementData achievementData, Json year, int seasonIndex);

    /// Builds the content again from `achievementData`, the scroll position too.
    void load();

private:
    Group addEntryRow(Group list, int index, double y);
    void refreshOneKey();
    bool hasClaimable() const;
    void close();

    AchievementData achievementData;
    Json year;
    int seasonIndex = 0;
    Group contentG;
    Widget<myWidget::Button> oneKeyButton;
};

}
