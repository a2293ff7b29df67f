// Lists whose rows the caller draws: all at once, in batches, as they come into sight, or page by page.
#pragma once

#include <map>

#include "engine/widgets/tableView.hpp"
#include "lib/ui/arrowView.hpp"

namespace ui {

/// The note of an empty list: `true` for the standard words, or words of its own.
struct EmptyNote {
    EmptyNote(bool isShown = false) : text(isShown ? "暂无相关内容" : "") {}
    EmptyNote(const char* words) : text(words) {}
    EmptyNote(std::string words) : text(std::move(words)) {}

    std::string text;
};

/// Draws row `index`, from 1, anywhere; the list then takes it in. A drag on a button of the row needs no handing
/// over, as the list takes it by itself.
using RowDrawer = Fn<Object(int index)>;

struct ListOptions {
    Group parent{};
    /// The centre, unless the edge is given.
    double x = 0;
    double y = 0;
    std::optional<double> left{};
    std::optional<double> top{};
    double width = 0;
    double height = 0;
    int totalMember = 0;
    /// Scroll list only: the rows stand side by side, each with its origin at its left edge, and the list scrolls
    /// sideways alone.
    bool isHorizontal = false;
    /// The pitch of the rows. Without it a scroll list stacks them by their heights, `addY` apart, or side by side by
    /// their widths, `addX` apart.
    std::optional<double> rowHeight{};
    double addY = 15;
    double addX = 15;
    /// Table list only: the height of one row, or nothing for `rowHeight`.
    Fn<std::optional<double>(int index)> resetRowHeight{};
    /// Scroll list only: the length that row `index` will take along the list, known before it is made. Each row then
    /// stands where the ones before it end, `addY` (or `addX`) apart, and is made wherever it comes near the window,
    /// without those before it: a scroll deep into the list makes only what is near.
    Fn<double(int index)> heightOf{};
    RowDrawer drawViewG{};
    /// Adds the rows in batches of one more than this, 50 ms apart.
    std::optional<int> delayRow{};
    /// Scroll list only: called after the last batch, even when the list has gone by then.
    Fn<void()> delayFinishListener{};
    double topPadding = 0;
    /// 20 for a scroll list, 0 for a table list.
    std::optional<double> bottomPadding{};
    /// Shown only with `isDebug`.
    Color backgroundColor = Color::white(0.7);
    bool isDebug = false;
    EmptyNote isMsg{};
    std::string tip{};
    double msgOffsetX = 0;
    double msgOffsetY = 0;
    Fn<void(const ScrollEvent&)> listener{};
    /// Scroll list only.
    std::optional<ArrowOptions> scrollViewCursorParams{};
};

/// A long list makes its rows as they come near the window, and the rest as it scrolls.
class ScrollList : public View {
public:
    ScrollList(Group parent, ListOptions options);

    /// Makes the row now, wherever it lies.
    void insertToScrollView(int index);
    /// Lets the rows up to this one in: each is made once it comes near the window.
    void allowRows(int last);
    /// From the top to below the last row and its gap, or in a horizontal list from the left edge to beyond them; 0
    /// without rows.
    double getScrollViewHeight() const;
    /// Places the rows again after some have changed height.
    void resetScrollPos(int startIndex = 1);
    /// Takes the row out of the list: those below it move up in number and in place.
    void removeRow(int index);
    /// Switches the arrows on or off for the rows there are now.
    void afterAddCreateFunc();

    Ref<ArrowView> gScroll;
    Ref<ScrollView> list;
    /// The rows made so far, by their number.
    std::map<int, Object> tItems;

protected:
    /// Whether every row let in has been made.
    bool isComplete() const;
    /// After rows have come near the window and been made.
    virtual void onRowsMade() {}

    ListOptions options;

private:
    void place(int index);
    double pitch() const;
    /// Where row `index` starts along the list, from the lengths that `heightOf` gives; one past the last row gives
    /// where the rows end.
    double startOf(int index);
    void makeKnownRowsInReach(double nearEnd, double farEnd);
    void makeRowsInReach();
    void reachToTheEnd();

    int allowed = 0;
    bool isMaking = false;
    /// The scroll view is told the length of rows that are not made yet.
    bool isExtentSet = false;
    /// The starts of the rows, as far as they were asked for.
    std::vector<double> starts;
};

class TableList : public View {
public:
    TableList(Group parent, ListOptions options);

    /// Adds one row at the end, as high as row `index` should be.
    void insertToTableView(int index);

    Ref<TableView> list;

private:
    ListOptions options;
};

struct PagedListOptions {
    ListOptions scrollViewParams{};
    bool isNewToast = true;
    /// The player asks for the next page.
    Fn<void()> toastTapListener{};
};

/// A scroll list that ends in a "load more" bar.
class PagedList : public ScrollList {
public:
    struct Page {
        /// How many rows the caller has just added to what `drawViewG` reads.
        int addItemNum = 0;
        bool isHideToast = false;
    };

    PagedList(Group parent, PagedListOptions options);

    void addNotice(Page page);
    void removeToast();
    void insertToastToScrollList();

private:
    void onRowsMade() override;

    /// The bar waits for the last row to be made.
    bool isBarDue = false;
    bool isNewToast;
    Fn<void()> toastTapListener;
    Object bar;
};

struct StackOptions {
    Group parent{};
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    int totalMember = 0;
    RowDrawer createItem{};
    double addY = 20;
};

Ref<ScrollList> drawScrollList(ListOptions options);
Ref<TableList> drawTableList(ListOptions options);
Ref<PagedList> newDivisionScrollView(PagedListOptions options);
/// A plain scroll view with all its items stacked in it.
Ref<ScrollView> createScrollView(const StackOptions& options);

}
