#include "engine/audio/speaker.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <mpg123.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/core/files.hpp"

namespace audio {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr double bytesPerMillisecond = sampleRate * stereo * sizeof(Sint16) / 1000.0;
constexpr int everyChannel = -1;
/// The longest sound that is decoded whole, as an effect is: a few kilobytes of a compressed file (a patched one, say)
/// can hold hours, which would take gigabytes, and no effect lasts a minute. The bound holds on what the decoder
/// gives, whatever the file's header says of its length; a longer sound is not loaded.
constexpr double longestSoundSeconds = 60;
/// The rates that sounds are recorded at, from the telephone's to the studio's. Every sound is resampled to the
/// device's rate, an effect whole as it loads and a stream a piece at a time in the device's callback, which holds the
/// mixer meanwhile: at a rate far below the device's each byte of a file would become seconds of samples, and far
/// above it each sample heard would take many bytes. Within these the work of a piece is a few times its length, and an
/// effect's samples a few megabytes. The MP3 decoder's rates all lie within them.
constexpr std::uint32_t lowestRate = 8000, highestRate = 192'000;
/// A WAV's format block: forty bytes at most as its writers make it.
constexpr std::size_t longestWaveFormat = 1024;
/// How much of an MP3 its decoder takes at a time.
constexpr std::size_t mpegPiece = 16 << 10;

/// The formats that the game's sounds come in. A file is decoded only by the decoder of the one that its first
/// bytes name, never by another that the mixer's probes would pick.
enum class Kind { none, wave, mpeg };

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t byte = length; byte-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return value;
}

/// Whether an MPEG audio frame of layer III begins at `at`.
bool isMpegFrame(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return false;
    const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(bytes[at + offset]); };
    const int version = byte(1) >> 3 & 3, layer = byte(1) >> 1 & 3, bitrate = byte(2) >> 4, rate = byte(2) >> 2 & 3;
    return byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0 && version != 1 && layer == 1 && bitrate != 0 && bitrate != 15 &&
           rate != 3;
}

/// Where the sound of an MP3 begins: after the tags before its first frame (a tagger may add one before another's),
/// each of its length in seven bits a byte and with some padding after it.
std::size_t mpegStart(std::string_view bytes) {
    constexpr std::size_t tagHeader = 10;
    std::size_t at = 0;
    while (at + tagHeader <= bytes.size() && bytes.substr(at, 3) == "ID3") {
        std::size_t length = 0;
        for (std::size_t byte = 6; byte < tagHeader; ++byte) length = length << 7 | (bytes[at + byte] & 0x7F);
        at += tagHeader + length + ((bytes[at + 5] & 0x10) != 0 ? tagHeader : 0);
        while (at < bytes.size() && bytes[at] == 0) ++at;
    }
    return at;
}

Kind kindOf(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") return Kind::wave;
    return isMpegFrame(bytes, mpegStart(bytes)) ? Kind::mpeg : Kind::none;
}

/// A WAV's format block and the part of its first data chunk that the file holds: its other chunks (a second data
/// chunk that another reader would take, say) are dropped, and so is what a length names beyond the file's end.
struct Wave {
    std::string_view format;
    std::string_view data;
};

std::optional<Wave> readWave(std::string_view bytes) {
    std::optional<std::string_view> format;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view kind = bytes.substr(at, 4);
        const std::string_view body = bytes.substr(at + 8, littleEndian(bytes, at + 4, 4));
        if (kind == "fmt " && !format) {
            if (body.size() < 16 || body.size() > longestWaveFormat) return std::nullopt;
            format = body;
        }
        if (kind == "data") return format ? std::optional(Wave{*format, body}) : std::nullopt;
        at += 8 + body.size() + body.size() % 2;
    }
    return std::nullopt;
}

/// How long the data lasts once decoded, from its bytes and the format's rate; nothing for a format that the
/// decoder does not take.
std::optional<double> secondsOf(const Wave& wave) {
    constexpr std::uint32_t pcm = 1, adpcm = 2, floats = 3, aLaw = 6, muLaw = 7, imaAdpcm = 0x11, extensible = 0xFFFE;
    std::uint32_t tag = littleEndian(wave.format, 0, 2);
    if (tag == extensible && wave.format.size() >= 26) tag = littleEndian(wave.format, 24, 2);
    const std::uint32_t channels = littleEndian(wave.format, 2, 2), rate = littleEndian(wave.format, 4, 4),
                        blockSize = littleEndian(wave.format, 12, 2);
    if (channels == 0 || channels > 8 || rate < lowestRate || rate > highestRate || blockSize == 0) return std::nullopt;
    const std::size_t bytes = wave.data.size(), blocks = bytes / blockSize + 1;
    std::size_t frames = 0;
    if (tag == pcm || tag == floats || tag == aLaw || tag == muLaw) {
        frames = bytes / blockSize;
    } else if (tag == adpcm || tag == imaAdpcm) {
        // Four bits a sample, and each block's header starts each channel with two at most.
        frames = bytes * 2 / channels + blocks * 2;
    } else {
        return std::nullopt;
    }
    return double(frames) / rate;
}

