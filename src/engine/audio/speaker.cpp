#include "engine/audio/speaker.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <optional>

namespace audio {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr double bytesPerMillisecond = sampleRate * stereo * sizeof(Sint16) / 1000.0;
constexpr int everyChannel = -1;
/// The longest sound that is decoded whole, as an effect is: a few kilobytes of a compressed file (a patched one, say)
/// can name hours, which would take gigabytes, and no effect lasts a minute. A longer one is not loaded.
constexpr double longestSoundSeconds = 60;

/// Its length, read as a stream's is, without decoding it; nothing when it cannot be told.
std::optional<double> lengthInSeconds(const std::filesystem::path& file) {
    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> probe(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
    const double seconds = probe ? Mix_MusicDuration(probe.get()) : -1;
    return seconds >= 0 ? std::optional(seconds) : std::nullopt;
}

}

struct Speaker::Clip {
    std::shared_ptr<Speaker> device;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> sound{nullptr, Mix_FreeChunk};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

std::shared_ptr<Speaker> Speaker::open(int channelCount) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // No change of format is allowed, as lengths are worked out from byte counts.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount + 1);  // the device counts from 0
    return std::make_shared<Speaker>();
}

Speaker::~Speaker() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Speaker::Clip> Speaker::load(const std::filesystem::path& file, bool isStream) {
    auto clip = std::make_shared<Clip>();
    clip->device = shared_from_this();
    if (isStream) {
        clip->stream.reset(Mix_LoadMUS(file.c_str()));
    } else if (const std::optional<double> seconds = lengthInSeconds(file);
               seconds && *seconds <= longestSoundSeconds) {
        clip->sound.reset(Mix_LoadWAV(file.c_str()));
    }
    return clip->sound || clip->stream ? clip : nullptr;
}

std::optional<Millis> Speaker::lengthOf(const Clip& clip) {
    const Millis length =
        clip.sound ? clip.sound->alen / bytesPerMillisecond : Mix_MusicDuration(clip.stream.get()) * 1000;
    return length > 0 ? std::optional(length) : std::nullopt;
}

void Speaker::play(int channel, const Clip& clip, int loops) {
    if (clip.sound) {
        Mix_PlayChannel(channel, clip.sound.get(), loops);
        return;
    }
    streamChannel = channel;
    Mix_VolumeMusic(Mix_Volume(channel, -1));
    Mix_PlayMusic(clip.stream.get(), loops < 0 ? -1 : loops + 1);
}

void Speaker::stop(int channel) {
    Mix_HaltChannel(channel);
    if (streamChannel == channel) {
        Mix_HaltMusic();
        streamChannel.reset();
    }
}

void Speaker::setVolume(int channel, double volume) {
    const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    Mix_Volume(channel, level);
    if (streamChannel == channel) Mix_VolumeMusic(level);
}

void Speaker::setPaused(bool isPaused) {
    if (isPaused) {
        Mix_Pause(everyChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(everyChannel);
        Mix_ResumeMusic();
    }
}

}
