// A guard's fight, played back over the whole exploration screen: the two sides, one clash, the bars drop, and a
// victory or defeat view.
#pragma once

#include "engine/display/view.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "scenes/championChinaNew1/pve/model.hpp"

namespace championChinaNew1::pve {

class FightEvent : public View {
public:
    explicit FightEvent(Group parent);

    /// `onComplete` follows the closing of the result view.
    void play(const ExploreOutcome& outcome, Fn<void()> onComplete);

private:
    void clash(Group fight, Object enemy, Object me, const ExploreOutcome& outcome, Fn<void()> onComplete);
    void showResult(const ExploreOutcome& outcome, Fn<void()> onComplete);
    void updateEnemyBlood(std::optional<Count> value);
    void updateMyBlood(std::optional<Count> value);

    Widget<gameUiMod::ProgressBar> enemyBar;
    Widget<gameUiMod::ProgressBar> myBar;
    Count enemyMax = 0;
    Count myMax = 0;
};

}
