// The mixer: sounds on numbered channels. Without a device or a file a sound is silent but otherwise the same: it
// keeps its channel busy for a set time and then reports its end.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/basics.hpp"

namespace audio {

/// Channels count from 1.
inline constexpr int channelCount = 32;
inline constexpr int endless = -1;

/// Released with its last handle, and not before it has played to its end.
struct SoundData;
using Sound = std::shared_ptr<const SoundData>;

struct PlayOptions {
    /// Without it, the first free one.
    std::optional<int> channel{};
    /// Repeats after the first run.
    int loops = 0;
    Millis fadein = 0;
    /// The longest that it may play.
    std::optional<Millis> duration{};
    /// Called from the loop when the play has ended: true when it ran out, false when it was stopped.
    Fn<void(bool completed)> onComplete{};
};

/// Makes what is loaded from now on audible. False when the machine has no sound device.
bool openDevice();

/// A sound is decoded at once, a stream as it plays. One stream is heard at a time: the one started last.
Sound loadSound(const std::filesystem::path& file);
Sound loadStream(const std::filesystem::path& file);
Millis getDuration(const Sound& sound);

/// The channel that it plays on; nothing when that channel is busy or none is free.
std::optional<int> play(const Sound& sound, PlayOptions options = {});
void stop(int channel);
void stopAll();
/// Lowers the channel to silence and then stops it.
void fadeOut(int channel, Millis time);

bool isChannelPlaying(int channel);
std::optional<int> findFreeChannel(int from = 1);
/// The file that the channel plays; empty when it is free.
std::filesystem::path playingFile(int channel);

/// From 0 to 1. Both stay with the channel, and the lower one holds.
void setVolume(int channel, double volume);
void setMaxVolume(int channel, double volume);
double getVolume(int channel);
/// What is heard of the channel now, fades included.
double loudness(int channel);

}
