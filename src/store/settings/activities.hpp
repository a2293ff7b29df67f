// Design data that timed activities share: ranking races, limited awards and the world boss.
#pragma once

#include "store/idTable.hpp"

namespace gSetting {

struct RaceKind {
    std::string growthName;  ///< The name of the score that the race ranks by.
};

struct LimitAward {
    std::string title;
};

struct WorldBossData {
    std::string name;
    int beginHour = 0;
    int endHour = 0;
};

const IdTable<RaceKind>& allWholeRunCfg();
/// The caption that replaces an activity's own name of its score in the Xuanyuan area.
const std::string& commonRunTitle();
const IdTable<LimitAward>& limitAward();
const IdTable<WorldBossData>& worldBossData();

}  // namespace gSetting
