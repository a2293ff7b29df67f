// The player's history, which is the same for every year.
#include "lib/common/debugLog.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

Reply enter(const Json& request) {
    DLog("KingRoad.Enter year: ", request["year"].string());
    return reply(sample("KingRoad", "KingRoad.Enter"));
}

const Module kingRoad("KingRoad", {{"KingRoad.Enter", enter}});

}
}
