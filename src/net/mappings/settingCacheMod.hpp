// The legacy configuration cache, keyed by the commands "9901" to "9945". Nothing of it reaches the data store.
#pragma once

#include <map>

#include "engine/core/basics.hpp"

namespace settingCacheMod {

/// Command to its short number, 1 to 45.
const std::map<std::string, int>& t_actionNum();
/// Command to the member of a local table that holds its configuration. Three commands have none.
const std::map<std::string, std::string>& t_actionKey();

/// There are no versions to check: completes at once.
void start(Fn<void()> externalFunc);
/// Fetches one configuration and stores it as it came. A command without a key name is not sent.
void updateInterface(const std::string& cmd, Fn<void()> externalFunc);
/// Once per app version, removes the legacy configurations from all local files.
void deleteAllCfg();

// The server configurations have taken over from these two.
inline void loadCfgData(std::string_view /*key*/) {}
inline void upLoadCfg() {}

}  // namespace settingCacheMod
