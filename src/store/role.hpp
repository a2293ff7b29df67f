// Store sections: who the player is, and the purse.
#pragma once

#include <string>

#include "lib/timelib/stamps.hpp"
#include "store/section.hpp"

namespace gConfigure {

// Holds the player's identity, purse and play-time state as structs, and the loose levels, points
// and flags as separate fields. All are handed out by reference, so a caller changes them in place
// and nothing else is notified. The only rule computed here is whether the player counts as an
// adult; the rest is plain data with starting values.
inline constexpr int defaultHeadId = 1001;
// The first part repeats `defaultHeadId`, so the two have to be changed together.
inline constexpr const char* defaultHeadMark = "1001_0_0_0_0";

struct Rank {
    bool isFirstRegister = true;
    bool isFirst = true;
    std::string name;
    Count userId = 0;
    std::string gUid;
    std::string soleRoleId;  ///< Stays unique when servers merge.
    Stamp2010 roleCreateTime;
    int roleHeadID = defaultHeadId;
    std::string headMark = defaultHeadMark;
    int roleHeadBoxID = 0;
    Count renameCoolingTime = 0;
};
inline Rank& rank() { return section<Rank>(); }

struct Cost {
    Count gold = 0;
    Count diamond = 0;
    int VIPlv = 0;
    Count energy = 0;
    Stamp2010 energyTime1;  ///< When the running energy cooling period began.
    Count preday = 0;
    Stamp2010 time1;
};
inline Cost& cost() { return section<Cost>(); }

struct Statistics {
    Count usID = 0;
    Count activeID = 0;
    Count timeout = 0;
};
inline Statistics& statistics() { return section<Statistics>(); }

/// The real-name state and the seconds played, for the play-time limit.
struct MainAuthentic {
    static constexpr int verifiedAdult = 1, unverified = 3, otherAdult = 4;

    // Until another state is written, the player does not count as an adult.
    int state = unverified;
    Count time = 0;

    // Only states 1 and 4 give true. State 3 gives false, and so does a code without a constant
    // here, such as 2, so an unknown state is treated as not adult.
    bool isAdult() const { return state == verifiedAdult || state == otherAdult; }
};
inline MainAuthentic& mainAuthentic() { return section<MainAuthentic>(); }

// The 1 is the starting value. `lastKingLv` is a separate field that is given none, and raising
// one leaves the other as it was.
inline int& kingLv() { return field<int, kingLv>(1); }
inline int& lastKingLv() { return field<int, lastKingLv>(); }
inline int& nationLevel() { return field<int, nationLevel>(1); }
inline Count& kingsTalentPoint() { return field<Count, kingsTalentPoint>(); }
inline Count& popularSupport() { return field<Count, popularSupport>(); }
inline Count& myLeaf() { return field<Count, myLeaf>(); }

inline bool& isDisplayVip() { return field<bool, isDisplayVip>(true); }
inline int& isOldPlayer() { return field<int, isOldPlayer>(1); }
inline int& isOldToNewVip() { return field<int, isOldToNewVip>(); }
inline bool& isEnteredRebornZone() { return field<bool, isEnteredRebornZone>(); }
inline bool& isEnteredXuanyuanZone() { return field<bool, isEnteredXuanyuanZone>(); }
inline int& nameExamineState() { return field<int, nameExamineState>(); }

/// Wrong answers in a row to the verification puzzles.
inline int& continueVerifyErrCount() { return field<int, continueVerifyErrCount>(); }

}  // namespace gConfigure
