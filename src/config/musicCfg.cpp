/*
 * Assembles the catalogue of sounds from three sources and serves it from one shared state.
 * Entries listed in the data come first, then runs of numbered voices described by a small table,
 * then one voice for each beauty of the harem. Later sources write over earlier ones that share
 * both group and key.
 */
#include "config/musicCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "store/settings/harem.hpp"

namespace musicCfg {
namespace {

constexpr std::string_view folder = "assets/musics/";

/// A run of numbered voices on one channel.
struct Voices {
    const char* group;
    const char* keyPrefix;
    const char* filePrefix;
    int first;
    int last;
    int channel;
};

// Both ends of a run are included. The key prefix and the file prefix are independent: in
// "foreign", number 1 has the key "king1" and the file "foreign/kings/1.mp3" under the folder.
constexpr Voices numberedVoices[] = {
    {"boy", "", "prince/boy/", 0, 4, 10},
    {"girl", "", "prince/girl/", 0, 4, 10},
    {"thanks", "", "harem/thanks/thanks", 0, 9, 12},
    {"minister", "", "minister/", 1, 147, 13},
    {"foreign", "king", "foreign/kings/", 1, 6, 14},
    {"guide", "hcc", "guide/hcc", 1, 12, 15},
};
constexpr int beautyChannel = 11;

// Paths in the data are relative to the folder. A row without a volume plays at 1.
Entry readEntry(const Json& row) {
    return {.nType = row["nType"].as(Kind::effect),
            .path = text::cat(folder, row["path"].string()),
            .loopCount = row["loopCount"].integer(),
            .channel = row["channel"].optInteger(),
            .volume = row["volume"].number(1),
            .fadein = row["fadein"].number(),
            .duration = row["duration"].optNumber()};
}

// Sets only the path and channel; the rest keeps the defaults of Entry, so a voice is an effect
// that plays once at full volume.
Entry voice(std::string_view filePrefix, int number, int channel) {
    return {.path = text::cat(folder, filePrefix, number, ".mp3"), .channel = channel};
}

Catalogue readCatalogue() {
    const Json& table = dataModule("config/musicCfg");
    Catalogue catalogue;
    for (const auto& [group, entries] : table["groups"].members()) {
        for (const auto& [key, row] : entries.members()) catalogue[group][key] = readEntry(row);
    }
    for (const Voices& voices : numberedVoices) {
        for (int number = voices.first; number <= voices.last; ++number) {
            catalogue[voices.group][text::cat(voices.keyPrefix, number)] =
                voice(voices.filePrefix, number, voices.channel);
        }
    }
    // The count is taken while the catalogue is built, so the harem settings must be available by
    // then.
    for (int beauty = 1; beauty <= gSetting::harem().length(); ++beauty) {
        // Some beauties speak with another's recording. The table names that recording's number,
        // and a beauty without an entry falls back to her own. The key stays her own number either
        // way.
        const int number = table["sharedBeautyVoices"].nth(beauty).integer(beauty);
        catalogue["beauty"][text::cat(beauty)] = voice("beauty/", number, beautyChannel);
    }
    return catalogue;
}

struct State {
    Catalogue catalogue = readCatalogue();
};
ModuleState<State> state{"config.musicCfg", Until::restart};

}

const Catalogue& tMusicCfg() { return state->catalogue; }

}
