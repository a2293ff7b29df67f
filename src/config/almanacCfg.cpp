/*
 * Reads the solar terms and their texts from one data module and computes from a term's constant
 * the day on which it falls.
 */
#include "config/almanacCfg.hpp"

#include <cmath>

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace almanacCfg {
namespace {

SolarTerm readTerm(const Json& row) {
    return {.id = row["id"].integer(),
            .name = row["name"].string(),
            .C = row["C"].number(),
            .season = row["season"].string()};
}

struct Tables {
    const Json& data = dataModule("config/almanacCfg");
    IdTable<SolarTerm> ST_INFO = readIdTable(data["ST_INFO"], readTerm);
    IdTable<std::string> solarTermsDetails = readTextTable(data["solarTermsDetails"]);
};
ModuleState<Tables> state{"config.almanacCfg", Until::restart};

}

const IdTable<SolarTerm>& ST_INFO() { return state->ST_INFO; }
const IdTable<std::string>& solarTermsDetails() { return state->solarTermsDetails; }

int termDay(int year, int termId) {
    constexpr double daysPerYear = 0.2422;
    constexpr int lastTermOfFebruary = 4;
    const SolarTerm* term = ST_INFO().find(termId);
    if (term == nullptr) return 0;
    const int y = year % 1000;
    const double counted = termId <= lastTermOfFebruary ? y - 1 : y;
    // Rounds down also below zero. In 2024, term 3 counts floor(23 / 4) = 5 leap years and term 5
    // counts 24 / 4 = 6. In 2000, term 1 has counted = -1 and gets -1, which adds a day; integer
    // division would give 0.
    const double leapYears = std::floor(counted / 4);
    return static_cast<int>(std::floor(y * daysPerYear + term->C) - leapYears);
}

}
