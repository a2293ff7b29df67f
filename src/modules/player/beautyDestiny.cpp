// The destiny skills of beauties.
#include "lib/func/areas.hpp"
#include "modules/player/beautyMod.hpp"

namespace beautyMod {

const gConfigure::DestinySkill* getBeautyReBronSkillInfo(int beautyId, int treasureLv) {
    const gConfigure::Beauty* beauty = lookUp(gConfigure::beauty(), beautyId);
    return beauty ? lookUp(beauty->reBornSkillInfo, treasureLv) : nullptr;
}

void setBeautyCanConfirmDestinySkill(int beautyId) {
    auto* beauty = lookUp(gConfigure::beauty(), beautyId);
    if (!beauty || beauty->reBornSkillInfo.empty() || !func::isOpenRebornZoneSystem()) return;
    auto& state = beauty->reBornSkillInfo.rbegin()->second.confirmState;
    if (state == gConfigure::DestinyState::notYet && beauty->intimacy >= gConfigure::beautyDestinySkillIntimacy()) {
        state = gConfigure::DestinyState::confirmable;
    }
}

}
