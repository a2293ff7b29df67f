// The festival activities that the server configures.
#pragma once

#include "engine/core/json.hpp"

namespace commonActivityModel {

bool isOpenFunction();
/// The list of all of them.
const Json& getCommonActivity();
/// Whether the entry icon of one of them shows now.
bool isTime(const Json& activity);

}
