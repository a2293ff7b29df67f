// The players ranked by the chapter they have reached.
#pragma once

#include "host/kit/gameUi/board.hpp"
#include "scenes/desertDungeon/arabTheme/chapter/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace desertDungeon::arabChapter {

class RankView : public ActivityView<Action> {
public:
    RankView(Group parent, Delegate<Action> delegate);
    void load(const RankData& rankData);

private:
    Widget<gameUiMod::Board> gView;
    Text myRankText;
    Text myProgressText;
};

}
