/*
 * Picks the drawing call from the id alone, so callers need not know whose head it is.
 */
#include "lib/ui/heads.hpp"

#include "lib/func/portraits.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "store/minister.hpp"

namespace ui {

Object newNoBgHead(Group parent, int id, std::optional<int> skinId) {
    constexpr double size = 180;
    if (id >= firstCrownPrinceId) return func::getCrownPrinceNoBGHead(parent, id, size);
    // `skinId` applies to a minister only; the crown prince's branch above leaves it out.
    return goodsAwardMod::createImgNonBg(parent, {AwardKind::minister, id, 0, 1},
                                         {.width = size, .height = size, .skinId = skinId});
}

Group drawMinisterHead(Group parent, int id, double size) {
    return isCrownPrinceId(id) ? func::getCrownPrinceHead(parent, id, size)
                               : func::getCusMinisterHead(parent, id, size);
}

}
