#include "config/territoryCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace territoryCfg {
namespace {

struct Tables {
    const Json& data = dataModule("config/territoryCfg");
    double scrollWidth = data["scrollWidth"].number();
    double scrollHeight = data["scrollHeight"].number();
    IdTable<Theme> themeCfg = readIdTable(data["themeCfg"], readTheme);
};
ModuleState<Tables> state{"config.territoryCfg", Until::restart};

}

double scrollWidth() { return state->scrollWidth; }
double scrollHeight() { return state->scrollHeight; }
const IdTable<Theme>& themeCfg() { return state->themeCfg; }

Theme readTheme(const Json& row) { return {.bgPath = row["bgPath"].string(), .posCfgIdx = row["posCfgIdx"].integer()}; }

}
