/*
 * Reads the territory map's measurements, provinces, pictures, bosses and cross-attack settings
 * from one data module and serves them from one shared state. Small readers each convert one kind
 * of row, and Tables applies them in turn as it is built. The themes use the type and reader of
 * territoryCfg. The boss table depends on a feature switch as well as on the data, so it may be
 * absent.
 */
#include "config/newTerritoryCfg.hpp"

#include "config/rows.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "modules/navigation/logicMod.hpp"

namespace newTerritoryCfg {
namespace {

Province readProvince(const Json& row) {
    return {.id = row["id"].integer(),
            .name = row["name"].string(),
            .imgType = row["imgType"].integer(),
            .ceilX = row["ceilX"].integer(),
            .ceilY = row["ceilY"].integer()};
}

// A row without a scale gets 1, which leaves the picture's size unchanged. The offsets are two
// separate fields in the data and are joined into one point here.
ProvincePicture readPicture(const Json& row) {
    return {.imgPath = row["imgPath"].string(),
            .scale = row["scale"].number(1),
            .offset = {row["offsetX"].number(), row["offsetY"].number()}};
}

Boss readBoss(const Json& row) {
    return {.npcId = row["npcId"].string(),
            .imgPath = row["imgPath"].string(),
            .name = row["name"].string(),
            .scale = row["scale"].number(1),
            .offset = {row["offsetX"].number(), row["offsetY"].number()}};
}

// With the switch off the result is no table at all, which callers can tell from a table without
// bosses. The switch is asked only while Tables is built, so turning it later does not change a
// state that already exists.
std::optional<IdTable<Boss>> readBosses(const Json& rows) {
    if (!logicMod::isKgOn("mainGameLevel")) return std::nullopt;
    return readIdTable(rows, readBoss);
}

struct Tables {
    // Has to come before the other members, which are initialised from it in the order of
    // declaration.
    const Json& data = dataModule("config/newTerritoryCfg");
    double scrollWidth = data["scrollWidth"].number();
    double scrollHeight = data["scrollHeight"].number();
    double ceilWidth = data["ceilWidth"].number();
    double ceilHeight = data["ceilHeight"].number();
    IdTable<territoryCfg::Theme> themeCfg = readIdTable(data["themeCfg"], territoryCfg::readTheme);
    IdTable<Province> provincePosCfg = readIdTable(data["provincePosCfg"], readProvince);
    IdTable<ProvincePicture> provinceImgCfg = readIdTable(data["provinceImgCfg"], readPicture);
    std::optional<IdTable<Boss>> bossTypeCfg = readBosses(data["bossTypeCfg"]);
    int crossAttackNeedPropId = data["crossAttackNeedPropId"].integer();
    // Uses the reader for screen points, where the campaign map's coordinates go through
    // readPoint; the two are separate functions, so keep to this one for these positions.
    IdTable<Point> crossAttackGovernorPosCfg =
        readIdTable(data["crossAttackGovernorPosCfg"], configRows::readScreenPoint);
    IdTable<std::string> debuffNameCfg = readTextTable(data["debuffNameCfg"]);
};
ModuleState<Tables> state{"config.newTerritoryCfg", Until::restart};

}

double scrollWidth() { return state->scrollWidth; }
double scrollHeight() { return state->scrollHeight; }
double ceilWidth() { return state->ceilWidth; }
double ceilHeight() { return state->ceilHeight; }
const IdTable<territoryCfg::Theme>& themeCfg() { return state->themeCfg; }
const IdTable<Province>& provincePosCfg() { return state->provincePosCfg; }
const IdTable<ProvincePicture>& provinceImgCfg() { return state->provinceImgCfg; }
// Callers must check that the optional holds a table before they look up a boss in it.
const std::optional<IdTable<Boss>>& bossTypeCfg() { return state->bossTypeCfg; }
int crossAttackNeedPropId() { return state->crossAttackNeedPropId; }
const IdTable<Point>& crossAttackGovernorPosCfg() { return state->crossAttackGovernorPosCfg; }
const IdTable<std::string>& debuffNameCfg() { return state->debuffNameCfg; }

}
