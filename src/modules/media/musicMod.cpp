/*
 * Plays the catalogue's sounds by group and key, and keeps a history of background tracks so that
 * an earlier one can return. `playMusic` finds the entry and hands it to `start`, which takes the
 * sound from `loadMusic`, picks a channel and plays it; music is then put into the history. Loaded
 * sounds stay in `tMusicData` until `disposeMusic` drops them. The two switches work through the
 * volume of one channel each, so `channelFor` must agree with `setVolumeState` on the channel
 * numbers.
 */
#include "modules/media/musicMod.hpp"

#include <algorithm>

#include "config/musicCfg.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/moduleState.hpp"
#include "framework/managers/resMgr.hpp"

namespace musicMod {
namespace {

using musicCfg::Entry;
using musicCfg::Kind;

constexpr int musicChannel = static_cast<int>(Switch::volume);
constexpr int mutedEffectChannel = static_cast<int>(Switch::effect);
constexpr std::size_t longestHistory = 10;

struct Name {
    Name(std::string_view group, std::string_view key) : sType(group.empty() ? "common" : group), key(key) {}
    // Gives `tMusicData` its key order, and the equality by which the history finds a track.
    auto operator<=>(const Name&) const = default;

    std::string sType;
    std::string key;
};

struct State {
    /// The mixer outlives a restart, which turns both switches on again.
    State() {
        for (const auto& [key, isOn] : tSwitch) audio::setVolume(static_cast<int>(key), 1);
    }

    std::map<Switch, bool> tSwitch{{Switch::volume, true}, {Switch::effect, true}};
    std::map<Name, audio::Sound> tMusicData;
    /// The background tracks, newest last. The newest owns the music channel, playing or not.
    std::vector<Name> tLastMusic;
};
ModuleState<State> state{"modules.musicMod", Until::restart};

const Entry* entryOf(const Name& name) {
    const auto* group = lookUp(musicCfg::tMusicCfg(), name.sType);
    return group ? lookUp(*group, name.key) : nullptr;
}

// With effects switched off, an effect goes to the channel whose volume is 0, even if its entry
// names another. It still plays there, unheard.
std::optional<int> channelFor(const Entry& entry) {
    if (entry.nType == Kind::music) return musicChannel;
    if (!getVolumeState(Switch::effect)) return mutedEffectChannel;
    if (entry.channel) return entry.channel;
    const std::optional<int> free = audio::findFreeChannel(mutedEffectChannel + 1);
    // Keeps free effects out of the voice channels. If those were 10 to 12, a find of 9 would be
    // used, while 10 would send the search on from 13. An empty result compares less than a
    // number, so it is returned as it is and nothing plays.
    return free < musicCfg::firstVoiceChannel ? free : audio::findFreeChannel(musicCfg::lastVoiceChannel + 1);
}

std::optional<int> start(const Name& name, const Entry& entry, const Fn<void()>& onComplete) {
    const audio::Sound sound = loadMusic(name.sType, name.key);
    // The music channel has to be freed first, since a busy channel drops the new sound. Music
    // that is not endless does not interrupt what is playing.
    if (entry.nType == Kind::music && entry.loopCount == audio::endless && !state->tLastMusic.empty()) {
        audio::stop(musicChannel);
    }
    const std::optional<int> channel = channelFor(entry);
    if (!channel) return std::nullopt;
    audio::setMaxVolume(*channel, entry.volume);
    audio::PlayOptions options{
        .channel = channel, .loops = entry.loopCount, .fadein = entry.fadein, .duration = entry.duration};
    if (onComplete) options.onComplete = guard(state, [onComplete](bool) { onComplete(); });
    return audio::play(sound, std::move(options));
}

// Moves a known track to the end instead of listing it twice. The oldest goes first when ten are
// held, even if `track` is among them: ten with `track` in the middle become nine, then eight,
// then nine again.
void remember(const Name& track) {
    std::vector<Name>& history = state->tLastMusic;
    if (history.size() >= longestHistory) history.erase(history.begin());
    std::erase(history, track);
    history.push_back(track);
}

}

std::optional<int> playMusic(std::string_view group, std::string_view key, Fn<void()> onComplete) {
    const Name name(group, key);
    const Entry* entry = entryOf(name);
    if (!entry) {
        logging::print("----playMusic: not found music---- ", name.sType, " ", name.key);
        return std::nullopt;
    }
    // Asking for the newest track again does not restart it, and its `onComplete` is not kept.
    if (!state->tLastMusic.empty() && state->tLastMusic.back() == name) return std::nullopt;
    const std::optional<int> channel = start(name, *entry, onComplete);
    if (entry->nType == Kind::music) remember(name);
    return channel;
}

void stopMusic(bool isPlayLast, int deleteIndex) {
    std::vector<Name>& history = state->tLastMusic;
    if (deleteIndex >= 0) audio::stop(musicChannel);
    if (deleteIndex <= 0) history.clear();
    if (history.size() <= 1) return;
    for (int dropped = 0; dropped < deleteIndex && !history.empty(); ++dropped) {
        // Disposed of before it is popped, because the call receives views of the strings in that
        // history element.
        disposeMusic(history.back().sType, history.back().key);
        history.pop_back();
    }
    // Calls `start` directly, since `playMusic` would turn away the track that is already newest.
    // With A, B, C and a `deleteIndex` of 1, C is dropped and B plays again. The entry is there,
    // because only tracks found in the catalogue enter the history.
    if (isPlayLast && !history.empty()) start(history.back(), *entryOf(history.back()), {});
}

void stop(std::optional<int> channel) { channel ? audio::stop(*channel) : audio::stopAll(); }

audio::Sound loadMusic(std::string_view group, std::string_view key) {
    const Name name(group, key);
    const Entry* entry = entryOf(name);
    if (!entry) return nullptr;
    // The slot is made only after the entry was found, so unknown names leave none behind. If
    // loading gives null, the slot stays null and the next call tries again.
    audio::Sound& sound = state->tMusicData[name];
    if (!sound) {
        const std::string file = resMgr::fileOf(entry->path);
        // Effects are loaded as sounds, everything else as a stream.
        sound = entry->nType == Kind::effect ? audio::loadSound(file) : audio::loadStream(file);
        logging::print("-------loadMusic---- ", name.sType, " ", name.key);
    }
    return sound;
}

void disposeMusic(std::string_view group, std::optional<std::string_view> key) {
    logging::print("-------disposeMusic---- ", group, " ", key.value_or(""));
    std::erase_if(state->tMusicData, [&](const auto& loaded) {
        return loaded.first.sType == group && (!key || loaded.first.key == *key);
    });
}

void setVolumeState(Switch key, bool isOn) {
    // `channelFor` reads this for each new effect, so the effect switch steers sounds that start
    // from now on.
    state->tSwitch[key] = isOn;
    audio::setVolume(static_cast<int>(key), isOn ? 1 : 0);
}

bool getVolumeState(Switch key) { return state->tSwitch[key]; }

void init() {
    for (const auto& [key, entry] : valueOr(musicCfg::tMusicCfg(), "common")) loadMusic("common", key);
}

}
