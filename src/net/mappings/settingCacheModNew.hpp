// The versioned server configurations: kept on the device per game server, and fetched only when they have changed.
#pragma once

#include <span>

#include "engine/core/json.hpp"

namespace settingCacheModNew {

struct ActionKey {
    std::string_view serverKey;
    /// The member of the server's local table that holds the configuration.
    std::string_view localKey;
    void (*apply)(const Json& configuration);
};

/// In the order of applying.
std::span<const ActionKey> t_actionKey();

/// Fetches what `configVersion` (a list of {configKey, ver}) says has changed, applies every configuration that it
/// lists and calls `onApplied`. When the fetch fails nothing is applied, and `onFail` follows the error pop-up.
void start(const Json& configVersion, Fn<void()> onApplied, Fn<void()> onFail = {});

/// For a session that outlasts a round: fetches, silently, what a later `configVersion` says has changed since and
/// applies those configurations alone, then calls `onRenewed`. When the fetch fails nothing is applied, and `onFail`
/// runs.
void renew(const Json& configVersion, Fn<void()> onRenewed, Fn<void()> onFail);

/// Applies one stored configuration, provided that this login's version list names it.
void loadCfgData(std::string_view localKey);

}  // namespace settingCacheModNew
