// The box "兑换道具": how many of an item to take, and what they cost.
#pragma once

#include "engine/display/object.hpp"
#include "store/award.hpp"

namespace desertDungeon::shop {

struct QuantityBoxOptions {
    Group parent{};
    AwardTuple award{};
    std::string name{};
    Count points = 0;
    Count most = 1;
    Fn<Count(Count count)> costOf{};
    /// False keeps the box open.
    Fn<bool(Count count, Count cost)> onConfirm{};
};

void showQuantityBox(const QuantityBoxOptions& options);

}
