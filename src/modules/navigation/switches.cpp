/*
 * Reads named switches from an activity store and a version store; isKgOn accepts exactly 1 as on.
 */
#include "store/switches.hpp"

#include "modules/navigation/logicMod.hpp"

namespace logicMod {

int getKgState(std::string_view key) { return valueOr(gConfigure::activityKg(), key); }

bool isKgOn(std::string_view key) { return getKgState(key) == 1; }

// Tells a key that is absent (nullopt) from one stored as 0.
std::optional<int> getStoredKgState(std::string_view key) {
    const int* value = lookUp(gConfigure::activityKg(), key);
    return value ? std::optional(*value) : std::nullopt;
}

int getVersionKgState(std::string_view key) { return valueOr(gConfigure::versionKg(), key); }

}  // namespace logicMod
