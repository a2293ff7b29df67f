// Sprites: images that run through the frames of a sheet.
#pragma once

#include "engine/core/basics.hpp"
#include "engine/display/image.hpp"

struct SpriteSequence {
    std::string name{};
    /// Frames of the sheet, counted from 0. Without any, the whole sheet in its order.
    std::vector<int> frames{};
    /// For one run. Without it, thirty frames a second.
    std::optional<Millis> time{};
    /// 0 is for ever.
    int loopCount = 0;
};

class Sprite : public display::Setters<Sprite, Image> {
public:
    using Setters::Setters;

    /// Goes on after a pause, and starts over after the end.
    Sprite play() const;
    Sprite play(std::string_view sequence) const;
    Sprite pause() const;
    /// Stops on the first frame of that sequence. An unknown name rewinds the present one.
    Sprite setSequence(std::string_view name) const;
    Sprite addSequence(SpriteSequence sequence) const;
    /// 2 runs twice as fast.
    Sprite setTimeScale(double scale) const;
    /// Called when the last run ends; the sprite stays on its last frame. Replaces the earlier callback.
    Sprite onComplete(Fn<void()> callback) const;
    /// Removes the sprite after `onComplete`, unless that has started it again.
    Sprite setAutoRemove(bool isRemoved = true) const;

    bool isPlaying() const;
    std::string sequence() const;
};

namespace display {

/// Stands on the first frame of the first sequence until it is played.
Sprite newSprite(Group parent, const Sheet& sheet, std::vector<SpriteSequence> sequences = {});

}
