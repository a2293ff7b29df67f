// The frame of the player feast, through which the courtyard and the hall show.
#pragma once

#include "host/kit/gameUi/board.hpp"
#include "old_scenes/playerFeast/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace playerFeast {

class BoardBgView : public ActivityView<Action> {
public:
    BoardBgView(Group parent, Delegate<Action> delegate);

    /// Where the entrance and the feast table go, beneath the frame.
    Group content() const { return views; }
    void load();
    void hideRuleBook();

private:
    Group views;
    Widget<gameUiMod::Board> board;
};

}
