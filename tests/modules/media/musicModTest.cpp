/*
 * Checks which channel a sound gets, which track comes back when the music stops, and how
 * switched-off sounds behave. playMusic gives the channel used, or nothing if it starts no sound.
 * Music runs on channel 1 and leaves a history, which stopMusic shortens and, if asked, resumes
 * from. Each test creates its Sandbox before it touches the module.
 */
#include "modules/media/musicMod.hpp"

#include <gtest/gtest.h>

#include "support/sandbox.hpp"

using namespace musicMod;

namespace {

/// The group of the track on the music channel.
std::string track() { return audio::playingFile(1).parent_path().filename(); }

TEST(Music, AScreenHandsTheMusicBackToTheOneItCameFrom) {
    Sandbox box;
    EXPECT_EQ(playMusic("feast", "bgm"), 1);
    EXPECT_EQ(playMusic("feast", "bgm"), std::nullopt);
    playMusic("silkRoad", "bgm");
    playMusic("diligence", "bgm");
    // Playing silkRoad again moves it to the end instead of adding it twice. The history is now
    // feast, diligence, silkRoad, so stopping gives diligence and then feast.
    playMusic("silkRoad", "bgm");

    stopMusic(true);
    EXPECT_EQ(track(), "diligence");
    stopMusic(true);
    EXPECT_EQ(track(), "feast");

    stopMusic(true);
    EXPECT_EQ(track(), "");
    EXPECT_EQ(playMusic("feast", "bgm"), std::nullopt) << "the last track stays in the history";
    stopMusic(false, 0);
    EXPECT_EQ(playMusic("feast", "bgm"), 1);
}

TEST(Music, TheHistoryKeepsTenTracksEachOnce) {
    Sandbox box;
    const std::vector<std::string> tracks = {"catastrophe", "championChina", "collectWord", "crossFight",
                                             "crossbattle", "desertDungeon", "diligence",   "doubleAppraisal",
                                             "feast",       "princeFight",   "silkRoad"};
    for (const std::string& group : tracks) playMusic(group, "bgm");
    EXPECT_EQ(playMusic("championChina", "bgm"), 1) << "a track of the history moves to its end";
    EXPECT_EQ(track(), "championChina");

    stopMusic(true);
    EXPECT_EQ(track(), "silkRoad");
    // Nine tracks are left, collectWord to silkRoad. Dropping 2 without resuming leaves seven, up
    // to feast, and dropping 6 more leaves collectWord alone.
    stopMusic(false, 2);
    EXPECT_EQ(track(), "");
    stopMusic(true, 6);
    EXPECT_EQ(track(), "collectWord");
    stopMusic(true);
    EXPECT_EQ(track(), "") << "the eleventh track pushed out the first";
    EXPECT_EQ(playMusic("collectWord", "bgm"), std::nullopt);
}

TEST(Music, EffectsKeepOffTheReservedChannelsAndVoicesDoNotInterrupt) {
    Sandbox box;
    std::vector<int> channels;
    for (int tap = 0; tap < 9; ++tap) channels.push_back(playMusic("", "btnTouch").value_or(0));
    // Channels 10 to 15 are passed over. A refused tap would show up as 0.
    EXPECT_EQ(channels, (std::vector{3, 4, 5, 6, 7, 8, 9, 16, 17}));

    EXPECT_EQ(playMusic("beauty", "30"), 11);
    EXPECT_EQ(audio::playingFile(11).filename(), "12.mp3");
    EXPECT_EQ(playMusic("beauty", "1"), std::nullopt);
    EXPECT_EQ(playMusic("minister", "148"), std::nullopt);

    playMusic("feast", "bgm");
    stop(playMusic("minister", "148"));
    EXPECT_EQ(audio::playingFile(11), "");
    EXPECT_EQ(track(), "") << "stopping nothing stops every channel";
}

TEST(Music, SwitchedOffSoundsStillPlayButSilently) {
    Sandbox box;
    setVolumeState(Switch::volume, false);
    setVolumeState(Switch::effect, false);
    bool hasEnded = false;
    playMusic("feast", "bgm");
    // The silent sound still occupies channel 2 and still reports its end, so code that waits for
    // a voice to finish goes on with the sound off.
    EXPECT_EQ(playMusic("guide", "hcc1", [&] { hasEnded = true; }), 2);
    EXPECT_EQ(playMusic("", "btnTouch"), std::nullopt) << "the silent channel is busy";
    EXPECT_EQ(audio::loudness(1) + audio::loudness(2), 0);

    setVolumeState(Switch::volume, true);
    EXPECT_EQ(audio::loudness(1), 1);
    EXPECT_TRUE(box.waitUntil([&] { return hasEnded; }));
}

}
