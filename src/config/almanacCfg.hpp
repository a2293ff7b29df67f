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

}
