/*
 * Reads the tripod table into typed rows, keeps them as module state and answers lookups by id
 * from them until unload drops them.
 */
#include "scenes/championChinaNew1/component.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace championChinaNew1::component {
namespace {

constexpr std::string_view tableName = "config/tripodTypeCfg";

std::optional<Point> readPoint(const Json& point) {
    // A point needs both coordinates; one with just x counts as absent and is not placed at y 0.
    if (!point["x"].exists() || !point["y"].exists()) return std::nullopt;
    return Point{point["x"].number(), point["y"].number()};
}

struct State {
    std::vector<TripodRow> rows = [] {
        std::vector<TripodRow> read;
        for (const Json& row : dataModule(tableName)["tripods"]) {
            read.push_back({.id = row["id"].integer(),
                            .name = row["name"].string(),
                            .imgText = row["imgText"].string(),
                            .pos = readPoint(row["pos"]),
                            .nineTripodPos = readPoint(row["nineTripodPos"])});
        }
        return read;
    }();
};
ModuleState<State> state{"scenes.championChinaNew1.component", Until::restart};

}

const std::vector<TripodRow>& tripodTypeCfg() { return state->rows; }

// The pointer leads into the stored rows, so do not keep it past unload.
const TripodRow* tripodRow(int tripodId) {
    for (const TripodRow& row : state->rows)
        if (row.id == tripodId) return &row;
    return nullptr;
}

std::string tripodName(int tripodId) {
    const TripodRow* row = tripodRow(tripodId);
    return row ? row->name : std::string();
}

void unload() {
    // The parsed rows and the table they came from are dropped together, so that the next use does
    // not mix old rows with a new table.
    state.unload();
    dataModules::unload(tableName);
}

}
