// The JSON data modules of `data/`, loaded by name on first use.
#pragma once

#include "engine/core/json.hpp"

/// `dataModule("config/vipCfg")` is `data/config/vipCfg.json`, or its patched replacement; absent when there is no
/// such module. The reference holds until the next restart.
const Json& dataModule(std::string_view name);

namespace dataModules {

/// The folder that holds `data/` and `assets/`: the nearest one above the running program.
const std::string& installFolder();

/// Whether the client ships a module of that name.
bool isShipped(std::string_view name);
/// The shipped modules of one folder, sorted: `namesIn("art")` gives "art/chat", "art/levy" ...
std::vector<std::string> namesIn(std::string_view folder);

/// Asked first for every shipped module; nothing leaves the shipped one in use.
using PatchSource = Fn<std::optional<Json>(std::string_view name)>;
void setPatchSource(PatchSource source);

/// The module as it is now, without the cache and without a replacement.
Json read(std::string_view name);
/// From now on, and across restarts, `dataModule(name)` gives the module `replacement`.
void replace(std::string_view name, std::string_view replacement);
/// The next use reads the module again.
void unload(std::string_view name);

}
