// The fixed settings of the beauties' journeys around the world.
#pragma once

#include "engine/core/basics.hpp"

namespace visitWorld1 {

struct Settings {
    /// Multiplies the bonus of the travel skills, by the kind of a minister's speciality.
    struct FightFactor {
        double nUniqueAdd = 0, nBalanceAdd = 0, ntwoSpeAdd = 0, nNormalAdd = 0;
    };
    int nMaxPlayTimes = 0;
    Count settlementTime = 0;
    std::vector<std::string> tLadyTitle;  ///< Lowest first.
    std::vector<Count> tUpShipNeed;       ///< Ship level 1 first.
    FightFactor tFightFactor;
};
const Settings& settings();

/// What each level of a travel skill of that kind adds, level 1 first.
std::vector<double> skillAdditions(int skillKind);

}
