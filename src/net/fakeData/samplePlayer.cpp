/*
 * Draws plausible attributes for another player, mostly independent of each other and from fixed
 * ranges.
 */
#include "net/fakeData/samplePlayer.hpp"

#include "config/skinIdCSmapping.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData::samplePlayer {

std::string longName() { return randomName("要凑齐八个字"); }

int areaId() { return between(10'000, 60'000); }

int headId(const LastHeads& lastHeads) {
    constexpr int seriesSpan = 1000;
    std::vector<int> ids;
    for (const int last : lastHeads) {
        // Rounds down to the start of the series: 2038 gives 2001 to 2038. Longer series therefore
        // get more of the draws.
        for (int id = last - last % seriesSpan + 1; id <= last; ++id) ids.push_back(id);
    }
    return rng::pick(ids);
}

int headWearId() { return between(1, 16); }

int skinId(int ministerId) {
    // Starting with 0 means the pick has a choice even for a minister without skins.
    std::vector ids{0};
    for (const auto& [serverId, skin] : skinIdCSmapping::S2CMapMinister().get(ministerId)) ids.push_back(serverId);
    return rng::pick(ids);
}

int nobilityLv() { return oneOf({0, 1, 7}).integer(); }

}
