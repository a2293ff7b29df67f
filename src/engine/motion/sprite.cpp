/*
 * Plays frames of a sheet on an image by running a tween from 0 to the number of frames and
 * showing the frame at the whole part of its value. What a sprite remembers sits in a Reel
 * attached to it; on an object without one the methods change nothing. Choosing a sequence cancels
 * the run, so the next play() finds none active and starts from the first frame, while pausing
 * keeps the run for play() to resume.
 */
#include "engine/motion/sprite.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/display/setters.hpp"
#include "engine/motion/tween.hpp"

template class display::Setters<Sprite, Image>;

namespace {

constexpr Millis usualFrameTime = 1000.0 / 30;

/// Kept with the sprite's image.
struct Reel {
    int sheetLength = 0;
    std::vector<SpriteSequence> sequences{};
    std::size_t current = 0;
    Tween run{};
    bool isPaused = false;
    double timeScale = 1;
    bool removesItself = false;
    Fn<void()> onComplete{};
    /// The handle that the run shows its frames on. A sprite carried away from its screen has a new one, and its old
    /// run then shows nothing: playing it starts the run afresh.
    Sprite shownOn{};
    /// Owns the run in place of the sprite, so that stopping the sprite's tweens leaves its frames running.
    std::unique_ptr<Lifetime> life = std::make_unique<Lifetime>();
};

void complete(Sprite sprite) {
    const Reel& reel = *sprite.attached<Reel>();
    // Copied, since the callback may set another one and must not be destroyed while it runs.
    if (const auto callback = reel.onComplete) callback();
    if (reel.removesItself && !sprite.isPlaying()) sprite.remove();
}

// The value ends on the frame count itself, hence the clamp: four frames without a time take about
// 133 ms, 2.7 shows index 2, and the final 4 falls back to index 3. The run has its own copy of
// the frames, so a sequence added later cannot pull them away by moving the vector.
Tween startRun(Sprite sprite, const Reel& reel) {
    const SpriteSequence& sequence = reel.sequences[reel.current];
    const auto showFrame = [sprite, frames = sequence.frames](double position) {
        sprite.setFrame(frames[std::min(static_cast<std::size_t>(position), frames.size() - 1)]);
    };
    const auto frameCount = static_cast<double>(sequence.frames.size());
    showFrame(0);
    return tween::value(*reel.life, {.time = sequence.time.value_or(frameCount * usualFrameTime),
                                     .to = frameCount,
                                     .iterations = sequence.loopCount > 0 ? sequence.loopCount : tween::endless,
                                     .onUpdate = showFrame,
                                     .onComplete = guard(sprite, [sprite] { complete(sprite); })});
}

}

Sprite Sprite::play() const {
    if (Reel* reel = attached<Reel>()) {
        if (!reel->run || !reel->shownOn) {
            // Dropping a handle does not end its tween, so a run left on an old handle must be
            // cancelled before its replacement starts.
            reel->run.cancel();
            reel->run = startRun(*this, *reel);
            reel->shownOn = *this;
        }
        reel->isPaused = false;
        // A new run does not know the scale, which may have been set while there was no run.
        reel->run.setSpeedScale(reel->timeScale);
        reel->run.resume();
    }
    return *this;
}

Sprite Sprite::play(std::string_view sequence) const { return setSequence(sequence).play(); }

Sprite Sprite::pause() const {
    if (Reel* reel = attached<Reel>()) {
        // A paused tween still counts as active, so isPlaying() needs this flag.
        reel->isPaused = true;
        reel->run.pause();
    }
    return *this;
}

Sprite Sprite::setSequence(std::string_view name) const {
    if (Reel* reel = attached<Reel>()) {
        // Of two sequences with the same name, the first is found.
        const auto found = std::ranges::find(reel->sequences, name, &SpriteSequence::name);
        if (found != reel->sequences.end()) reel->current = found - reel->sequences.begin();
        reel->run.cancel();
        setFrame(reel->sequences[reel->current].frames.front());
    }
    return *this;
}

Sprite Sprite::addSequence(SpriteSequence sequence) const {
    if (Reel* reel = attached<Reel>()) {
        // Each stored sequence thus has a frame, as front() and the clamp in startRun require; a
        // sheet of five gives 0 to 4.
        if (sequence.frames.empty()) {
            sequence.frames.resize(reel->sheetLength);
            std::iota(sequence.frames.begin(), sequence.frames.end(), 0);
        }
        reel->sequences.push_back(std::move(sequence));
    }
    return *this;
}

Sprite Sprite::setTimeScale(double scale) const {
    if (Reel* reel = attached<Reel>()) {
        reel->timeScale = scale;
        reel->run.setSpeedScale(scale);
    }
    return *this;
}

Sprite Sprite::onComplete(Fn<void()> callback) const {
    // It ends with the sprite as its owner knew it, as every callback that names an object does.
    if (Reel* reel = attached<Reel>())
        reel->onComplete = callback ? Fn<void()>(guard(*this, std::move(callback))) : nullptr;
    return *this;
}

Sprite Sprite::setAutoRemove(bool isRemoved) const {
    if (Reel* reel = attached<Reel>()) reel->removesItself = isRemoved;
    return *this;
}

bool Sprite::isPlaying() const {
    const Reel* reel = attached<Reel>();
    return reel && reel->run && !reel->isPaused;
}

std::string Sprite::sequence() const {
    const Reel* reel = attached<Reel>();
    return reel ? reel->sequences[reel->current].name : "";
}

Sprite display::newSprite(Group parent, const Sheet& sheet, std::vector<SpriteSequence> sequences) {
    if (!sheet || sheet->frames.empty()) return {};
    const auto sprite = newImage(parent, sheet, 0).as<Sprite>();
    sprite.attach(Reel{.sheetLength = static_cast<int>(sheet->frames.size())});
    // One nameless sequence stands for the whole sheet and gives current an entry to point at.
    if (sequences.empty()) sequences.emplace_back();
    for (const SpriteSequence& sequence : sequences) sprite.addSequence(sequence);
    return sprite.setSequence(sequences.front().name);
}
