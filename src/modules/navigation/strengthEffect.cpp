// Announces the awards that change the empire's strength.
#include "host/kit/effectMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/award.hpp"

namespace logicMod {
namespace {

constexpr Millis effectTime = 500;

bool isStrength(const AwardTuple& award) {
    return award.bigType == AwardKind::resource && award.smallType >= Resource::business &&
           award.smallType <= Resource::military;
}

}

void isTreasureEffect(const Awards& awards, std::optional<int> status) {
    using effectMod::Trend;
    for (const AwardTuple& award : awards) {
        if (isStrength(award)) effectMod::strength(Trend::up, effectTime);
        if (!isBookGained(award)) continue;
        // No status at all differs from 0 and counts as 1, so it shows a rise; 0 shows nothing,
        // and -1 shows a fall.
        if (status != 0) effectMod::strength(status.value_or(1) > 0 ? Trend::up : Trend::down, effectTime);
        // The first book award ends the walk, so strength awards after it are not announced.
        return;
    }
}

}
