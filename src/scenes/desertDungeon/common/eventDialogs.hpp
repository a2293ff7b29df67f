// What the draw, wheel and merchant dialogs take from the event module.
#pragma once

#include "scenes/desertDungeon/common/eventHandle.hpp"

namespace desertDungeon::eventHandle::detail {

/// Closes the open dialog and opens an empty one in the scene's group.
Group newDialog();
void handle(HandleEventArgs args);
void checkGameover();
void updateRole();

}
