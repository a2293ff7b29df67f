// Texts that live apart from the code, by numeric id, in the current language.
#pragma once

#include <map>

#include "engine/core/basics.hpp"

namespace i18n {

inline constexpr char defaultLangFlag[] = "zh-chs";

using StringTable = std::map<int, std::string>;

/// The start-up step: loads the default language and logs one of its texts.
void load();

/// Loads the table of that language, or of the current one. A language that does not ship has no texts.
void init(std::optional<std::string> langFlag = {});
/// Frees the table until the next `init`.
void dispose();

std::optional<std::string> get(int id);

/// Copies the entries of a table module into `target` and unloads the module, so that only the copy stays in memory.
void assignFrom(StringTable& target, std::string_view module);

/// The name of one of a language's data modules.
std::string moduleOf(std::string_view langFlag, std::string_view name);

}
