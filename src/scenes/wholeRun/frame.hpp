// The festival frame around the list and around a race.
#pragma once

#include "host/kit/gameUi/board.hpp"

namespace wholeRun {

inline constexpr char backgroundPath[] = "assets/unpack/bg/map_scene_bg/throne_room/throne_normal.jpg";
inline constexpr char plainTitle[] = "title";

inline Widget<gameUiMod::Board> newFrame(Group parent, const std::string& titleImage, Fn<void()> onClose) {
    return gameUiMod::createNewFestivalBg(
        parent, {.titleImage = titleImage, .bgPath = backgroundPath, .alpha = 0.8, .closeListener = onClose});
}

}
