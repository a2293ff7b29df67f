/*
 * Maps global names to data modules, loads a module through `packageMgr` on the first read and
 * keeps its value until `releaseMod`.
 */
#include "framework/managers/globalMgr.hpp"

#include "engine/core/moduleState.hpp"
#include "framework/managers/packageMgr.hpp"

namespace globalMgr {
namespace {

struct Global {
    std::string modPath;
    Json value;
};
ModuleState<std::map<std::string, Global, std::less<>>> globals{"framework.globalMgr", Until::process};

}

void declareMod(std::string_view globalName, std::string_view modPath) {
    (*globals)[std::string(globalName)].modPath = modPath;
}

const Json& get(std::string_view globalName) {
    static const Json nothing;
    Global* global = lookUp(*globals, globalName);
    if (!global) return nothing;
    if (global->value.isNull()) {
        const Json& loaded = packageMgr::require(global->modPath);
        // A boolean is not stored, so the value stays null and the next read asks `packageMgr`
        // again.
        if (!loaded.isBool()) global->value = loaded;
    }
    return global->value;
}

void releaseMod() { globals.unload(); }

}
