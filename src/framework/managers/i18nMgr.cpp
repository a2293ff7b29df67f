/*
 * Holds the indexes of one language at a time and answers lookups of texts and picture paths from
 * them. `setLangFlag` must run before the lookups can find anything.
 */
#include "framework/managers/i18nMgr.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "i18n/i18n.hpp"

namespace i18nMgr {
namespace {

struct State {
    std::string langFlag;
    Json assetIndex;
    i18n::StringTable stringIndex;
};
ModuleState<State> state{"framework.managers.i18nMgr", Until::process};

}

void init() { *state = {}; }

void setLangFlag(const std::string& flag) {
    if (flag == state->langFlag) return;
    *state = {.langFlag = flag, .assetIndex = dataModule(i18n::moduleOf(flag, "asset_index"))};
    // The assignment above emptied the string index, so no text of the previous language remains
    // among these tables.
    for (const std::string& table : dataModule(i18n::moduleOf(flag, "string_index"))["tables"].strings()) {
        i18n::assignFrom(state->stringIndex, table);
    }
}

std::string getLangFlag() { return state->langFlag; }

std::optional<std::string> get(int key) {
    if (const std::string* found = lookUp(state->stringIndex, key)) return *found;
    return std::nullopt;
}

AssetPath getAssetPath(const std::string& path) {
    const Json& replacement = state->assetIndex[path];
    // Without a replacement, the path asked for comes back unchanged.
    return {.path = replacement.string(path), .isReplaced = replacement.exists()};
}

}
