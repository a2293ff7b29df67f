// The player's beauties.
#pragma once

#include "store/beauty.hpp"

namespace beautyMod {

/// The destiny skill that a level of her treasure has unlocked, or null.
const gConfigure::DestinySkill* getBeautyReBronSkillInfo(int beautyId, int treasureLv);
/// After a change of intimacy: makes her newest destiny skill confirmable once she is close enough.
void setBeautyCanConfirmDestinySkill(int beautyId);

}
