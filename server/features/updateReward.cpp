// The gift for installing the newest client, which every player has yet to claim.
#include "server/purse.hpp"

namespace server {
namespace {

constexpr double previousVersion = 10.0, newestVersion = 10.1;

Json gift() { return {gold(200), item(1, 3), item(2, 3), item(3, 3), item(20, 1), item(82, 2)}; }

// Gives a reference into the call's state, so assigning to it is what records a claim. A player
// with nothing recorded reads as 10.0, below 10.1, and may claim.
Json& rewardedVersion(Call& call) { return call.state("rewardedVersion", previousVersion); }

const Feature updateReward([] {
    extend("Old.Enter", [](Call& call, Json& body) {
        body.set(
            "UpdateVersionReward",
            {{"newVersion", newestVersion}, {"receivesVersion", rewardedVersion(call)}, {"updateVersionGift", gift()}});
    });

    on("Old.DrawVersionsUpdateReward", [](Call& call) {
        // After a claim this reads 10.1 and refuses, before anything is granted a second time.
        if (rewardedVersion(call).number() >= newestVersion) return refuse("奖励已领取");
        rewardedVersion(call) = newestVersion;
        grant(call, gift());
        return ok({{"result", 1}});
    });
});

}
}
