// The outcome of a boss fight: the killer or the escape, the damage ranking with the player's own line, one or two
// tabs, and the way on: the hub, the boxes beneath, or a countdown into the cross-server fight.
#pragma once

#include "engine/core/timer.hpp"
#include "scenes/desertDungeon/bossTheme/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::boss {

class RankView : public ActivityView<Action> {
public:
    static Ref<RankView> init(Group parent, Delegate<Action> delegate);
    RankView(Group parent, Delegate<Action> delegate);

    void load(const RankRecord& record);
    void stopCountdown() { countdown.cancel(); }

private:
    void addRanking(Group parent, const Json& boss, bool isCross, double bottom);
    void goToCrossBoss();

    Group content;
    Group btnClose;
    Fn<void()> closeListener;
    Timer countdown;
};

}
