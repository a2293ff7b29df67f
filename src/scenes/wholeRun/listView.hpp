// The races that are running or still paying out.
#pragma once

#include "scenes/frame/activityView.hpp"
#include "scenes/wholeRun/action.hpp"

namespace wholeRun {

class ListView : public ActivityView<Action> {
public:
    ListView(Group parent, Delegate<Action> delegate);
};

}