/// A WAV file of nothing but the format block and the data.
std::string waveFile(std::string_view format, std::string_view data) {
    const auto field = [](std::uint32_t value) {
        std::string bytes(4, '\0');
        for (char& byte : bytes) byte = static_cast<char>(std::exchange(value, value >> 8));
        return bytes;
    };
    const std::string padding(data.size() % 2, '\0');
    std::string file = "RIFF" + field(std::uint32_t(4 + 8 + format.size() + 8 + data.size() + padding.size()));
    file += "WAVEfmt " + field(std::uint32_t(format.size()));
    file += format;
    file += "data" + field(std::uint32_t(data.size()));
    file += data;
    return file + padding;
}

/// The WAV file with nothing but its format block and its first data chunk, when it lasts at most so long.
std::optional<std::string> tidyWave(std::string_view bytes, double longestSeconds) {
    const std::optional<Wave> wave = readWave(bytes);
    const std::optional<double> seconds = wave && !wave->data.empty() ? secondsOf(*wave) : std::nullopt;
    if (!seconds || *seconds > longestSeconds) return std::nullopt;
    return waveFile(wave->format, wave->data);
}

/// The effect as a WAV file of the samples that the MP3 decodes to, decoded a piece at a time and given up on as
/// soon as they pass the longest; nothing when it decodes to no sound.
std::optional<std::string> decodedMpeg(std::string_view bytes) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> owned(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_handle* const decoder = owned.get();
    if (!decoder) return std::nullopt;
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (const long rate : std::span(rates, rateCount))
        mpg123_format(decoder, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(decoder) != MPG123_OK) return std::nullopt;

    std::string samples;
    long rate = 0;
    int channels = 0;
    std::size_t fed = 0;
    std::array<unsigned char, mpegPiece> out{};
    for (int status = MPG123_NEED_MORE; status != MPG123_ERR && status != MPG123_DONE;) {
        const std::string_view piece = status == MPG123_NEED_MORE ? bytes.substr(fed, mpegPiece) : "";
        if (status == MPG123_NEED_MORE && piece.empty()) break;
        fed += piece.size();
        std::size_t made = 0;
        status = mpg123_decode(decoder, reinterpret_cast<const unsigned char*>(piece.data()), piece.size(), out.data(),
                               out.size(), &made);
        if (status == MPG123_NEW_FORMAT) {
            long newRate = 0;
            int newChannels = 0, encoding = 0;
            mpg123_getformat(decoder, &newRate, &newChannels, &encoding);
            // One effect is of one format: a file whose frames change it is not one sound.
            if (channels != 0 && (newRate != rate || newChannels != channels)) return std::nullopt;
            rate = newRate;
            channels = newChannels;
        }
        samples.append(reinterpret_cast<const char*>(out.data()), made);
        if (channels > 0 && double(samples.size()) / (channels * sizeof(std::int16_t)) > longestSoundSeconds * rate)
            return std::nullopt;
    }
    if (samples.empty() || channels == 0) return std::nullopt;
    std::string format(16, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value, std::size_t length) {
        for (std::size_t byte = 0; byte < length; ++byte) format[at + byte] = static_cast<char>(value >> 8 * byte);
    };
    const auto frameSize = std::uint32_t(channels * sizeof(std::int16_t));
    put(0, 1, 2);  // whole numbers
    put(2, std::uint32_t(channels), 2);
    put(4, std::uint32_t(rate), 4);
    put(8, std::uint32_t(rate) * frameSize, 4);
    put(12, frameSize, 2);
    put(14, 16, 2);
    return waveFile(format, samples);
}

/// An effect's samples in the device's format, or nothing.
Mix_Chunk* loadEffect(std::string_view bytes) {
    const Kind kind = kindOf(bytes);
    const std::optional<std::string> wave = kind == Kind::mpeg   ? decodedMpeg(bytes)
                                            : kind == Kind::wave ? tidyWave(bytes, longestSoundSeconds)
                                                                 : std::nullopt;
    return wave ? Mix_LoadWAV_RW(SDL_RWFromConstMem(wave->data(), static_cast<int>(wave->size())), 1) : nullptr;
}

}

struct Speaker::Clip {
    std::shared_ptr<Speaker> device;
    /// What a stream reads from as it plays.
    std::string bytes;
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
    std::optional<std::string> bytes = files::read(file);
    if (!bytes || bytes->size() > std::size_t(std::numeric_limits<int>::max())) return nullptr;
    auto clip = std::make_shared<Clip>();
    clip->device = shared_from_this();
    if (!isStream) {
        clip->sound.reset(loadEffect(*bytes));
    } else if (const Kind kind = kindOf(*bytes); kind != Kind::none) {
        constexpr double endless = std::numeric_limits<double>::infinity();
        clip->bytes = kind == Kind::wave ? tidyWave(*bytes, endless).value_or("") : std::move(*bytes);
        if (!clip->bytes.empty()) {
            SDL_RWops* const source = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
            clip->stream.reset(Mix_LoadMUSType_RW(source, kind == Kind::wave ? MUS_WAV : MUS_MP3, 1));
        }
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
