// The hot-update system as the rest of the client sees it.
#pragma once

#include "engine/core/basics.hpp"

namespace assertsManager {

/// Prepares the patch folders and has data modules looked up among the patched ones first.
void init();

struct Check {
    std::string modName;
    std::string subModName;
    /// Exactly one of them is called, once.
    Fn<void()> funcCallBack;
    Fn<void()> errorListener;
};
void checkPatchMod(Check check);

/// Where the patched copy of an asset lies in the documents directory; empty when there is none.
std::string getAssetsPath(const std::string& sourcePath);

}
