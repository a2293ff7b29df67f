// The confidantes.
#include "modules/player/beautyMod.hpp"
#include "net/fakeData/vocabulary.hpp"
#include "store/beauty.hpp"

namespace fakeData {
namespace {

bool isPrivate(int beautyId) {
    // A beauty without a configuration row counts as not private, so `enter` still lists her.
    const gSetting::Beauty* cfg = beautyMod::getBeautyCfg(beautyId);
    return cfg && cfg->isPrivate;
}

Json confidante(int beautyId) {
    // `buildId` is 10 when the id leaves a remainder of 1 on division by three: beauties 1, 4 and
    // 7 get 10, while 2, 3 and 5 get 0.
    return {{"beautyId", beautyId}, {"curGoodWill", 100}, {"maxGoodWill", 100},
            {"state", 1},           {"condition", ""},    {"buildId", beautyId % 3 == 1 ? 10 : 0}};
}

Reply enter() {
    Json beautyList = Json::array();
    for (const auto& [beautyId, beauty] : gConfigure::beauty()) {
        if (!isPrivate(beautyId)) beautyList.push(confidante(beautyId));
    }
    return ok({{"beautyList", beautyList}, {"newUnlockList", {1, 2, 3, 4, 5}}});
}

const Module girlFriend("GirlFriend", {{"GirlFriend.Enter", enter}});

}
}
