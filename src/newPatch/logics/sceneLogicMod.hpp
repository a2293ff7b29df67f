// The patch folders at start-up, and what a server's answer means for the device.
#pragma once

#include "newPatch/model/model.hpp"

namespace sceneLogicMod {

/// Makes the patch folder and the saved-version file. After an update of the app it first forgets the bug fixes,
/// which were made for the old one. What a download or an unpacking that a kill cut short left goes too.
void tryInitPatch();

/// The server has named nothing to download.
bool isModIllegal(const newPatch::Model& model);
bool isServerAndLocalVerMatch(const newPatch::Model& model);

}
