/*
 * Draws the crown prince by passing his picture number to headMod.
 */
#include "host/scenes/eastPalacePage.hpp"

#include "host/kit/headMod.hpp"

namespace eastPalacePage {

Group createWholeBody(Group parent, int imageNum) { return headMod::newCrownPrinceAvatar(parent, {.index = imageNum}); }

}
