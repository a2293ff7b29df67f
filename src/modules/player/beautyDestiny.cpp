// The destiny skills of beauties.
#include "modules/player/beautyMod.hpp"

namespace beautyMod {

const gConfigure::DestinySkill* getBeautyReBronSkillInfo(int beautyId, int treasureLv) {
    const gConfigure::Beauty* beauty = lookUp(gConfigure::beauty(), beautyId);
    return beauty ? lookUp(beauty->reBornSkillInfo, treasureLv) : nullptr;
}

}
