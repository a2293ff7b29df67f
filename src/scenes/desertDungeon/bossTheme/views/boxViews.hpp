// What the scene knows of a treasure-box screen of the cross-server boss, current or older.
#pragma once

#include "scenes/desertDungeon/bossTheme/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::boss {

class CrossBoxScreen : public ActivityView<Action> {
public:
    /// Fills the backdrop that the constructor built.
    virtual void load(const RankRecord& params) = 0;
    /// Stops every timer of the screen.
    virtual void destroy() = 0;

protected:
    CrossBoxScreen(Group parent, Delegate<Action> delegate);
    /// The backdrop: background, a touch shield, the content group and the close button.
    void addFrame();

    Group gContent;
};

/// The current screen: a list of boxes, or the killer's cave and its game.
Ref<CrossBoxScreen> createCrossBoxView(Group parent, Delegate<Action> delegate);
/// The older screen: one box, or the cave and the lamp game.
Ref<CrossBoxScreen> createCrossBoxViewOld(Group parent, Delegate<Action> delegate);

}
