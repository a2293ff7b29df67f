// The main city's doors as a player finds them: a tab, its shelf dragged up row by row until the door is in sight.
#pragma once

#include "support/client.hpp"

inline void openDoor(Client& game, std::string_view tab, std::string_view door) {
    constexpr Point shelfLow{375, 1000}, shelfHigh{375, 840};
    game.tap(tab);
    for (int row = 0; row < 10 && !game.sees(door); ++row) {
        game.drag(shelfLow, shelfHigh);
        game.wait(600);
    }
    game.tap(door);
}
