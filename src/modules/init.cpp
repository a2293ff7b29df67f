#include "modules/init.hpp"

#include "modules/award/goodsAwardMod.hpp"

void modules::init() { goodsAwardMod::init(); }
