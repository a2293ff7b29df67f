/*
 * Lays rows out in one column and keeps views only for those near the window. Each row's `top` is
 * the sum of the heights above it, so adding a row extends the column and deleting rows sends it
 * through `restack`, which works out the tops again. Scrolling, inserting and reloading go through
 * `buildRowsInSight`, which compares the span in sight with `built`, drops the views that left it
 * and has the renderer fill the new ones.
 */
#include "engine/widgets/tableView.hpp"

#include <algorithm>

namespace {

/// Rows are kept this far beyond the window, as their art may reach out of their own height.
constexpr double margin = 60;

ScrollView::Options asEmptyColumn(ScrollView::Options options) {
    options.horizontalScrollDisabled = true;
    options.scrollWidth = options.width;
    options.scrollHeight = 0;
    return options;
}

}

TableView::TableView(Group parent, Options given, RowRenderer onRowRender)
    : ScrollView(parent, asEmptyColumn(std::move(given))), onRowRender(std::move(onRowRender)) {}

void TableView::insertRow(double rowHeight) {
    const double top = rows.empty() ? 0 : rows.back().top + rows.back().height;
    // A negative height counts as 0, so that tops and bottoms never decrease down the list. The
    // binary searches in `buildRowsInSight` depend on that order.
    rows.push_back({.top = top, .height = std::max(rowHeight, 0.0)});
    setScrollHeight(top + rows.back().height);
    if (top <= visibleArea().bottom() + margin) buildRowsInSight();
}

void TableView::deleteRows(std::vector<int> indexes, Millis slideTime) {
    std::vector<Row> kept;
    // The indexes are numbers from before the deletion, so duplicates and numbers outside the list
    // have no effect.
    for (int index = 1; index <= getNumRows(); ++index) {
        if (std::ranges::find(indexes, index) == indexes.end()) {
            kept.push_back(rows[index - 1]);
        } else {
            rows[index - 1].view.remove();
        }
    }
    rows = std::move(kept);
    restack(slideTime);
}

void TableView::deleteAllRows() {
    for (const Row& row : std::exchange(rows, {})) row.view.remove();
    restack(0);
}

void TableView::reloadData() {
    for (const Row& row : rows) row.view.remove();
    buildRowsInSight();
}

void TableView::scrollToIndex(int index, Millis time, Fn<void()> onComplete) {
    if (const Row* row = nth(rows, index)) {
        // The content moves up by a negative y. With a row top of 300 and a limit of -200,
        // max(-300, -200) stops at -200.
        scrollToPosition(
            {.y = std::max(-row->top, scrollLimit().y), .time = time, .onComplete = std::move(onComplete)});
    }
}

Group TableView::getRowAtIndex(int index) const {
    const Row* row = nth(rows, index);
    return row ? row->view : Group();
}

void TableView::onScrolled() { buildRowsInSight(); }

/// The renderer may add or delete rows, or remove the list, so nothing is held across its call.
void TableView::buildRowsInSight() {
    const Rect sight = visibleArea().grown(margin);
    const auto rowsUpTo = [this](auto isBefore) {
        return static_cast<int>(std::ranges::partition_point(rows, isBefore) - rows.begin());
    };
    // With four rows of 100 and a sight from 150 to 350, one row ends above 150, so first is 2,
    // and four rows start by 350, so last is 4.
    const Span inSight{.first = 1 + rowsUpTo([&](const Row& row) { return row.top + row.height < sight.top(); }),
                       .last = rowsUpTo([&](const Row& row) { return row.top <= sight.bottom(); })};

    const Span before = std::exchange(built, inSight);
    for (int index = before.first; index <= before.last; ++index) {
        if (index < inSight.first || index > inSight.last) getRowAtIndex(index).remove();
    }
    // Reads `built` afresh on each pass, because a renderer that changes the rows also changes the
    // span.
    for (int index = built.first; index <= built.last && root; ++index) {
        Row* row = nth(rows, index);
        if (!row || row->view || index < built.first) continue;
        // The view is stored before the renderer runs, so a nested build finds the row taken and
        // does not make it twice.
        row->view = display::newGroup(getView()).at(0, row->top);
        if (onRowRender) onRowRender(row->view, index);
    }
}

void TableView::restack(Millis slideTime) {
    double top = 0;
    for (Row& row : rows) {
        // Only rows whose top changed are moved. With heights 50, 30 and 40, deleting the second
        // takes the third from 80 to 50.
        if (std::exchange(row.top, top) != top && row.view) {
            tween::cancel(row.view);
            if (slideTime > 0) {
                tween::to(row.view, {.time = slideTime, .y = top, .easing = Easing::outQuad});
            } else {
                row.view.setY(top);
            }
        }
        top += row.height;
    }
    // The span covers the whole list, so the next build checks every row and no view is left
    // behind under an old number.
    built = {.first = 1, .last = getNumRows()};  // the rows have changed their numbers
    setScrollHeight(top);
    keepInBounds();
}
