// What the links in chat messages ask of other features. Every invitation holds.
#include "server/purse.hpp"

namespace server {
namespace {

const Feature chatLinks([] {
    for (const auto cmd : {"Enlightenment.Enter", "ExploreDesertCity.AcceptInvite"}) {
        on(cmd, [](Call&) { return ok(); });
    }
    on("PushPackage.GetSharePackage", [](Call&) {
        return ok({{"reuseId", 1}, {"awardList", {gold(60), item(1, 2), item(2, 2)}}});
    });
});

}
}
