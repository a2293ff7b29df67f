/*
 * Runs imgdownMod's check of the documents directory, then goodsAwardMod's start-up.
 */
#include "modules/init.hpp"

#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/imgdownMod.hpp"

void modules::init() {
    imgdownMod::init();
    goodsAwardMod::init();
}
