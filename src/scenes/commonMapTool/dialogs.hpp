// The two ways to a map: naming a new one, and choosing a saved one.
#pragma once

#include "scenes/commonMapTool/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace commonMapTool {

void openCreateDialog(Group parent, Delegate<Action> delegate);
void openModifyDialog(Group parent, Delegate<Action> delegate);

}
