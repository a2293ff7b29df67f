// The map from the asset paths that the game asks for to the patched files. It only grows while the process lives.
#pragma once

#include "newPatch/model/model.hpp"

namespace resLoader {

void initResLoader();
/// Registers the assets of one patch folder; a later patch wins.
void addResourceContent(const std::string& dirPath, const std::string& fileInfoPath, newPatch::Flags& flags);
/// Relative to the documents directory.
std::optional<std::string> getResPath(const std::string& assetPath);
std::optional<std::string> getResMapData(const std::string& assetPath);
void setResMapData(const std::string& patchedFile, const std::string& assetPath);

}
