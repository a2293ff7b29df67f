/*
 * Builds scroll lists, tables, paged lists and plain stacks from options and a caller's row
 * drawer. The makers of the first three split the options, make the view and then fill it, at once
 * or in timed batches. Filling a scroll list only raises `allowed`; `makeRowsInReach` draws the
 * rows, whenever that limit rises, the sight changes or rows are placed again, and keeps them in
 * `tItems` by number from 1. A paged list hooks in after that step to put its bar below the last
 * row. The drawer is the caller's code and may close the list, so `list` is tested again after it
 * has run.
 */
#include "lib/ui/lists.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/moduleState.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/bubble.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/stack.hpp"

namespace ui {
namespace {

constexpr double listFriction = 0.88;
constexpr double tableMaxVelocity = 9.5;
constexpr double scrollListBottomPadding = 20;
constexpr Millis batchInterval = 50;

/// Owns the batches, which run on when their list has gone.
struct State {};
ModuleState<State> state{"lib.ui.lists", Until::restart};

// Rows count from 1, and both `first` and `last` belong to the batch.
struct Batches {
    int total;
    int size;
    Fn<void(int first, int last)> addRows;
    Fn<void()> onFinish;
};

// With 7 rows in batches of 3 the calls are 1-3, 4-6 and 7-7, and the finish follows the last at
// once. With 6 rows the second batch ends exactly at the total, so one more round comes 50 ms
// later, adds nothing and finishes. Without rows it finishes straight away.
void addBatch(const Batches& batches, int first) {
    const int last = first + batches.size - 1;
    if (first <= batches.total) batches.addRows(first, std::min(last, batches.total));
    if (last > batches.total) return func::tryCall(batches.onFinish);
    timer::after(state, batchInterval, [batches, next = last + 1] { addBatch(batches, next); });
}

/// The note stands in the middle of the list's own area, wherever the list's group stands: in a dialog too.
void showEmptyNote(Group list, const ListOptions& options) {
    // With an edge given, the centre is half the length further on: left 20 and width 600 give
    // 320. The box is then shifted by the distance from the screen's middle to that centre.
    const double x = options.left ? *options.left + options.width / 2 : options.x;
    const double y = options.top ? *options.top + options.height / 2 : options.y;
    gameUiMod::showGuideBox(list, {.normal = 2, .label = {"圣上，" + options.isMsg.text}, .content = {{options.tip}}})
        .moveBy(x - screenMW() + options.msgOffsetX, y - screenMH() + options.msgOffsetY);
}

/// `addRows` is given the first and the last row of a batch, or of the whole list.
void fill(Group list, const ListOptions& options, Fn<void(int, int)> addRows, Fn<void()> onFinish) {
    if (options.totalMember <= 0 && !options.isMsg.text.empty()) showEmptyNote(list, options);
    // A delay of 4 gives batches of 5, and 0 or less gives single rows. The first batch is added
    // before this returns. Only `addRows` is bound to the list; `onFinish` goes in bare, so it
    // still runs after the list has gone. Without a delay it is not called.
    if (options.delayRow) {
        addBatch({options.totalMember, std::max(*options.delayRow, 0) + 1, guard(list, addRows), onFinish}, 1);
        return;
    }
    if (options.totalMember > 0) addRows(1, options.totalMember);
}

// The first row of a batch is ignored, since letting rows in up to `last` covers those before it.
// Whether they are drawn now depends on how near the window they lie.
void fillScrollList(Ref<ScrollList> list, const ListOptions& options) {
    fill(
        list.root(), options, [list](int, int last) { list->allowRows(last); }, options.delayFinishListener);
}

// Scrolling is left open along one axis only, chosen by `isHorizontal`.
ScrollView::Options columnOf(const ListOptions& options, double usualBottomPadding) {
    return {.x = options.x,
            .y = options.y,
            .left = options.left,
            .top = options.top,
            .width = options.width,
            .height = options.height,
            .topPadding = options.topPadding,
            .bottomPadding = options.bottomPadding.value_or(usualBottomPadding),
            .horizontalScrollDisabled = !options.isHorizontal,
            .verticalScrollDisabled = options.isHorizontal,
            .friction = listFriction,
            .backgroundColor = options.isDebug ? options.backgroundColor : Color::clear(),
            .listener = options.listener};
}

}

/// A scroll list makes its rows only as they come within a few of its own lengths of the window: the rows of a long
/// list follow as it scrolls.
ScrollList::ScrollList(Group parent, ListOptions given) : View(parent), options(std::move(given)) {
    gScroll = createScrollViewWithArrow({.parent = root,
                                         .tScrParams = columnOf(options, scrollListBottomPadding),
                                         .scrollViewCursorParams = options.scrollViewCursorParams});
    list = gScroll->scrollView;
    // Nothing is drawn while the list is being set up: `allowed` is still 0, which counts as
    // complete, until `allowRows` raises it.
    list->setSightListener(guard([this] { makeRowsInReach(); }));
}

void ScrollList::insertToScrollView(int index) {
    if (!list) return;
    const Object row = options.drawViewG(index);
    // The drawer may have closed the list, and then the fresh row has nowhere to go and would be
    // left over.
    if (!list) return row.remove();
    tItems[index] = row;
    place(index);
    list->insert(row);
}

// The limit never drops here, so a smaller or repeated number only looks again for rows in reach.
void ScrollList::allowRows(int last) {
    allowed = std::max(allowed, last);
    makeRowsInReach();
}

bool ScrollList::isComplete() const { return tItems.size() >= static_cast<std::size_t>(allowed); }

double ScrollList::pitch() const { return options.rowHeight.value_or(0); }

/// Rows at a pitch are made wherever they come near; stacked ones in their order, since each stands below the last.
void ScrollList::makeRowsInReach() {
    // Drawing a row can lead back here, for instance when the drawer calls `allowRows`. `isMaking`
    // turns such inner calls away, so that no row is made twice by nested loops.
    if (!list || isMaking || isComplete()) return;
    isMaking = true;
    const Rect sight = list->visibleArea();
    const bool isAcross = options.isHorizontal;
    const double length = isAcross ? sight.width : sight.height;
    const double nearEnd = (isAcross ? sight.left() : sight.top()) - reachInLengths * length;
    const double farEnd = (isAcross ? sight.right() : sight.bottom()) + reachInLengths * length;
    if (options.heightOf) {
        makeKnownRowsInReach(nearEnd, farEnd);
    } else if (pitch() > 0) {
        // At a pitch of 100, a near end of 250 gives row 3, which covers 200 to 300, and a far end
        // of 720 gives row 8, which starts at 700. A near end before the list is raised to row 1.
        // The limit is applied before the cast, so a huge far end cannot overflow the int.
        const int first = std::max(1, static_cast<int>(std::floor(nearEnd / pitch())) + 1);
        const int last = static_cast<int>(std::min<double>(allowed, std::floor(farEnd / pitch()) + 1));
        for (int index = first; index <= last && list; ++index) {
            if (!tItems.contains(index)) insertToScrollView(index);
        }
    } else {
        // Each start depends on the real size of the row before, so no row can be skipped: a jump
        // deep into the list draws everything on the way. A first row 80 high with a gap of 15
        // puts the second at 95, and the loop ends at the first start beyond the far end.
        while (list && !isComplete()) {
            const int next = tItems.empty() ? 1 : tItems.rbegin()->first + 1;
            const Object before = valueOr(tItems, next - 1);
            const double start = !before    ? 0
                                 : isAcross ? before.x() + before.width() + options.addX
                                            : before.y() + before.height() + options.addY;
            if (start > farEnd || next > allowed) break;
            insertToScrollView(next);
        }
    }
    isMaking = false;
    if (!list) return;
    // The extent is settled before the hook runs, because the paged list places its bar by the
    // scroll size.
    reachToTheEnd();
    onRowsMade();
}

// `starts` holds row n at n - 1 and grows on demand, so `heightOf` is asked once per row until
// `removeRow` clears it. Lengths of 50 and 70 with a gap of 15 give 0, 65 and 150. An index below
// 1 gives 0.
double ScrollList::startOf(int index) {
    if (starts.empty()) starts.push_back(0);
    const double gap = options.isHorizontal ? options.addX : options.addY;
    while (static_cast<int>(starts.size()) < index) {
        const int row = static_cast<int>(starts.size());
        starts.push_back(starts.back() + options.heightOf(row) + gap);
    }
    return starts[static_cast<std::size_t>(std::max(index, 1) - 1)];
}

/// The first row that reaches the near end is found among the starts, and the rows from it to the far end are made.
void ScrollList::makeKnownRowsInReach(double nearEnd, double farEnd) {
    // A row lies wholly before the near end when the next one starts before it. With starts 0, 65
    // and 150 and a near end of 100, row 1 is passed over, as row 2 starts at 65, and the search
    // stops at row 2. This relies on starts that never decrease.
    int low = 1, high = allowed;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (startOf(middle + 1) < nearEnd)
            low = middle + 1;
        else
            high = middle;
    }
    // `allowed` and `list` are read anew on every turn, as the drawer may change either.
    for (int index = low; index <= allowed && list && startOf(index) <= farEnd; ++index) {
        if (!tItems.contains(index)) insertToScrollView(index);
    }
}

