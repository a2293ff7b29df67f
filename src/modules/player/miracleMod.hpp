// Miracles: lucky bonuses on ordinary actions, the roll for them and the banner that announces them.
#pragma once

#include "engine/core/basics.hpp"

namespace miracleMod {

/// The values of `EffectID` that are more than a plain number.
namespace Effect {
inline constexpr int gold = 1, ministerLevels = 3, soldiers = 5;
}

/// Blocks the screen for about 1.4 s. A gold miracle's amount then stays until the player taps.
void showAnimation(int miracleIndex);

struct CustomMiracle {
    std::string miracleMark{};
    std::string miracleName{};
    double effectValue = 0;
    int effectID = 0;
    double goldFlyY = 410;
};
/// The same for a miracle that the server has not configured.
void showCustomAnimation(const CustomMiracle& miracle);

struct Miracle {
    int miracleIndex = 0;  ///< Its place in the configuration, for `showAnimation`.
    double effect = 0;     ///< Levels gained, the share of soldiers that come back, or the configured value.
    int MiracleID = 0;     ///< What is reported back.
};
/// Rolls for a miracle of one effect, which the caller then applies. For levels, `awardNum` is the minister's id.
std::optional<Miracle> judgeMiracle(int skillID, int awardNum = 0);

}
