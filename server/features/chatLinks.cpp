// What the links in chat messages ask of other features. Every invitation holds.
#include "server/purse.hpp"

namespace server {
namespace {

const Feature chatLinks([] {
    for (const auto cmd : {"Enlightenment.Enter", "ExploreDesertCity.AcceptInvite"}) {
        on(cmd, [](Call&) { return ok(); });
    }
    // A shared pack is opened once by each player.
    on("PushPackage.GetSharePackage", [](Call& call) {
        if (call.state("sharedPackOpened", false).boolean()) return refuse("礼包已领取");
        call.state("sharedPackOpened", false) = true;
        return ok({{"reuseId", 1}, {"awardList", grant(call, {gold(60), item(1, 2), item(2, 2)})}});
    });
});

}
}