/// Rows at a pitch, or of known lengths, that are not made yet still take their room, so that the list scrolls to
/// its end.
void ScrollList::reachToTheEnd() {
    if (tItems.empty()) return;
    if (options.heightOf) {
        const double gap = options.isHorizontal ? options.addX : options.addY;
        // The start after the last row includes a gap that no row follows, so it is taken off: two
        // rows of 50 and 70 end at 150 - 15 = 135.
        const double end = startOf(allowed + 1) - gap;
        options.isHorizontal ? list->setScrollWidth(end) : list->setScrollHeight(end);
        return;
    }
    if (pitch() <= 0) return;
    const bool isShort = !isComplete();
    // Once all rows are there, a set extent is withdrawn a single time; later calls have nothing
    // to do.
    if (!isShort && !isExtentSet) return;
    isExtentSet = isShort;
    const Object first = tItems.begin()->second;
    // The last row is taken to be as long as the first one made: 30 rows at a pitch of 100, the
    // first 90 high, end at 29 * 100 + 90 = 2990.
    const double end = (allowed - 1) * pitch() + (options.isHorizontal ? first.width() : first.height());
    const std::optional<double> extent = isShort ? std::optional(end) : std::nullopt;
    options.isHorizontal ? list->setScrollWidth(extent) : list->setScrollHeight(extent);
}

