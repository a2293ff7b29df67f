// The hunt's effects, which the board and the hub share: numbers that rise, balls of light, and items that drop or
// rise.
#pragma once

#include "engine/display/object.hpp"
#include "store/award.hpp"

namespace dragonVeinLocal::animation {

struct FlyItemNumOptions {
    std::optional<double> x{};
    std::optional<double> y{};
    Group parent{};
    std::vector<std::string> itemNames{};  ///< "gold", "dragon", "power"
    std::vector<Count> nums{};
};
void flyItemNum(const FlyItemNumOptions& options);

struct FlyBallsOptions {
    int num = 1;
    /// A particle effect; "yellow" turns each ball blue, green or red in turn.
    std::string path{};
    Point startXY{};
    Point endXY{};
    Group parent{};
    Fn<void()> onComplete{};  ///< when the last has arrived; never when the parent went first
    Millis time = 300;
    Millis spaceTime = 30;
};
void showFlyBalls(const FlyBallsOptions& options);

struct DropItemOptions {
    Group parent{};
    Awards rewards{};
    Fn<void()> onComplete{};
};
void showDropItemEffect(const DropItemOptions& options);

struct ItemFlyOptions {
    Awards rewards{};
    double x = 0;
    double y = 0;
    Fn<void()> onComplete{};
};
/// The row, for the caller to insert.
Group showItemFlyEffect(const ItemFlyOptions& options);

/// Every tween of the boards and their panels, so that a new board can end them all.
inline constexpr char effectTag[] = "dragonVeinEffect";

}
