// Draws that dress up another player in a fixture.
#pragma once

#include <array>
#include <string>

namespace fakeData::samplePlayer {

/// The last portrait id of each of the six series, which begin at 1001, 2001 ... 6001.
using LastHeads = std::array<int, 6>;

/// Seven or eight characters, as long as a name may be.
std::string longName();
int areaId();
int headId(const LastHeads& lastHeads);
int headWearId();
/// One of that minister's server skin ids, or 0 for none.
int skinId(int ministerId);
int nobilityLv();

}
