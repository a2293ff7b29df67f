// The cast of the dialogues: the characters who are neither ministers, beauties nor players.
#pragma once

#include "store/idTable.hpp"

namespace dialogCfg {

struct Character {
    std::string name;
    std::string path;                ///< The portrait.
    std::vector<std::string> paths;  ///< A prisoner has two portraits in its place.
    double x = 0, y = 0, xScale = 1, yScale = 1;
    std::optional<double> anchorY;
};

const IdTable<Character>& npcs();
const IdTable<Character>& prisoners();
const IdTable<Character>& foreigners();
const IdTable<Character>& nation();
const IdTable<Character>& desertNpcCfg();
/// Placement only, by beauty id.
const IdTable<Character>& beautyCfg();

}
