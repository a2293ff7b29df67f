// The language manager: a language's index of texts and of replacement pictures. It outlasts a restart.
#pragma once

#include "engine/core/basics.hpp"

namespace i18nMgr {

/// Loads the manager, with no language set.
void init();

/// Loads the two indexes of that language, unless it is the current one.
void setLangFlag(const std::string& flag);
std::string getLangFlag();

std::optional<std::string> get(int key);

struct AssetPath {
    std::string path;
    bool isReplaced = false;
};

AssetPath getAssetPath(const std::string& path);

}
