// The features that are still locked for a player: a list of {sceneId, subIndex, condition}, empty at first.
#include "server/feature.hpp"

namespace server {
namespace {

const Feature functionUnlock([] {
    const auto addLocks = [](Call& call, Json& body) {
        body.set("funcUnlockData", call.state("funcUnlockData", Json::array()));
    };
    on("FuncUnlock.Sync", [](Call&) { return ok(); });
    extend("FuncUnlock.Sync", addLocks);
    extend("Old.Enter", addLocks);
});

}
}
