// The chapter achievements: a level a box, claimed one by one.
#pragma once

#include "host/kit/gameUi/board.hpp"
#include "scenes/desertDungeon/arabTheme/chapter/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::arabChapter {

class AchievementView : public ActivityView<Action> {
public:
    AchievementView(Group parent, Delegate<Action> delegate);
    void load(const AchievementData& achievementData);

private:
    // Static, as it depends on the level alone: load sums heights of levels that have no box yet.
    static double heightOf(const AchievementLevel& level);
    Object addLevel(const AchievementLevel& level);

    Widget<gameUiMod::Board> gView;
    // Names the achievement in a claim; like curChapterId, it is filled by load.
    int id = 0;
    Count curChapterId = 0;
};

}
