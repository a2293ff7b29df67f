// Music and sound, by the groups and keys of the catalogue in `data/config/musicCfg.json`.
#pragma once

#include "engine/audio/audio.hpp"

namespace musicMod {

/// Plays the sound `key` of a group; the empty group is "common". Gives the mixer's channel, or nothing when nothing
/// was played: a busy channel drops the new sound. `onComplete` follows its end, also when it was stopped.
std::optional<int> playMusic(std::string_view group, std::string_view key, Fn<void()> onComplete = {});

/// Stops the background track and drops the newest `deleteIndex` tracks of the history; 0 or less drops them all,
/// and a negative number leaves the track playing. `isPlayLast` brings back the track that is then the newest.
void stopMusic(bool isPlayLast = false, int deleteIndex = 1);
/// Without a channel, as after a `playMusic` that played nothing, every channel stops.
void stop(std::optional<int> channel = {});

/// Null for an entry that the catalogue lacks.
audio::Sound loadMusic(std::string_view group, std::string_view key);
/// Without a key, the whole group.
void disposeMusic(std::string_view group, std::optional<std::string_view> key = {});

/// The background music and the sound effects; each has the number of the channel that it silences.
enum class Switch { volume = 1, effect = 2 };
void setVolumeState(Switch key, bool isOn);
bool getVolumeState(Switch key);

/// Loads the common sounds, so that buttons sound without delay.
void init();

}
