/*
 * Fills scroll views lazily: a `fill` closure runs once at the start and again whenever the view
 * reports a new sight, making the items that have come into reach. With a pitch, positions follow
 * from the index, so rows can be made in any order; without one, each position depends on the
 * lengths before it, so items are made strictly in sequence. The state of a list lives in a shared
 * record that its closure holds. `gridInReach` builds on the pitched form, with a row of cells as
 * the item.
 */
#include "lib/ui/stack.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {
namespace {

/// The items stand a pitch apart: those whose band comes near the window are made, wherever it has scrolled to.
void spreadInReach(Ref<ScrollView> view, ColumnOptions options) {
    struct Spread {
        ColumnOptions options;
        std::vector<bool> isMade;
        bool isMaking = false;
    };
    // A negative total would turn into a huge size here.
    const auto rows = static_cast<std::size_t>(std::max(options.totalMember, 0));
    const auto spread =
        std::make_shared<Spread>(Spread{.options = std::move(options), .isMade = std::vector<bool>(rows)});
    const auto fill = [view, spread] {
        const ColumnOptions& given = spread->options;
        // Making an item may set off the listener again, so `isMaking` turns away a nested fill.
        // An empty list must stop here too, as the clamp below needs an upper bound of at least 0.
        if (!view || spread->isMaking || given.totalMember <= 0) return;
        spread->isMaking = true;
        const Rect sight = view->visibleArea();
        const double near = given.isHorizontal ? sight.x : sight.y;
        const double length = given.isHorizontal ? sight.width : sight.height;
        // Keeps the division below clear of a pitch of 0.
        const double pitch = std::max(*given.pitch, 1.0);
        const auto bandAt = [&](double along) {
            return static_cast<int>(std::clamp(std::floor(along / pitch), 0.0, given.totalMember - 1.0));
        };
        // With the window at 1000, 500 long, and a pitch of 100, the bands run from -10, clamped
        // to 0, up to 35.
        const int first = bandAt(near - reachInLengths * length), last = bandAt(near + (1 + reachInLengths) * length);
        for (int band = first; band <= last && view; ++band) {
            if (spread->isMade[band]) continue;
            // Bands are never unmarked: an item once made is not made again when the window
            // returns to it.
            spread->isMade[band] = true;
            const Object item = given.createItem(band + 1);
            // `createItem` may have brought the view to its end; the new item then has no place
            // and goes too.
            if (!view) return item.remove();
            const double along = given.start + band * pitch;
            given.isHorizontal ? item.at(along, given.x) : item.at(given.x, along);
        }
        spread->isMaking = false;
    };
    if (spread->options.isScrollHeightSet) {
        const double extent = static_cast<double>(rows) * *spread->options.pitch;
        spread->options.isHorizontal ? view->setScrollWidth(extent) : view->setScrollHeight(extent);
    }
    view->setSightListener(fill);
    fill();
}

}

void stackInReach(Ref<ScrollView> view, ColumnOptions options) {
    if (options.pitch) return spreadInReach(view, std::move(options));
    struct Column {
        ColumnOptions options;
        int made = 0;
        double y = 0;
        bool isMaking = false;
    };
    // Read before `options` is moved into the shared record.
    const double start = options.start;
    const auto column = std::make_shared<Column>(Column{.options = std::move(options), .y = start});
    const auto fill = [view, column] {
        const ColumnOptions& given = column->options;
        if (!view || column->isMaking) return;
        column->isMaking = true;
        const Rect sight = view->visibleArea();
        const double reach = given.isHorizontal ? sight.right() + reachInLengths * sight.width
                                                : sight.bottom() + reachInLengths * sight.height;
        // With a window from 0 to 500 the reach is 2500. Items 100 long with 10 between them stand
        // at 0, 110 and so on: the 23rd, at 2420, is made, while the 24th, at 2530, waits for a
        // scroll.
        while (view && column->made < given.totalMember && column->y <= reach) {
            // Counted before the item is made, so the index starts from 1.
            const int index = ++column->made;
            const Object item = given.createItem(index);
            if (!view) return item.remove();
            const std::optional<double> length = given.heightOf ? given.heightOf(index) : std::nullopt;
            if (given.isHorizontal) {
                item.at(column->y, given.x);
                column->y += length.value_or(item.width()) + given.addY;
                if (given.isScrollHeightSet) view->setScrollWidth(column->y);
            } else {
                item.at(given.x, column->y);
                column->y += length.value_or(item.height()) + given.addY;
                if (given.isScrollHeightSet) view->setScrollHeight(column->y);
            }
        }
        column->isMaking = false;
    };
    view->setSightListener(fill);
    fill();
}

void gridInReach(Ref<ScrollView> view, GridInReachOptions options) {
    const uiMod::GridOptions grid = options.grid;
    const int count = std::max(options.totalMember, 0);
    const int perRow = std::max(grid.numOfLine, 1);
    const int rows = uiMod::gridRows(count, perRow);
    // The part of the row's width that lies left of `grid.x`: three centred cells stand at -1, 0
    // and 1 times `xPadding`, and right-aligned ones at -2, -1 and 0.
    const double share = grid.align == Align::left ? 0 : grid.align == Align::center ? 0.5 : 1;
    const auto footOfFirst = std::make_shared<std::optional<double>>();
    stackInReach(view, {.totalMember = rows,
                        .createItem =
                            [view, grid, count, perRow, share, footOfFirst, make = options.createCell](int row) {
                                const Group line = display::newGroup(view->getView());
                                const int first = (row - 1) * perRow;
                                // The last row may be short: of 7 cells at 3 a row, row 3 holds
                                // one, which is aligned by its own count.
                                const int inRow = std::min(perRow, count - first);
                                for (int index = first; index < first + inRow; ++index)
                                    make(line, index + 1).at((index - first - (inRow - 1) * share) * grid.xPadding, 0);
                                if (row == 1) *footOfFirst = line.childBounds().bottom();
                                return Object(line);
                            },
                        .pitch = grid.yPadding,
                        .start = grid.y,
                        .x = grid.x,
                        .isScrollHeightSet = false});
    // The first fill has run by now, so the foot is known if row 1 was made. Three rows 200 apart
    // from 50, with a foot of 90 and a gap of 20, give 50 + 400 + 90 + 20 = 560.
    if (*footOfFirst) view->setScrollHeight(grid.y + (rows - 1) * grid.yPadding + **footOfFirst + options.bottomGap);
}

}
