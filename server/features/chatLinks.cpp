// What the links in chat messages ask of other features. Every invitation holds.
#include "server/purse.hpp"

namespace server {
namespace {

const Feature chatLinks([] {
    for (const auto cmd : {"Enlightenment.Enter", "ExploreDesertCity.AcceptInvite"}) {
        on(cmd, [](Call&) { return ok(); });
    }
    // A shared pack is an offer: it tells what it holds and at what price, and gives nothing until it is paid for,
    // which is the store's business.
    on("PushPackage.GetSharePackage", [](Call&) {
        return ok({{"reuseId", 1}, {"awardList", Json::array({gold(60), item(1, 2), item(2, 2)})}});
    });
});

}
}
