/*
 * Looks up patch settings, and picks the server id and addresses for a sales channel from them.
 */
#include "newPatch/patchCfg.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/platform/environment.hpp"

namespace patchCfg {

const Json& getModData(std::string_view key) {
    // A key in the user's block replaces the shipped value whole, without merging.
    const Json& users = setting("patch")[key];
    return users.exists() ? users : dataModule("settings/patch")[key];
}

int platformId(int retailId) {
    constexpr int firstPromotionId = 300, lastPromotionId = 399;
    const bool isPromotion = (retailId >= firstPromotionId && retailId <= lastPromotionId) ||
                             getModData("tPromotionPackages").has(std::to_string(retailId));
    // For example, 350 gives promotionDefaultId, while 400 stays 400 unless tPromotionPackages
    // lists it.
    return isPromotion ? getModData("promotionDefaultId").integer() : retailId;
}

std::vector<std::string> route(int retailId) {
    const Json& own = getModData("route")[std::to_string(retailId)];
    return (own.exists() ? own : getModData("route")["0"]).strings();
}

}
