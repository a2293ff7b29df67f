// The campaign map: its chapters and their battles.
#pragma once

#include "engine/display/geometry.hpp"
#include "store/idTable.hpp"

namespace newMap {

struct Battle {
    std::string realName;  ///< The place fought for.
    std::string name;
    Point coordinate;  ///< Its flag on the chapter's picture.
    int stronghold = 0;
    Count soldier = 0;
    Count increase = 0;
    Count minitary = 0;
};

struct Chapter {
    std::string name;
    std::vector<Battle> battle;
};

struct MapData {
    std::vector<int> reward;
    std::vector<int> unlockMinister;
    int ministerDividingNum = 0;
    IdTable<Chapter> chapters;
};

const MapData& mapData();
/// The table of `newMapFlagPos` itself, not a copy.
const IdTable<std::vector<Point>>& t_newFlagPos();

}

namespace newMapFlagPos {

/// By chapter, the flags of its battles on the newer, larger pictures.
const IdTable<std::vector<Point>>& flagPos();

}
