#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/files.hpp"
#include "support/sandbox.hpp"

namespace {

using namespace std::string_literals;

std::string littleEndian(std::uint32_t value) {
    std::string bytes;
    for (int byte = 0; byte < 4; ++byte) bytes += static_cast<char>(value >> 8 * byte);
    return bytes;
}

/// Silence in one-byte samples, 8000 a second unless said otherwise, and after it the chunks given.
std::string silentWave(std::uint32_t samples, std::uint32_t rate = 8000, const std::string& after = "") {
    const std::string format = "\x01\0\x01\0"s + littleEndian(rate) + littleEndian(rate) + "\x01\0\x08\0"s;
    const std::string body =
        "WAVEfmt "s + littleEndian(16) + format + "data" + littleEndian(samples) + std::string(samples, '\x80') + after;
    return "RIFF" + littleEndian(std::uint32_t(body.size())) + body;
}

/// An ID3v2 tag of the given version that names a title, as a tagger writes it before the first frame.
std::string tag(char version, const std::string& title) {
    const std::string frame = "TIT2"s + "\0\0\0"s + char(title.size() + 1) + "\0\0\x03"s + title;
    return "ID3"s + version + "\0\0\0\0\0"s + char(frame.size()) + frame;
}

/// Silent MP3 frames of 72 ms (8 kHz, one channel, 8 kbit/s). The first is an information frame that names
/// `namedFrames` for the whole file.
std::string silentMpeg(int frames, std::optional<std::uint32_t> namedFrames = std::nullopt) {
    const std::string header = "\xFF\xE3\x18\xC0"s;
    constexpr std::size_t frameSize = 72, sideInformation = 9;
    std::string file;
    if (namedFrames) {
        const auto bigEndian = [](std::uint32_t value) {
            std::string bytes = littleEndian(value);
            return std::string(bytes.rbegin(), bytes.rend());
        };
        file = header + std::string(sideInformation, '\0') + "Xing" + bigEndian(1) + bigEndian(*namedFrames);
        file.resize(frameSize, '\0');
    }
    for (int frame = 0; frame < frames; ++frame) file += header + std::string(frameSize - header.size(), '\0');
    return file;
}

/// A FLAC stream of silent frames of 4096 samples at 44.1 kHz, whose header names no length.
std::string silentFlac(int frames) {
    const auto crc = [](std::string_view bytes, int width, std::uint32_t polynomial) {
        std::uint32_t value = 0;
        const std::uint32_t top = 1U << (width - 1), mask = (top << 1) - 1;
        for (const char byte : bytes) {
            value ^= std::uint32_t(static_cast<unsigned char>(byte)) << (width - 8);
            for (int bit = 0; bit < 8; ++bit) value = (value & top ? value << 1 ^ polynomial : value << 1) & mask;
        }
        return value;
    };
    // Block sizes, frame sizes unknown, 44100 Hz, two channels of 16 bits, no sample count, no signature.
    const std::string info = "\x10\x00\x10\x00"s + std::string(6, '\0') + "\x0A\xC4\x42\xF0"s + std::string(20, '\0');
    std::string file = "fLaC\x80\0\0\x22"s + info;
    for (int frame = 0; frame < frames; ++frame) {
        // The frame's number in UTF-8 as the format writes it, up to 2047.
        std::string header = "\xFF\xF8\xC9\x18"s;
        header += frame < 0x80 ? std::string(1, char(frame))
                               : std::string{char(0xC0 | frame >> 6), char(0x80 | (frame & 0x3F))};
        header += static_cast<char>(crc(header, 8, 0x07));
        const std::string body = header + "\0\0\0"s + "\0\0\0"s;  // each channel one constant 0
        const std::uint32_t check = crc(body, 16, 0x8005);
        file += body + static_cast<char>(check >> 8) + static_cast<char>(check);
    }
    return file;
}

std::string quarterSecondWave() { return silentWave(2000); }

TEST(Audio, AMissingSoundKeepsItsChannelBusyAndReportsHowItEnded) {
    Sandbox box;
    const audio::Sound sound = audio::loadSound("missing.mp3");
    std::vector<bool> ends;
    const auto note = [&](bool completed) { ends.push_back(completed); };

    EXPECT_EQ(audio::play(sound, {.loops = 1, .onComplete = note}), 1);
    EXPECT_EQ(audio::play(sound, {.channel = 1}), std::nullopt);
    EXPECT_EQ(audio::play(sound, {.channel = 99}), std::nullopt);
    EXPECT_EQ(audio::play(sound, {.loops = audio::endless, .onComplete = note}), 2);
    EXPECT_EQ(audio::play(sound, {.loops = audio::endless, .duration = 500}), 3);

    box.wait(1900);
    EXPECT_EQ(audio::findFreeChannel(), 3);
    box.wait(200);
    audio::stopAll();
    box.frame();
    EXPECT_EQ(ends, (std::vector{true, false}));
}

TEST(Audio, FadesWorkWithinTheLowerOfTheTwoVolumes) {
    Sandbox box;
    audio::setMaxVolume(1, 0.5);
    audio::play(audio::loadStream("missing.mp3"), {.fadein = 1000});
    box.wait(500);
    EXPECT_NEAR(audio::loudness(1), 0.25, 0.01);

    box.wait(500);
    audio::fadeOut(1, 1000);
    box.wait(750);
    EXPECT_NEAR(audio::loudness(1), 0.125, 0.01);
    box.wait(300);
    EXPECT_FALSE(audio::isChannelPlaying(1));
}

TEST(Audio, WithADeviceARealFilePlaysForItsOwnLength) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Sandbox box;
    const TemporaryFolder folder;
    const std::string file = folder.path + "/beat.wav";
    ASSERT_TRUE(files::write(file, quarterSecondWave()));
    ASSERT_TRUE(audio::openDevice());

