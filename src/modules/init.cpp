#include "modules/init.hpp"

#include "modules/award/goodsAwardMod.hpp"

void modules::init() { goodsAwardMod::init(); }
#include "modules/media/imgdownMod.hpp"

void modules::init() { imgdownMod::init(); }
