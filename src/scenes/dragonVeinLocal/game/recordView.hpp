// "奖励记录": the rewards of the board's lightings, loaded page by page down to page 1.
#pragma once

#include "lib/ui/lists.hpp"
#include "scenes/dragonVeinLocal/game/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace dragonVeinLocal {

class RecordView : public ActivityView<Action> {
public:
    /// From the page that the model holds now.
    RecordView(Group parent, Delegate<Action> delegate);

private:
    Object addRow(int index);
    void loadMore();

    /// Every row loaded so far, in the order loaded.
    Json tAllNotice;
    Ref<ui::PagedList> list;
};

}
