// A column of items in a scroll view that are made as they come near its window, so that a list of any length opens
// as quickly as a short one.
#pragma once

#include "engine/widgets/scrollView.hpp"
#include "host/kit/uiMod.hpp"

namespace ui {

/// Items are made this many of the window's own lengths beyond what is in sight.
inline constexpr double reachInLengths = 4;

struct ColumnOptions {
    int totalMember = 0;
    /// Makes item `index`, from 1, in the scroll view's content.
    Fn<Object(int index)> createItem{};
    /// The height (or in a horizontal column the width) that the item takes, or nothing for its own.
    Fn<std::optional<double>(int index)> heightOf{};
    /// The items stand this far apart along the column, and those near the window are made wherever it scrolls to,
    /// without the ones before them. The scroll length is then set at once, to the pitch for every item, unless
    /// `isScrollHeightSet` is off; `heightOf` and `addY` are not read.
    std::optional<double> pitch{};
    /// Where the first item's origin stands along the column.
    double start = 0;
    /// Between an item and the next, along the column.
    double addY = 0;
    /// Where each item's origin stands across: from the left, or in a horizontal column from the top.
    double x = 0;
    /// The items stand side by side from the left, each at the width of the ones before it.
    bool isHorizontal = false;
    /// The scroll height (or width) follows the items made, with `addY` beyond the last.
    bool isScrollHeightSet = true;
};

/// Stacks the items from the top of the content in their order, each at the height of the ones before it.
void stackInReach(Ref<ScrollView> view, ColumnOptions options);

struct GridInReachOptions {
    int totalMember = 0;
    /// Makes cell `index`, from 1, in the group of its row; the grid then places it.
    Fn<Object(Group row, int index)> createCell{};
    /// Where the cells stand, as `uiMod::gridLayout` places them.
    uiMod::GridOptions grid{};
    /// The scroll height reaches the foot of the last row, as low as the first row reaches below its cells' origins,
    /// and this below it.
    double bottomGap = 0;
};

/// The cells of a grid, made a row at a time as the rows come near the window, wherever it scrolls to.
void gridInReach(Ref<ScrollView> view, GridInReachOptions options);

}
