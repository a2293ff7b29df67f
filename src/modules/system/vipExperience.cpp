/*
 * Adds to the stored recharge total, raises the VIP level to match, and reports the level before
 * and after; the upgrade view opens only if the level rose and the caller did not suppress it.
 */
#include "engine/platform/native.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "lib/func/vip.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/globalServices.hpp"
#include "store/progress.hpp"

namespace globalFunction {

VipChange addVipExpAndUpdateVipLv(Count addExp, bool doNotShowUpgradeView) {
    const Count total = gConfigure::achieveJudgeValue().rechargeValue += addExp;
    const int before = roleRtUtils::getRoleVipLv();
    // Goes through the higher levels in one call, so a total that meets the marks of 3, 4 and 5
    // takes a player from 2 to 5.
    for (int level = before + 1; level <= logicMod::getVIPMax(); ++level) {
        if (static_cast<double>(total) >= func::getVipMaxData(level, "recharge")) roleRtUtils::setRoleVipLv(level);
    }

    const VipChange change{.preVip = before, .curVip = roleRtUtils::getRoleVipLv()};
    if (change.curVip > change.preVip && !doNotShowUpgradeView) {
        gameUiMod::createVipUpgradeNew({.preLv = change.preVip, .curLv = change.curVip});
        native::setActivityIndicator(false);
    }
    return change;
}

}
