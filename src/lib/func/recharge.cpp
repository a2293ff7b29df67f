#include "lib/func/recharge.hpp"

#include "modules/navigation/logicMod.hpp"

namespace func {

bool isDiamondRecharge() { return logicMod::isKgOn("diamondRecharge"); }

}
