#include "store/switches.hpp"

#include "modules/navigation/logicMod.hpp"

namespace logicMod {

int getKgState(std::string_view key) { return valueOr(gConfigure::activityKg(), key); }

bool isKgOn(std::string_view key) { return getKgState(key) == 1; }

int getVersionKgState(std::string_view key) { return valueOr(gConfigure::versionKg(), key); }

}  // namespace logicMod
