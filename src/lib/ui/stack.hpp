// A column of items in a scroll view that are made as they come near its window, so that a list of any length opens
// as quickly as a short one.
#pragma once

#include "engine/widgets/scrollView.hpp"

namespace ui {

/// Items are made this many of the window's own lengths beyond what is in sight.
inline constexpr double reachInLengths = 4;

struct ColumnOptions {
    int totalMember = 0;
    /// Makes item `index`, from 1, in the scroll view's content.
    Fn<Object(int index)> createItem{};
    /// The height that the item takes, or nothing for its own.
    Fn<std::optional<double>(int index)> heightOf{};
    /// Between an item and the next.
    double addY = 0;
    /// Where each item's origin stands across.
    double x = 0;
    /// The scroll height follows the items made, with this below the last.
    bool isScrollHeightSet = true;
};

/// Stacks the items from the top of the content in their order, each at the height of the ones before it.
void stackInReach(Ref<ScrollView> view, ColumnOptions options);

}
