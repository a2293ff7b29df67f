// Frame animations by name.
#pragma once

#include "engine/motion/sprite.hpp"

namespace spriteMod {

struct SpriteOptions {
    std::string sprName{};
    std::optional<Millis> time{};    ///< For one run.
    std::optional<int> loopCount{};  ///< 0 is for ever, which is the default unless it is to end with something.
    bool autoRemove = false;
    std::string strIndex{};  ///< A named sequence, as "one" to "six" of "dice".
    Fn<void()> onComplete{};
};

/// It waits for `play`. Its frames are those of the sprite atlas of that name, or else the skin's.
Sprite createSprite(Group parent, const SpriteOptions& options);

}
