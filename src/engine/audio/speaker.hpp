// The sound device. It only makes noise: which channel is busy, and until when, is the mixer's business.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/basics.hpp"

namespace audio {

class Speaker : public std::enable_shared_from_this<Speaker> {
public:
    /// A decoded sound or an open stream. It keeps the device open for as long as it lives.
    struct Clip;

    /// Null when the machine has no device.
    static std::shared_ptr<Speaker> open(int channelCount);
    ~Speaker();

    /// Null when the file is missing or broken.
    std::shared_ptr<Clip> load(const std::filesystem::path& file, bool isStream);
    static std::optional<Millis> lengthOf(const Clip& clip);

    void play(int channel, const Clip& clip, int loops);
    void stop(int channel);
    void setVolume(int channel, double volume);
    void setPaused(bool isPaused);

private:
    /// The device has one player for streams, which stands in for the channel that started a stream last.
    std::optional<int> streamChannel;
};

}
