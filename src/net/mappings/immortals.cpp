// Loads the two immortals, once a login.
#include "store/immortals.hpp"

#include "lib/func/calls.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/readers.hpp"

namespace dataNetMod {
namespace {

// A row of Asgard holds a key and a level: [2, 5] marks star 2 as bought and takes 5 as its level.
// Rows whose key finds no star are skipped, and stars without a row stay as they were.
void mapImmortals(const Json& body) {
    auto& immortals = gConfigure::immortal();
    for (const Json& owned : body["Asgard"]) {
        if (auto* star = lookUp(immortals.stars, owned.nth(1).integer())) {
            star->alreadyBuy = 1;
            mappings::take(star->lv, owned.nth(2));
        }
    }
    immortals.isOpenNew = body["IsOpen"].integer();
    // Until this is set, every getImmortal call sends its own request, even while an earlier one
    // is still pending.
    immortals.alreadySynchronized = 1;
}

}  // namespace

void getImmortal(Fn<void()> listener) {
    if (gConfigure::immortal().alreadySynchronized == 1) {
        func::tryCall(listener);
        return;
    }
    const auto onReply = [listener](const Json& reply) {
        mapImmortals(reply["Body"]);
        func::tryCall(listener);
    };
    callNewServer({.data = roleCommand("Old.GetImmortal"), .isSend = true, .funcCallBack = onReply});
}

}  // namespace dataNetMod
