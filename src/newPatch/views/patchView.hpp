// One patch check from the version query to its outcome, behind a view that covers the screen.
#pragma once

#include "engine/display/object.hpp"
#include "newPatch/assertsManager.hpp"

namespace patchView {

/// Starts the check. The view removes itself before it calls the outcome.
Group newView(assertsManager::Check check);

}
