// Buying gold and diamonds.
#pragma once

namespace func {

/// Whether screens sell for diamonds instead of money.
bool isDiamondRecharge();

}
