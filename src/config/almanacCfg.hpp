// The 24 solar terms of the almanac.
#pragma once

#include "store/idTable.hpp"

namespace almanacCfg {

struct SolarTerm {
    int id = 0;
    std::string name;
    double C = 0;        ///< The constant from which its day of the month is computed.
    std::string season;  ///< "spring", "summer", "autumn" or "winter".
};

/// Terms 2m - 1 and 2m fall in month m.
const IdTable<SolarTerm>& ST_INFO();
/// By term, what the almanac tells on its day.
const IdTable<std::string>& solarTermsDetails();

/// The day of the month on which the term falls in that year, before the almanac's corrections for single years:
/// floor(Y × 0.2422 + C) less the leap years, Y being the year modulo 1000. The terms of January and February count
/// the leap years before Y, those of later months the leap years up to Y. 0 for an unknown term.
int termDay(int year, int termId);

}
