// The titles and verses of the ministers' own treasures.
#pragma once

#include "store/idTable.hpp"

namespace ministerTreasureCfg {

struct Treasure {
    std::string title;
    std::string detail;
    std::string from = "活动产出";
};

/// By the id of the minister to whom the treasure belongs.
const IdTable<Treasure>& treasures();

}  // namespace ministerTreasureCfg
