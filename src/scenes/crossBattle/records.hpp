// The wire records that several expedition screens share.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "lib/common/bounded.hpp"
#include "lib/timelib/stamps.hpp"
#include "store/award.hpp"

namespace crossBattle {

/// A line-up holds at most this many slots, a master with his vice in each.
inline constexpr int lineUpSlots = 20;

/// A grade change that an enter reply reports.
struct GradeInfo {
    std::string strCurrent, strBefore, strTip;
    int changeType = 1;  ///< 0 the grade fell; any other value it rose
};
GradeInfo readGradeInfo(const Json& block);

/// One duel of a sortie.
struct FightSettlement {
    int isWin = 0;
    Count winTimes = 0;
    Count lastWinTimes = 0;  ///< wins still missing for the next streak award
    Count lingshi = 0;
    Awards fightAwards, awards;
};
FightSettlement readFightSettlement(const Json& block);

/// The end of a sortie or a challenge.
struct ResultSettlement {
    int isWin = 0;
    Count killNum = 0, killScore = 0, allKillScore = 0;
    int isAllKill = 0;
    Count lostScore = 0;
    Awards awards;
};
ResultSettlement readResultSettlement(const Json& block);

/// The summary of a one-key fight; a missing `isWin` is a win.
struct OneKeySettlement {
    int isWin = 1;
    Count killNum = 0, maxMinister = 0, killScore = 0;
    int isAllKill = 0;
    Count allKillScore = 0, lostScore = 0, lingshi = 0;
    Awards fightAwards, awards;
};
OneKeySettlement readOneKeySettlement(const Json& block);

/// How a sortie ended, for the minister's report on the hub.
enum class DialogType { won = 0, allKilled = 1, lost = 2 };

}
