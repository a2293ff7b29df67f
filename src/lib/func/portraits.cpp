/*
 * Builds square portraits through the kit's head module; the functions differ in the options they
 * pass and in whether a record is required first.
 */
#include "lib/func/portraits.hpp"

#include "host/kit/headMod.hpp"
#include "modules/minister/ministerMod.hpp"

namespace func {

Group getCusMinisterHead(Group parent, int id, double size) {
    return headMod::newMinisterSquareHeadNew(parent, {.ministerId = id, .width = size});
}

// Without a record the empty group comes back and nothing is drawn, so callers must allow for it.
Group getMinisterHead(Group parent, int id, double size) {
    return ministerMod::getMinisterData(id) ? getCusMinisterHead(parent, id, size) : Group();
}

Group getCrownPrinceHead(Group parent, int imageNum, double size) {
    return headMod::newMinisterSquareHeadNew(
        parent, {.ministerId = imageNum, .width = size, .isNotChangeMinister = true, .isNotNobility = true});
}

Object getCrownPrinceNoBGHead(Group parent, int imageNum, double size) {
    return headMod::newPrinceHead(parent, 1, imageNum, size, size);
}

}
