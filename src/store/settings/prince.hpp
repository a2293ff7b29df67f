// Design data of the princes: study, ranks, marriage and the crown prince's levels.
#pragma once

#include "store/idTable.hpp"

namespace gSetting {

struct Nobility {
    double strength = 0;        ///< The smallest attribute total that earns the rank.
    IdTable<std::string> text;  ///< The rank's name by sex, 1 and 2.
};

struct Aptitude {
    std::string text;
    int lv = 0;
};

struct Prince {
    struct Study {
        int limitNum = 0;
    } study;
    IdTable<Nobility> nobility;  ///< The highest rank first.
    IdTable<Aptitude> factor;    ///< By star level.
};

struct EastPalace {
    IdTable<Count> crownPrinceExp;  ///< By level.
};

/// Periods in seconds.
struct Marriage {
    Count coolingTime = 0;
    struct Alliance {
        Count updateTime = 0;
    } alliance;
};

const Prince& prince();
const EastPalace& eastPalace();
const Marriage& marriage();

}  // namespace gSetting
