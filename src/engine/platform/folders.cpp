/*
 * Turns a relative name into a path below one of the environment's two folders, and shows it to an
 * optional check.
 */
#include "engine/platform/folders.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/platform/environment.hpp"

namespace folders {
namespace {
ModuleState<Fn<void(const Lookup&)>> lookupCheck{"engine.folders", Until::process};
}

files::Path root(Directory directory) {
    return directory == Directory::documents ? environment().documentsFolder : environment().resourceFolder;
}

std::optional<files::Path> pathForFile(std::string_view relative, Directory directory, bool isMisspeltRemoved) {
    auto path = files::inside(root(directory), relative);
    // An exception from the check passes on to the caller, who then gets no path.
    if (path && *lookupCheck) (*lookupCheck)({relative, directory, isMisspeltRemoved});
    return path;
}

void setLookupCheck(Fn<void(const Lookup&)> check) { *lookupCheck = std::move(check); }

}
