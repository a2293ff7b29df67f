#include "lib/ui/lists.hpp"

#include <algorithm>

#include "engine/core/moduleState.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/bubble.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"

namespace ui {
namespace {

constexpr double listFriction = 0.88;
constexpr double tableMaxVelocity = 9.5;
constexpr double scrollListBottomPadding = 20;
constexpr Millis batchInterval = 50;

/// Owns the batches, which run on when their list has gone.
struct State {};
ModuleState<State> state{"lib.ui.lists", Until::restart};

struct Batches {
    int total;
    int size;
    Fn<void(int index)> addRow;
    Fn<void()> onFinish;
};

void addBatch(const Batches& batches, int first) {
    const int next = first + batches.size;
    for (int index = first; index < next; ++index) {
        if (index > batches.total) return func::tryCall(batches.onFinish);
        batches.addRow(index);
    }
    timer::after(state, batchInterval, [batches, next] { addBatch(batches, next); });
}

/// The note stands in the middle of the list's own area, wherever the list's group stands: in a dialog too.
void showEmptyNote(Group list, const ListOptions& options) {
    const double x = options.left ? *options.left + options.width / 2 : options.x;
    const double y = options.top ? *options.top + options.height / 2 : options.y;
    gameUiMod::showGuideBox(list, {.normal = 2, .label = {"圣上，" + options.isMsg.text}, .content = {{options.tip}}})
        .moveBy(x - screenMW() + options.msgOffsetX, y - screenMH() + options.msgOffsetY);
}

void fill(Group list, const ListOptions& options, Fn<void(int)> addRow, Fn<void()> onFinish) {
    if (options.totalMember <= 0 && !options.isMsg.text.empty()) showEmptyNote(list, options);
    if (options.delayRow) {
        addBatch({options.totalMember, std::max(*options.delayRow, 0) + 1, guard(list, addRow), onFinish}, 1);
        return;
    }
    for (int index = 1; index <= options.totalMember && list; ++index) addRow(index);
}

void fillScrollList(Ref<ScrollList> list, const ListOptions& options) {
    fill(
        list.root(), options, [list](int index) { list->insertToScrollView(index); }, options.delayFinishListener);
}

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

ScrollList::ScrollList(Group parent, ListOptions given) : View(parent), options(std::move(given)) {
    gScroll = createScrollViewWithArrow({.parent = root,
                                         .tScrParams = columnOf(options, scrollListBottomPadding),
                                         .scrollViewCursorParams = options.scrollViewCursorParams});
    list = gScroll->scrollView;
}

void ScrollList::insertToScrollView(int index) {
    if (!list) return;
    const Object row = options.drawViewG(index);
    if (!list) return row.remove();
    tItems[index] = row;
    place(index);
    list->insert(row);
}

void ScrollList::place(int index) {
    const Object before = valueOr(tItems, index - 1);
    const std::optional<double> pitched =
        options.rowHeight ? std::optional((index - 1) * *options.rowHeight) : std::nullopt;
    if (options.isHorizontal) {
        tItems[index].at(pitched.value_or(before ? before.x() + before.width() + options.addX : 0), 0);
        return;
    }
    tItems[index].at(0, pitched.value_or(before ? before.y() + before.height() + options.addY : 0));
}

double ScrollList::getScrollViewHeight() const {
    if (tItems.empty()) return 0;
    const Object last = tItems.rbegin()->second;
    return options.isHorizontal ? last.x() + last.width() + options.addX : last.y() + last.height() + options.addY;
}

void ScrollList::resetScrollPos(int startIndex) {
    for (const auto& [index, row] : tItems) {
        if (index >= startIndex) place(index);
    }
}

void ScrollList::afterAddCreateFunc() { gScroll->afterAddCreateFunc(); }

TableList::TableList(Group parent, ListOptions given) : View(parent), options(std::move(given)) {
    ScrollView::Options column = columnOf(options, 0);
    column.maxVelocity = tableMaxVelocity;
    column.listener = [listener = options.listener](const ScrollEvent& event) {
        func::cleanBubble();
        func::tryCall(listener, event);
    };
    list = makeView<TableView>(root, column, [drawViewG = options.drawViewG](Group row, int index) {
        const Object content = drawViewG(index);
        if (!row) return content.remove();
        row.insert(content);
    });
}

void TableList::insertToTableView(int index) {
    if (!list) return;
    const std::optional<double> ownHeight = options.resetRowHeight ? options.resetRowHeight(index) : std::nullopt;
    list->insertRow(ownHeight.value_or(options.rowHeight.value_or(0)));
}

PagedList::PagedList(Group parent, PagedListOptions paged)
    : ScrollList(parent, std::move(paged.scrollViewParams)),
      isNewToast(paged.isNewToast),
      toastTapListener(std::move(paged.toastTapListener)) {}

void PagedList::addNotice(Page page) {
    if (page.addItemNum <= 0) {
        func::prompt("暂无更多信息");
        removeToast();
        list->scrollToPosition({.y = std::min(list->size().height - list->scrollSize().height, 0.0), .time = 400});
        return;
    }
    for (int added = 0; added < page.addItemNum; ++added) insertToScrollView(++options.totalMember);
    if (page.isHideToast) {
        removeToast();
    } else {
        insertToastToScrollList();
    }
}

void PagedList::removeToast() { bar.remove(); }

void PagedList::insertToastToScrollList() {
    removeToast();
    if (options.totalMember <= 0 || !list) return;
    const double top = list->scrollSize().height + options.addY;
    const RichSegment link{.content = "加载更多",
                           .color = isNewToast ? "newColor1" : "color15",
                           .isUnderLine = true,
                           .onRelease = toastTapListener};
    bar = uiMod::createPromptBar(list->getView(), {.style = isNewToast ? 3 : 1, .rich = {link}});
    bar.at(screenMW() - options.left.value_or(options.x - options.width / 2), top + bar.height() / 2);
}

Ref<ScrollList> drawScrollList(ListOptions options) {
    const auto list = makeView<ScrollList>(options.parent, options);
    fillScrollList(list, options);
    return list;
}

Ref<TableList> drawTableList(ListOptions options) {
    const auto list = makeView<TableList>(options.parent, options);
    fill(list.root(), options, [list](int index) { list->insertToTableView(index); }, {});
    return list;
}

Ref<PagedList> newDivisionScrollView(PagedListOptions options) {
    const auto list = makeView<PagedList>(options.scrollViewParams.parent, options);
    fillScrollList(list, options.scrollViewParams);
    if (list) list->insertToastToScrollList();
    return list;
}

Ref<ScrollView> createScrollView(const StackOptions& options) {
    const auto view = makeView<ScrollView>(options.parent, ScrollView::Options{.left = options.left,
                                                                               .top = options.top,
                                                                               .width = options.width,
                                                                               .height = options.height,
                                                                               .horizontalScrollDisabled = true});
    double y = 0;
    for (int index = 1; index <= options.totalMember; ++index) {
        const Object item = options.createItem(index).at(1, y);
        view->insert(item);
        y += item.height() + options.addY;
        view->setScrollHeight(y);
    }
    return view;
}

}
