// Names for data modules that are loaded only when they are first read.
#pragma once

#include "engine/core/json.hpp"

namespace globalMgr {

/// Declares a name, or declares it anew; a value that was already read stays.
void declareMod(std::string_view globalName, std::string_view modPath);
/// Absent for a name that is not declared, and for a module that yields nothing or only a boolean.
const Json& get(std::string_view globalName);
/// Forgets every declaration.
void releaseMod();

}