// Known lengths win over the pitch, and the pitch over stacking. A stacked row needs the row
// before it in `tItems` and in its final place; without one it goes to 0.
void ScrollList::place(int index) {
    if (options.heightOf) {
        const double start = startOf(index);
        options.isHorizontal ? tItems[index].at(start, 0) : tItems[index].at(0, start);
        return;
    }
    const Object before = valueOr(tItems, index - 1);
    const std::optional<double> pitched =
        options.rowHeight ? std::optional((index - 1) * *options.rowHeight) : std::nullopt;
    if (options.isHorizontal) {
        tItems[index].at(pitched.value_or(before ? before.x() + before.width() + options.addX : 0), 0);
        return;
    }
    tItems[index].at(0, pitched.value_or(before ? before.y() + before.height() + options.addY : 0));
}

// Measured to the highest-numbered row made so far, so in a long list the result grows as
// scrolling makes more.
double ScrollList::getScrollViewHeight() const {
    if (tItems.empty()) return 0;
    const Object last = tItems.rbegin()->second;
    return options.isHorizontal ? last.x() + last.width() + options.addX : last.y() + last.height() + options.addY;
}

// Taking row 3 out of five turns 4 and 5 into 3 and 4. The cached starts are dropped because the
// lengths shift with the numbers. The caller's data must already lack the row, since placing the
// others again may call `heightOf` and the drawer with the new numbers.
void ScrollList::removeRow(int index) {
    std::map<int, Object> renumbered;
    for (const auto& [at, row] : tItems) {
        if (at == index) {
            row.remove();
        } else {
            renumbered[at > index ? at - 1 : at] = row;
        }
    }
    tItems = std::move(renumbered);
    starts.clear();
    if (index <= allowed) --allowed;
    if (index <= options.totalMember) --options.totalMember;
    resetScrollPos(index);
}

void ScrollList::resetScrollPos(int startIndex) {
    // The map runs in ascending order, so each stacked row is placed against one that has already
    // moved.
    for (const auto& [index, row] : tItems) {
        if (index >= startIndex) place(index);
    }
    // Rows that moved up may have left room in reach for rows not made yet.
    makeRowsInReach();
}

void ScrollList::afterAddCreateFunc() { gScroll->afterAddCreateFunc(); }

TableList::TableList(Group parent, ListOptions given) : View(parent), options(std::move(given)) {
    ScrollView::Options column = columnOf(options, 0);
    column.maxVelocity = tableMaxVelocity;
    // Each scroll event clears the bubble before the caller's own listener hears of it.
    column.listener = [listener = options.listener](const ScrollEvent& event) {
        func::cleanBubble();
        func::tryCall(listener, event);
    };
    // The table alone draws the rows: it takes the drawer.
    list = makeView<TableView>(root, column, [drawViewG = std::move(options.drawViewG)](Group row, int index) {
        const Object content = drawViewG(index);
        // The table's row may have gone while the content was being drawn; the content is then
        // removed rather than left without a parent.
        if (!row) return content.remove();
        row.insert(content);
    });
}

// The index only selects the height, while the row itself goes to the end, so calls must come in
// row order. The height falls back from `resetRowHeight` to `rowHeight` and then to 0.
void TableList::insertToTableView(int index) {
    if (!list) return;
    const std::optional<double> ownHeight = options.resetRowHeight ? options.resetRowHeight(index) : std::nullopt;
    list->insertRow(ownHeight.value_or(options.rowHeight.value_or(0)));
}

