/*
 * Reads the rows of an entrance's reply into players and poster items, with the given default
 * where a field is missing, and tells which layout the halls show.
 */
#include "scenes/annualYears/years.hpp"

#include "engine/core/text.hpp"
#include "modules/navigation/logicMod.hpp"
#include "scenes/annualYears/entrance.hpp"

namespace annualYears {

// Any state but 0 picks the newer layout.
bool isNewLayout() { return logicMod::getKgState("xuanyuan2025") != 0; }

std::string yearText(const Json& year) { return year.isNumber() ? text::cat(year.count()) : year.string("0"); }

Player readPlayer(const Json& row) {
    return {.userId = row["userId"],
            .name = row["name"].string(),
            .areaId = row["areaId"].integer(),
            .headId = row["headId"].integer(1001),
            .headWearId = row["headWearId"].integer()};
}

PosterItem readPosterItem(const Json& row) {
    return {.displayType = row["displayType"].as(PosterItem::Type::award),
            .props = readAward(row["props"]),
            .id = row["id"].integer()};
}

}
