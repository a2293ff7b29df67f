// The tips shown while a screen loads or a result is settled.
#pragma once

#include "engine/core/basics.hpp"

namespace loadTextCfg {

enum class Context { empire = 1, envoyDuel = 2, settling = 3 };

/// Empty for an unknown context.
std::vector<std::string> getStr(Context index);

}
