// Who used which item and what it brought: the latest on a bar, and all of them page by page.
#pragma once

#include "host/kit/gameUi/billboard.hpp"
#include "scenes/commonActivity/action.hpp"
#include "scenes/frame/activityView.hpp"

namespace commonActivity {

Widget<gameUiMod::Billboard> createBottomNotice(Group parent, Delegate<Action> delegate);

}