    for (const audio::Sound& sound : {audio::loadSound(file), audio::loadStream(file)}) {
        EXPECT_NEAR(audio::getDuration(sound), 250, 5);
        EXPECT_EQ(audio::play(sound), 1);
        box.wait(300);
        EXPECT_FALSE(audio::isChannelPlaying(1));
    }

    // An effect is decoded whole, so one that lasts minutes is not loaded; as a stream it plays.
    const std::string longFile = folder.path + "/speech.wav";
    ASSERT_TRUE(files::write(longFile, silentWave(8000 * 61)));
    EXPECT_LT(audio::getDuration(audio::loadSound(longFile)), 5000);
    EXPECT_NEAR(audio::getDuration(audio::loadStream(longFile)), 61'000, 50);
}

// A few kilobytes can hold hours of sound, whatever their header says; the length of an effect is what its
// decoder gives. An effect that is not loaded is silent, for a second.
TEST(Audio, AnEffectIsDecodedOnlyInItsOwnFormatAndOnlyUpToAMinute) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Sandbox box;
    const TemporaryFolder folder;
    ASSERT_TRUE(audio::openDevice());
    constexpr int minuteOfMpegFrames = 834;
    const struct {
        std::string name;
        std::string bytes;
        double seconds;
    } cases[] = {
        {"short.mp3", silentMpeg(40), 2.88},
        {"tagged.mp3", "ID3\x04\0\0\0\0\0\x10"s + std::string(16, '\0') + silentMpeg(40), 2.88},
        {"twoTags.mp3", tag(4, "Court") + tag(3, "Court") + silentMpeg(40), 2.88},
        {"long.mp3", silentMpeg(minuteOfMpegFrames + 10), 1},
        {"namesFewer.mp3", silentMpeg(minuteOfMpegFrames + 10, 36), 1},
        // The first data chunk lasts 61 s, the last 0.1 s.
        {"twoLengths.wav", silentWave(61'000, 1000, "data"s + littleEndian(100) + std::string(100, '\x80')), 1},
        // A length that names more than the file holds.
        {"cut.wav", silentWave(4000).substr(0, 2044), 0.25},
        {"noLength.flac", silentFlac(700), 1},
        {"wave.mp3", silentWave(4000), 0.5},
    };
    for (const auto& [name, bytes, seconds] : cases) {
        const std::string file = folder.path + "/" + name;
        ASSERT_TRUE(files::write(file, bytes));
        EXPECT_NEAR(audio::getDuration(audio::loadSound(file)), seconds * 1000, 80) << name;
    }
    // A stream is decoded as it plays, so it may last longer; in its own format only, a silent half minute else.
    EXPECT_NEAR(audio::getDuration(audio::loadStream(folder.path + "/long.mp3")), 60'770, 100);
    EXPECT_EQ(audio::getDuration(audio::loadStream(folder.path + "/noLength.flac")), 30'000);
    EXPECT_NEAR(audio::getDuration(audio::loadStream(folder.path + "/twoTags.mp3")), 2880, 80);
}

// Every sound is resampled to the device's rate: an effect whole as it loads, a stream a piece at a time in the
// device's callback, which holds the mixer meanwhile. A sound of a rate that no recording has is refused before it
// plays, so a few kilobytes cannot become gigabytes of samples; a stream of the lowest rate taken plays, and the
// loop that starts and stops it never waits on the callback.
TEST(Audio, ASoundOfAnUnheardOfRateIsRefusedAndAStreamNeverHoldsTheLoop) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Sandbox box;
    const TemporaryFolder folder;
    ASSERT_TRUE(audio::openDevice());
    const struct {
        std::uint32_t rate;
        std::uint32_t samples;
        std::optional<double> seconds;
    } cases[] = {{1, 64 << 10, std::nullopt},
                 {7999, 64 << 10, std::nullopt},
                 {400'000, 64 << 10, std::nullopt},
                 {8000, 64 << 10, 8.192},
                 {192'000, 64 << 10, 0.341},
                 // A sample looped for ever.
                 {8000, 1, 0.000125}};
    for (const auto& [rate, samples, seconds] : cases) {
        SCOPED_TRACE(testing::Message() << rate << " Hz, " << samples << " samples");
        const std::string file = folder.path + "/music.wav";
        ASSERT_TRUE(files::write(file, silentWave(samples, rate)));
        // A sound that is not loaded is silent, for a second or, a stream, half a minute.
        EXPECT_NEAR(audio::getDuration(audio::loadSound(file)), seconds.value_or(1) * 1000, 5);
        const audio::Sound stream = audio::loadStream(file);
        EXPECT_NEAR(audio::getDuration(stream), seconds.value_or(30) * 1000, 5);
        using Clock = std::chrono::steady_clock;
        Clock::duration longest{};
        for (int round = 0; round < 2; ++round) {
            const Clock::time_point start = Clock::now();
            ASSERT_EQ(audio::play(stream, {.loops = audio::endless}), 1);
            longest = std::max(longest, Clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
            const Clock::time_point stop = Clock::now();
            audio::stop(1);
            longest = std::max(longest, Clock::now() - stop);
        }
        EXPECT_LT(longest, std::chrono::milliseconds(50));
    }
}

}
