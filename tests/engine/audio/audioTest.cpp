#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/files.hpp"
#include "support/sandbox.hpp"

namespace {

/// Silence at 8000 one-byte samples a second.
std::string silentWave(std::uint32_t samples) {
    using namespace std::string_literals;
    const auto littleEndian = [](std::uint32_t value) {
        std::string bytes;
        for (int byte = 0; byte < 4; ++byte) bytes += static_cast<char>(value >> 8 * byte);
        return bytes;
    };
    return "RIFF"s + littleEndian(samples + 36) +
           "WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0"s + "data" + littleEndian(samples) +
           std::string(samples, '\x80');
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

}
