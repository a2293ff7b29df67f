// The fixed data of the nine tripods, by tripod id. The contest's scenes unload it when they end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/geometry.hpp"

namespace championChinaNew1::component {

/// The tripod ids run from 1 to this.
inline constexpr int tripodCount = 9;

struct TripodRow {
    int id = 0;
    std::string name;                    ///< Without the word "鼎".
    std::string imgText;                 ///< The picture of the name.
    std::optional<Point> pos;            ///< On the map picture, 2250 by 1216.
    std::optional<Point> nineTripodPos;  ///< On the final battle's field, 750 by 1624.
};

/// In tripod-id order; empty when the table is missing.
const std::vector<TripodRow>& tripodTypeCfg();
/// Null for an id without a row.
const TripodRow* tripodRow(int tripodId);
/// The row's name, empty without one.
std::string tripodName(int tripodId);
/// The next use reads the table again.
void unload();

}
