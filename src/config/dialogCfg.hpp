// The cast of the dialogues: the characters who are neither ministers, beauties nor players.
#pragma once

#include <string>

#include "store/idTable.hpp"

namespace dialogCfg {

struct Character {
    std::string name;
    std::string path;  ///< The portrait.
    double x = 0, y = 0, xScale = 1, yScale = 1;
};

const IdTable<Character>& npcs();

}
