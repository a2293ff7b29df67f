// The dice board game: its themes with their boards, and its achievements.
#pragma once

#include <map>

#include "config/rows.hpp"

namespace chessCfg {

inline constexpr int noSquare = -1;
inline constexpr int startSquare = 0;

/// The squares 1 to `max` form a loop, and the start square hangs off square 1.
struct Board {
    std::vector<std::vector<int>> map;  ///< Rows from the top; a cell holds a step number or `noSquare`.
    int max = 0;
};

/// Its points are places on the screen.
struct Theme {
    struct Anchors {
        Point dice;
        Point count;
    };
    std::string title;
    std::string imgPath;      ///< The folder of its pictures.
    std::string leafPath;     ///< The falling decoration.
    std::vector<Board> maps;  ///< Level 1 first.
    Anchors pos;
    Point imgPathXY;  ///< The extra background picture.
    Point imgTopXY;   ///< The top band.
};

using Themes = std::map<std::string, Theme>;

/// By the `theme` of the store's section `chess`.
const Themes& tMapCfg();
/// Personal and server-wide achievements alike.
const IdTable<AchievementRow>& tAchieve();

/// The next use measures the screen anew. Rows handed out before are gone at the end of the frame.
void unload();

}
