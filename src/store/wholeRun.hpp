// Store sections: the server-wide ranking races.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"
#include "store/section.hpp"

namespace gConfigure {

inline constexpr int unionRaceId = 5;

struct Race {
    struct Prize {
        int firstRank = 0;
        int lastRank = 0;
        Awards award;
        std::vector<Awards> awardByPosition;  ///< In its place in a race of unions, the leader's first.
    };
    int id = 0;  ///< What is ranked.
    Stamp2010 startTime;
    Stamp2010 endTime;
    double holdTime = 0;  ///< Hours that the result stays on show.
    std::vector<Prize> awardT;
    std::string gameTip;
};

/// Positions 1 to 6 always hold the standing races; those of the enter reply follow them.
inline constexpr int standingRaces = 6;
inline std::map<int, Race>& wholeRun() { return field<std::map<int, Race>, wholeRun>(); }

/// The server tells the first three; the race's screen keeps the other two.
enum class RaceStatus { notMet = 0, claimable, claimed, undecided, closed };
struct WholeRunStatus {
    std::map<int, RaceStatus> awardStatus;  ///< By what is ranked.
};
inline WholeRunStatus& wholeRunStatus() { return section<WholeRunStatus>(); }

}  // namespace gConfigure
