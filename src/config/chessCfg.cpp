/*
 * Builds the themes and achievements of the board game from one data module. Screen places are
 * worked out while the tables are built, so they stay as they are until `unload` drops the tables
 * and a later call builds them again.
 */
#include "config/chessCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "launch/screen.hpp"

namespace chessCfg {
namespace {

using configRows::readScreenPoint;

/// The board and its die stand on the foot of the screen, above its bottom inset, as the board's other controls do.
Point readControlPoint(const Json& row) {
    const Point place = readScreenPoint(row);
    // Only a row with "fromBottom" is moved: with an inset of 30, a y of 200 becomes 170.
    return row.has("fromBottom") ? Point{place.x, place.y - EX_B()} : place;
}

Board readBoard(const Json& row) { return {row["map"].list(&Json::integers), row["max"].integer()}; }

/// All themes play on the same boards.
Themes readThemes(const Json& rows, const std::vector<Board>& boards) {
    Themes themes;
    for (const auto& [name, row] : rows.members()) {
        // Each theme gets its own copy of the boards. The top band is read with the plain reader,
        // so the bottom inset doesn't move it.
        themes[name] = {.title = row["title"].string(),
                        .imgPath = row["imgPath"].string(),
                        .leafPath = row["leafPath"].string(),
                        .maps = boards,
                        .pos = {readControlPoint(row["pos"]["dice"]), readControlPoint(row["pos"]["count"])},
                        .imgPathXY = readControlPoint(row["imgPathXY"]),
                        .imgTopXY = readScreenPoint(row["imgTopXY"])};
    }
    return themes;
}

struct Tables {
    const Json& data = dataModule("config/chessCfg");
    Themes tMapCfg = readThemes(data["tMapCfg"], data["maps"].list(readBoard));
    IdTable<AchievementRow> tAchieve = configRows::readAchievements(data["tAchieve"]);
};
ModuleState<Tables> state{"config.chessCfg", Until::restart};

}

const Themes& tMapCfg() { return state->tMapCfg; }
const IdTable<AchievementRow>& tAchieve() { return state->tAchieve; }
void unload() { state.unload(); }

}
