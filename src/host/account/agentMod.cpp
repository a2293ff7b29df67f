#include "host/account/agentMod.hpp"

#include "engine/platform/environment.hpp"

int agentMod::getUserPresetUrlIdx(std::string_view urlKey) { return setting("presetUrls")[urlKey].integer(); }
