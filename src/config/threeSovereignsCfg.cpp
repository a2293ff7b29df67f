#include "config/threeSovereignsCfg.hpp"

#include "config/rows.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace threeSovereignsCfg {
namespace {

struct Tables {
    const Json& data = dataModule("config/threeSovereignsCfg");
    IdTable<std::string> ImgCfg = readTextTable(data["ImgCfg"]);
    IdTable<std::string> DetailCfg = readTextTable(data["DetailCfg"]);
    IdTable<Point> IconPosCfg = readIdTable(data["IconPosCfg"], configRows::readPoint);
    IdTable<std::string> rankStrConfig = readTextTable(data["rankStrConfig"]);
};
ModuleState<Tables> state{"config.threeSovereignsCfg", Until::restart};

}

const IdTable<std::string>& ImgCfg() { return state->ImgCfg; }
const IdTable<std::string>& DetailCfg() { return state->DetailCfg; }
const IdTable<Point>& IconPosCfg() { return state->IconPosCfg; }
const IdTable<std::string>& rankStrConfig() { return state->rankStrConfig; }

}
