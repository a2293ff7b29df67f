// Design data of breakthroughs, and the lines spoken in a duel.
#pragma once

#include "store/attributes.hpp"

#include <string>
#include <vector>

namespace gSetting {

struct DuelExchange {
    std::string attack;
    std::string rebuttal;
};

struct AttributeLines {
    std::string skill;
    std::vector<DuelExchange> exchanges;
};

struct MinisterPK {
    struct MinisterDetail {
        double BreakThroughConsume = 0;
        double MaxBreakThroughConsume = 0;
    } ministerDetail;

    struct FightTask {
        std::vector<std::string> defeatLines;
        PerAttribute<AttributeLines> lines;
    } fightTask;
};

const MinisterPK& ministerPK();

}  // namespace gSetting
