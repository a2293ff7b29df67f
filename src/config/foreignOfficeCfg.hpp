// The foreign office, where six foreign rulers come as guests. Positions are places on the screen.
#pragma once

#include "engine/display/geometry.hpp"
#include "store/idTable.hpp"

namespace foreignOfficeCfg {

struct Seat {
    Point position;
    double scale = 1;
    double foodScale = 1;
};

struct MinisterPlace {
    Point position;
    double scale = 1;
    Point dialogOffset;  ///< Of his speech bubble.
    int dialogType = 1;
};

const IdTable<Seat>& tSeatCfg();
const IdTable<MinisterPlace>& tMinisterCfg();
/// The kinds of minister that a request may call for, each told in one or two pieces.
const IdTable<std::vector<std::string>>& tSpecical();
/// By ruler, what unlocks him.
const IdTable<std::string>& tLimit();
/// What a guest says in thanks, in submission and with a gift.
const IdTable<std::string>& tThanks();
const IdTable<std::string>& tUnlock();
const IdTable<std::string>& tAward();

}
