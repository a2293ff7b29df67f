// The configurations of server-made activities: fetched once per version, and kept in the store and on the device.
#pragma once

#include "engine/core/json.hpp"

namespace commonActivityMod {

/// Starts a download unless the device holds a finished one of the right version. The activity's entry in the
/// store's `common` section must already have its `baseInfo`.
void checkConfigure(const std::string& commonId);

/// One request for each member of `needDowns`: activity key to an entry with `baseInfo`.
void downloadConfig(const Json& needDowns);

/// Writes the whole section into the current server's file.
void saveConfigure();

}  // namespace commonActivityMod
