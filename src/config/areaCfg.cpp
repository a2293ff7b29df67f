/*
 * Looks its words up in the data module at each call and returns them as copies, with no table
 * kept here.
 */
#include "config/areaCfg.hpp"

#include "engine/core/dataModules.hpp"

namespace areaCfg {
namespace {

const Json& table() { return dataModule("config/areaCfg"); }

}

std::string tCombineAreaName(int platformType, int combineTimes) {
    const Json& series = table()["tCombineAreaName"].nth(platformType);
    // The inner lookup is the fallback: with three words in the series, five merges give the word
    // at 1.
    return series.nth(combineTimes).string(series.nth(1).string());
}

std::string tNormalAreaName(int platformType) { return table()["tNormalAreaName"].nth(platformType).string(); }

std::string xuanyuanAreaName() { return table()["xuanyuanAreaName"].string(); }
std::string hundunAreaName() { return table()["hundunAreaName"].string(); }
std::string returningAreaName() { return table()["returningAreaName"].string(); }

}
