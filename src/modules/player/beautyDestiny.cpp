// The destiny skills of beauties.
#include "lib/func/areas.hpp"
#include "modules/player/beautyMod.hpp"

namespace beautyMod {

// Null stands both for an unknown beauty and for a level without a skill; the two queries below
// treat these cases alike.
const gConfigure::DestinySkill* getBeautyReBronSkillInfo(int beautyId, int treasureLv) {
    const gConfigure::Beauty* beauty = getBeautyData(beautyId);
    return beauty ? lookUp(beauty->reBornSkillInfo, treasureLv) : nullptr;
}

bool getBeautyIsUnlockDestinySkill(int beautyId, int treasureLv) {
    return getBeautyReBronSkillInfo(beautyId, treasureLv) != nullptr;
}

gConfigure::DestinyState getBeautyIsCanConfirmDestinySkill(int beautyId, int treasureLv) {
    const gConfigure::DestinySkill* skill = getBeautyReBronSkillInfo(beautyId, treasureLv);
    return skill ? skill->confirmState : gConfigure::DestinyState::notYet;
}

void setBeautyCanConfirmDestinySkill(int beautyId) {
    auto* beauty = getBeautyData(beautyId);
    if (!beauty || beauty->reBornSkillInfo.empty() || !func::isOpenRebornZoneSystem()) return;
    // Takes the entry with the highest treasure level: with skills at 3 and 5, only 5 is
    // considered. This needs the test for an empty map above.
    auto& state = beauty->reBornSkillInfo.rbegin()->second.confirmState;
    // Only notYet moves on, so a skill in a later state is never set back.
    if (state == gConfigure::DestinyState::notYet && beauty->intimacy >= gConfigure::beautyDestinySkillIntimacy()) {
        state = gConfigure::DestinyState::confirmable;
    }
}

}
