// The player's option flags, which the server keeps.
#pragma once

#include "engine/core/json.hpp"

namespace oneKeyRecordMod {

/// Takes over the options of the enter reply.
void init(const Json& oneKeySet);

}
