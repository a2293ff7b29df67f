// Kinds of row that several tables share.
#pragma once

#include "engine/display/geometry.hpp"
#include "store/award.hpp"
#include "store/idTable.hpp"

/// How an achievement is shown. The server sends its id, its levels and the progress.
struct AchievementRow {
    std::string title;
    std::string detail;                  ///< May hold one placeholder for a level's target.
    std::string img;                     ///< A picture; empty when `imgAward` stands for it.
    std::optional<AwardTuple> imgAward;  ///< Shown as its icon, without the count.
};

namespace configRows {

IdTable<AchievementRow> readAchievements(const Json& rows);

/// {x, y}, or the pair [x, y].
Point readPoint(const Json& row);

/// A place on this device's screen: across by `x` or `fromMiddle`, down by `fromBottom` or, below the notch, `fromTop`.
Point readScreenPoint(const Json& row);

}
