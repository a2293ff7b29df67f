/*
 * Builds the festival's styles from nested rows: a style holds its personal boxes, and these hold
 * pages with decorations, places and ropes. Screen places are computed during this reading and
 * then kept with the tables.
 */
#include "config/festivalCfg.hpp"

#include "config/rows.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace festivalCfg {
namespace {

Decoration readDecoration(const Json& row) { return {row["path"].string(), configRows::readScreenPoint(row)}; }

Page readPage(const Json& row) { return {row["path"].string(), row["decorations"].list(readDecoration)}; }

// A box without a page number belongs to page 1, so a style with a single page can leave the
// number out.
BoxPlace readBoxPlace(const Json& row) { return {configRows::readScreenPoint(row), row["pageIndex"].integer(1)}; }

// Text positions are offsets, so they go through `readPoint` and not through the reader for screen
// places that the boxes use. `showLight` keeps three states: on, off and not given.
PersonBoxes readBoxes(const Json& row) {
    return {.pathFormat = row["pathFormat"].string(),
            .pages = row["pages"].list(readPage),
            .positions = row["positions"].list(readBoxPlace),
            .textPositions = row["textPositions"].list(configRows::readPoint),
            .ropePath = row["ropePath"].string(),
            .ropeHeights = row["ropeHeights"].numbers(),
            .showLight = row["showLight"].optBoolean(),
            .animationType = row["animationType"].integer(1)};
}

Style readStyle(const Json& row) {
    // Each picture is an object with its path inside; the particle effect is read by "name"
    // instead, as it is no picture.
    const auto pathOf = [&](std::string_view part) { return row[part]["path"].string(); };
    return {.bg = pathOf("bg"),
            .enter = pathOf("enter"),
            .title = pathOf("title"),
            .serverValue = pathOf("serverValue"),
            .shake = pathOf("shake"),
            .red = pathOf("red"),
            .bell = pathOf("bell"),
            .drop = pathOf("drop"),
            .particle = row["particle"]["name"].string(),
            .personBoxes = readBoxes(row["personBoxes"])};
}

struct Tables {
    const Json& data = dataModule("config/festivalCfg");
    IdTable<Style> tStyles = readIdTable(data["tStyles"], readStyle);
};
ModuleState<Tables> state{"config.festivalCfg", Until::restart};

}

const IdTable<Style>& tStyles() { return state->tStyles; }

}
