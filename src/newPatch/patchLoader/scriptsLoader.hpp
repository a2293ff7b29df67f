// The patched texts of data modules, kept for the whole process. They are only ever parsed: a patch holds no code.
#pragma once

#include "newPatch/model/model.hpp"

namespace scriptsLoader {

/// From now on a shipped data module is looked for among the patched texts first. One that does not parse is ignored.
void initScriptsLoder();
/// Registers the modules of one patch; a later patch wins.
void addScriptContent(const std::string& scriptPath, const std::string& fileInfoPath, newPatch::Flags& flags);
/// By dotted name: "config.vipCfg".
std::optional<std::string> getPatchData(const std::string& name);
void setPatchData(std::string content, const std::string& name);

}