// The base takes only `scrollViewParams` out of `paged`, so the other fields can still be read
// after that move.
PagedList::PagedList(Group parent, PagedListOptions paged)
    : ScrollList(parent, std::move(paged.scrollViewParams)),
      isNewToast(paged.isNewToast),
      toastTapListener(std::move(paged.toastTapListener)) {}

void PagedList::addNotice(Page page) {
    if (page.addItemNum <= 0) {
        func::prompt("暂无更多信息");
        removeToast();
        // Scrolls to the end: a window of 600 over 1500 of content gives y -900. Content shorter
        // than the window would give a positive y, so 0 caps it.
        list->scrollToPosition({.y = std::min(list->size().height - list->scrollSize().height, 0.0), .time = 400});
        return;
    }
    options.totalMember += page.addItemNum;
    // Cleared before rows are let in, so that `onRowsMade` does not place a bar midway; the branch
    // below decides about it afterwards.
    isBarDue = false;
    allowRows(options.totalMember);
    if (page.isHideToast) {
        removeToast();
    } else {
        insertToastToScrollList();
    }
}

void PagedList::removeToast() {
    bar.remove();
    isBarDue = false;
}

/// Below the last row: while rows are still to be made, once they are.
void PagedList::onRowsMade() {
    if (isBarDue && isComplete()) insertToastToScrollList();
}

// The old bar goes first, so there is never more than one. If rows are still to be made, the
// request is only noted, and `onRowsMade` calls this again once they are there.
void PagedList::insertToastToScrollList() {
    removeToast();
    if (options.totalMember <= 0 || !list) return;
    if (!isComplete()) {
        isBarDue = true;
        return;
    }
    const double top = list->scrollSize().height + options.addY;
    const RichSegment link{.content = "加载更多",
                           .color = isNewToast ? "newColor1" : "color15",
                           .isUnderLine = true,
                           .onRelease = toastTapListener};
    bar = uiMod::createPromptBar(list->getView(), {.style = isNewToast ? 3 : 1, .rich = {link}});
    // The x is the screen's middle seen from the list's left edge: with the middle at 320 and a
    // list 600 wide centred on it, the edge is at 20 and the bar at 300.
    bar.at(screenMW() - options.left.value_or(options.x - options.width / 2), top + bar.height() / 2);
}

namespace {

/// The options for the list itself, which takes the row drawer (and whatever rows it holds) without a copy, and those
/// that the filling reads, which keep the rest.
std::pair<ListOptions, ListOptions> splitDrawer(ListOptions options) {
    RowDrawer drawer = std::exchange(options.drawViewG, {});
    ListOptions forList = options;
    forList.drawViewG = std::move(drawer);
    return {std::move(forList), std::move(options)};
}

}

Ref<ScrollList> drawScrollList(ListOptions options) {
    auto [forList, forFilling] = splitDrawer(std::move(options));
    // The parent is read from the filling's copy, as the other one is being moved from.
    const auto list = makeView<ScrollList>(forFilling.parent, std::move(forList));
    fillScrollList(list, forFilling);
    return list;
}

Ref<TableList> drawTableList(ListOptions options) {
    auto [forList, forFilling] = splitDrawer(std::move(options));
    const auto list = makeView<TableList>(forFilling.parent, std::move(forList));
    fill(list.root(), forFilling,
         [list](int first, int last) {
             // Checked before every row, since a row's drawer may close the list halfway through a
             // batch.
             for (int index = first; index <= last && list; ++index) list->insertToTableView(index);
         },
         {});
    return list;
}

Ref<PagedList> newDivisionScrollView(PagedListOptions options) {
    auto [forList, forFilling] = splitDrawer(std::move(options.scrollViewParams));
    options.scrollViewParams = std::move(forList);
    const auto list = makeView<PagedList>(forFilling.parent, std::move(options));
    fillScrollList(list, forFilling);
    // Filling may already have closed the list. Otherwise the bar is placed now or marked as due.
    if (list) list->insertToastToScrollList();
    return list;
}

/// The items are stacked in their order as they come within a few heights of the window, as a scroll list's rows are.
Ref<ScrollView> createScrollView(const StackOptions& options) {
    const auto view = makeView<ScrollView>(options.parent, ScrollView::Options{.left = options.left,
                                                                               .top = options.top,
                                                                               .width = options.width,
                                                                               .height = options.height,
                                                                               .horizontalScrollDisabled = true});
    // The wrapper puts each item into the view itself, so `createItem` may draw it anywhere.
    stackInReach(view, {.totalMember = options.totalMember,
                        .createItem =
                            [view = Ref<ScrollView>(view), createItem = options.createItem](int index) {
                                const Object item = createItem(index);
                                view->insert(item);
                                return item;
                            },
                        .addY = options.addY,
                        .x = 1});
    return view;
}

}
