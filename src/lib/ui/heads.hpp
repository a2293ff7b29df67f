// The head of a minister or of the crown prince, by an id that may be either's.
#pragma once

#include "engine/display/object.hpp"

namespace ui {

/// 180 units square, without a background.
Object newNoBgHead(Group parent, int id, std::optional<int> skinId = {});

struct MinisterHeadOptions {
    int id = 0;
    double size = 160;
    bool isMe = false;  ///< Takes the three numbers below from the player's own minister.
    int nNum = 0;       ///< The rank of nobility.
    int cNum = 1;       ///< The change count.
    int sNum = 0;       ///< How often he has been strengthened.
    bool noTag = false;
};

Object drawMinisterHead(Group parent, const MinisterHeadOptions& options);

}
