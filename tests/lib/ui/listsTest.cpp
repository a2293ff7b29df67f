/*
 * Tests the scrolling lists: rows made in batches, rows made only near the window, tables, paged
 * lists, grids, strips and lists with arrows. Most tests start from listOf(), change a few
 * options, draw the list, then scroll it by finger or from code and look at tItems, the rows made
 * so far, or at what the phone shows. Rows are numbered from 1. Batches and momentum need time, so
 * those tests wait on the simulated phone before they look.
 */
#include "lib/ui/lists.hpp"

#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "engine/display/display.hpp"
#include "host/kit/skin/skin.hpp"
#include "lib/func/bubble.hpp"
#include "lib/ui/stack.hpp"
#include "support/phone.hpp"

namespace {

class Lists : public testing::Test {
protected:
    Lists() { skin::install(); }

    // The rectangle spans the full height and so gives the group its size, while the numbered
    // label lets a test find the row on the screen.
    static Object row(int index, double height = 100) {
        const Group group = display::newGroup();
        display::newRect(group, {0, 0, 650, height}).setFillColor(Color::gray(0.25));
        display::newText(group, text::cat("第", index, "行"), 28).at(325, height / 2);
        return group;
    }

    // A window from (50, 200) to (700, 800), which has room for six rows of 100. Callers change
    // the returned options before drawing.
    static ui::ListOptions listOf(int rows) {
        return {.left = 50, .top = 200, .width = 650, .height = 600, .totalMember = rows, .drawViewG = [](int index) {
                    return row(index);
                }};
    }

    Phone phone;
};

TEST_F(Lists, RowsComeInBatchesAndTheFinishIsHeardEvenAfterRemoval) {
    struct Case {
        int rows;
        Millis finish;
    };
    // The first batch holds delayRow + 1 = 6 rows and each later one 5, at 50 ms apart. Of 20 rows
    // 14 remain, coming as 5, 5 and 4, so the finish is at 150; of 12 rows 6 remain, as 5 and 1,
    // so it is at 100. An empty list finishes at once.
    for (const auto [rows, finish] : {Case{20, 150}, Case{12, 100}, Case{0, 0}}) {
        for (const bool isRemoved : {false, true}) {
            std::optional<Millis> finishedAfter;
            auto options = listOf(rows);
            options.delayRow = 5;
            // The start time is captured as the listener is made, just before drawing, so each
            // case is measured on its own.
            options.delayFinishListener = [&, start = clocks::uptime()] { finishedAfter = clocks::uptime() - start; };
            const auto list = ui::drawScrollList(options);
            EXPECT_EQ(std::ssize(list->tItems), std::min(rows, 6));
            if (isRemoved) list.remove();

            phone.wait(300);
            // If the listener was never called, -100 stands in and misses every expected time, so
            // the check fails without reading an empty optional.
            EXPECT_NEAR(finishedAfter.value_or(-100), finish, 1);
            // The test for removal comes first so that a removed list is not looked into.
            EXPECT_TRUE(isRemoved || std::ssize(list->tItems) == rows);
        }
    }
}

TEST_F(Lists, RowsStackByTheirHeightsAndCanBeStackedAgain) {
    auto options = listOf(3);
    options.drawViewG = [](int index) { return row(index, std::array{100, 50, 80}[index - 1]); };
    const auto list = ui::drawScrollList(options);
    // Rows of 100 and 50, each followed by the default gap of 15, put row 3 at 180. The height
    // also counts the gap after the last row: 180 + 80 + 15 = 275.
    EXPECT_EQ(list->tItems[3].y(), 180);
    EXPECT_EQ(list->getScrollViewHeight(), 275);

    // Makes row 2 grow from 50 to 150. Nothing is relied on to move until resetScrollPos(2) stacks
    // the rows again, which puts row 3 at 100 + 15 + 150 + 15 = 280.
    display::newRect(list->tItems[2].as<Group>(), {0, 0, 10, 150});
    list->resetScrollPos(2);
    EXPECT_EQ(list->tItems[3].y(), 280);

    const auto plain =
        ui::createScrollView({.width = 650, .height = 200, .totalMember = 3, .createItem = options.drawViewG});
    // The content is 290 high in a window of 200, so it can move up by 90.
    EXPECT_EQ(plain->scrollLimit().y, -90);
}

/// A server's list of a hundred thousand rows makes the rows near its window, and the rest as it scrolls: stacked or at
/// a pitch, in a scroll list or a plain column, and a pitched one reaches its last row.
TEST_F(Lists, AHugeListMakesOnlyTheRowsNearItsWindowAndTheRestAsItScrolls) {
    constexpr int rows = 100'000;
    for (const bool isPitched : {false, true}) {
        SCOPED_TRACE(isPitched ? "at a pitch" : "stacked");
        auto options = listOf(rows);
        // A fixed row height lets the place of a row be computed from its index, which is what
        // makes the jump to the last row below possible.
        if (isPitched) options.rowHeight = 100;
        const auto list = ui::drawScrollList(options);
        const auto made = std::ssize(list->tItems);
        EXPECT_LT(made, 60);
        phone.drag({375, 750}, {375, 250});
        // Lets the momentum of the drag run out, so that the rows it brings near are made before
        // they are counted.
        phone.wait(1000);
        EXPECT_GT(std::ssize(list->tItems), made);
        EXPECT_LT(std::ssize(list->tItems), 120);
        if (isPitched) {
            list->list->scrollTo(ScrollView::Edge::bottom, 0);
            EXPECT_TRUE(list->tItems.contains(rows)) << "the rows not made yet take their room";
            EXPECT_TRUE(phone.sees(text::cat("第", rows, "行")));
        }
        // Clears the screen for the next turn, and for the column below, whose first row must not
        // be mistaken for one of this list.
        list.remove();
    }
    const auto column = ui::createScrollView(
        {.width = 650, .height = 600, .totalMember = rows, .createItem = [](int index) { return row(index); }});
    EXPECT_LT(column->getView().children().size(), 60u);
    EXPECT_TRUE(phone.sees("第1行"));
}

/// The cells of a grid made row by row stand where the grid's layout would put them all at once, and a jump to the end
/// makes the last row without those between; a strip sideways at a pitch likewise.
TEST_F(Lists, AGridOrAStripMadeNearItsWindowStandsAsItWouldAllAtOnce) {
    const uiMod::GridOptions grid{
        .numOfLine = 3, .x = 120, .y = 40, .xPadding = 200, .yPadding = 90, .align = Align::center};
    const auto cell = [](Group parent, int index) {
        return Object(display::newText(parent, text::cat("格", index), 24).setName(text::cat("格", index)));
    };
    // The reference: the same eight cells laid out in one go. Each has a parent of its own at the
    // origin, so its position can be compared directly.
    std::vector<Object> whole;
    for (int index = 1; index <= 8; ++index) whole.push_back(cell(display::newGroup(), index));
    uiMod::gridLayout(whole, grid);
    const auto view = makeView<ScrollView>(Group(), ScrollView::Options{.width = 650, .height = 300});
    ui::gridInReach(view, {.totalMember = 8, .createCell = cell, .grid = grid});
    for (int index = 1; index <= 8; ++index) {
        SCOPED_TRACE(index);
        const Object made = view->getView().find(text::cat("格", index));
        ASSERT_TRUE(made);
        // A cell made near the window sits in a group of its own that may be shifted, so the two
        // positions are added before comparing.
        EXPECT_EQ(made.parent().position() + made.position(), whole[index - 1].position());
    }
    // Eight cells at three to a line make three lines, at 40, 130 and 220. Cells are centred on
    // their line, hence the half height at the end.
    EXPECT_EQ(view->scrollSize().height, 40 + 2 * 90 + whole.front().height() / 2);

    constexpr int rows = 100'000;
    const auto strip = makeView<ScrollView>(Group(), ScrollView::Options{.width = 650, .height = 100});
    // With a pitch of 150 and a start of 75 each item is centred in its slot; the last of 100,000
    // stands at 75 + 99,999 * 150 = 14,999,925.
    ui::stackInReach(strip, {.totalMember = rows,
                             .createItem = [&](int index) { return cell(strip->getView(), index); },
                             .pitch = 150,
                             .start = 75,
                             .x = 50,
                             .isHorizontal = true});
    EXPECT_LT(strip->getView().numChildren(), 40);
    EXPECT_EQ(strip->scrollSize().width, rows * 150.0);
    strip->scrollTo(ScrollView::Edge::right, 0);
    // The bound leaves room for the items near the start and near the end, but not for those
    // passed over by the jump.
    EXPECT_LT(strip->getView().numChildren(), 80);
    const Object last = strip->getView().find(text::cat("格", rows));
    ASSERT_TRUE(last);
    EXPECT_EQ(last.position(), Point(75 + (rows - 1) * 150.0, 50));
}

TEST_F(Lists, AnEmptyListSaysSoOnlyWhenAsked) {
    auto options = listOf(0);
    ui::drawScrollList(options);
    EXPECT_FALSE(phone.sees("圣上"));

    options.isMsg = true;
    // The note must go together with its list, so the one expected next can only come from the new
    // list.
    ui::drawScrollList(options).remove();
    EXPECT_FALSE(phone.sees("圣上"));
    ui::drawScrollList(options);
    phone.expect("圣上，暂无相关内容");

    // Given as a text, isMsg replaces the stock words after the address 圣上; given as true it keeps
    // them.
    options.isMsg = "暂无宴会";
    ui::drawTableList(options);
    phone.expect("圣上，暂无宴会");
}

TEST_F(Lists, TheNoteOfAnEmptyListStandsInTheListsAreaInADialogToo) {
    // A dialog's content has its origin at the dialog's middle; the list is drawn about that origin.
    const Group dialog = display::newGroup().at(375, 600);
    ui::drawScrollList({.parent = dialog, .top = -250, .width = 500, .height = 500, .isMsg = true});
    const Rect note = phone.locate("圣上，暂无相关内容");
    // The dialog's origin (375, 600) moved by half the width gives a left of 125, and moved by the
    // top of -250 gives 350.
    const Rect area{125, 350, 500, 500};
    EXPECT_TRUE(area.contains(note.center())) << note.x << "," << note.y;
}

TEST_F(Lists, ATableTakesRowHeightsOneByOneAndClosesTheBubbleWhenItMoves) {
    auto options = listOf(50);
    options.rowHeight = 110;
    // An empty optional falls back to rowHeight. Row 1 takes 300 and the others 110, so row 3
    // starts at 300 + 110 = 410.
    options.resetRowHeight = [](int index) { return index == 1 ? std::optional(300.0) : std::nullopt; };
    const auto table = ui::drawTableList(options);
    EXPECT_EQ(table->list->getRowAtIndex(3).y(), 410);
    // Row 7 would start at 300 + 5 * 110 = 850, below the 600 high window, until the drag of 450
    // brings it in.
    EXPECT_FALSE(phone.sees("第7行"));

    const Object bubble = display::newGroup();
    func::setBubble(bubble);
    phone.drag({375, 750}, {375, 300});
    EXPECT_TRUE(phone.sees("第7行"));
    EXPECT_FALSE(bubble);
}

TEST_F(Lists, APagedListGrowsUntilThereIsNoMore) {
    Ref<ui::PagedList> list;
    // Taken from the back: the first tap adds two rows, the second adds none and so ends the list.
    // The listener uses list, which is why that handle is declared before it is assigned.
    std::vector pages{0, 2};
    list = ui::newDivisionScrollView({.scrollViewParams = listOf(2), .toastTapListener = [&] {
                                          list->addNotice({.addItemNum = pages.back()});
                                          pages.pop_back();
                                      }});
    phone.tap("加载更多");
    // The button must move below the two rows just added to the first two.
    EXPECT_GT(phone.locate("加载更多").top(), phone.locate("第4行").bottom());
    EXPECT_NEAR(phone.locate("加载更多").center().x, 375, 1);

    phone.tap("加载更多");
    phone.expect("暂无更多信息");
    EXPECT_FALSE(phone.sees("加载更多"));
}

TEST_F(Lists, ArrowsPointToWhatIsOutOfSight) {
    int events = 0;
    const auto strip = ui::createScrollViewWithArrow(
        {.tScrParams = {.x = 375, .y = 300, .width = 680, .height = 100, .verticalScrollDisabled = true},
         .scrollViewListener = [&] { ++events; },
         .scrollViewCursorParams = ui::ArrowOptions{.isHorizontal = true}});
    const auto arrows = [&] { return std::pair(strip->imgCursor1.isVisible(), strip->imgCursor2.isVisible()); };
    // Content of 1000 in a window of 680 leaves 320 out of sight on the right.
    display::newRect(strip->scrollView->getView(), {0, 0, 1000, 100});
    EXPECT_EQ(strip->imgCursor2.position(), (Point{729, 300}));
    EXPECT_EQ(arrows(), std::pair(false, false));

    // The arrows stay hidden until this call, which has to come after the content was added
    // because their state depends on its size.
    strip->afterAddCreateFunc();
    EXPECT_EQ(arrows(), std::pair(false, true));
    strip->scrollView->scrollToPosition({.x = -100});
    EXPECT_EQ(arrows(), std::pair(true, true));

    // After the scroll by 100 there are 220 left, so a drag of 600 reaches the end and the second
    // arrow goes out.
    phone.drag({700, 300}, {100, 300});
    phone.wait(1000);
    EXPECT_EQ(arrows(), std::pair(true, false));
    EXPECT_GT(events, 0);
}

TEST_F(Lists, AHorizontalListStandsItsItemsSideBySideInBatchesAndScrollsOnlySideways) {
    const auto item = [](int index) {
        const Group group = display::newGroup();
        display::newRect(group, {0, 0, 120, 300}).setFillColor(Color::gray(0.25));
        display::newText(group, text::cat("件", index), 28).at(60, 150);
        return group;
    };
    const auto list = ui::drawScrollList({.x = 375,
                                          .y = 500,
                                          .width = 690,
                                          .height = 316,
                                          .totalMember = 20,
                                          .isHorizontal = true,
                                          .addX = 15,
                                          .drawViewG = item,
                                          .delayRow = 6});
    // As in the vertical list, the first batch is delayRow + 1, here 7. The other 13 come as 6, 6
    // and 1.
    EXPECT_EQ(std::ssize(list->tItems), 7);
    phone.wait(300);
    ASSERT_EQ(std::ssize(list->tItems), 20);
    // Each item takes 120 plus the gap of 15, so the third starts at 2 * 135. The total counts a
    // gap after the last item too.
    EXPECT_EQ(list->tItems[3].position(), (Point{270, 0}));
    EXPECT_EQ(list->getScrollViewHeight(), 20 * 135);

    // A drag up or down must leave the content where it is; only the sideways one after it may
    // move it.
    phone.drag({375, 600}, {375, 400});
    phone.wait(1000);
    EXPECT_EQ(list->list->getContentPosition(), (Point{}));
    phone.drag({600, 500}, {200, 500});
    phone.wait(1000);
    EXPECT_LT(list->list->getContentPosition().x, -300);
    EXPECT_EQ(list->list->getContentPosition().y, 0);
}

}

TEST_F(Lists, RowsOfKnownHeightsAreMadeWhereAScrollTakesTheListWithoutThoseAbove) {
    constexpr int rows = 100'000;
    const auto heightOf = [](int index) { return index % 2 == 0 ? 150.0 : 100.0; };
    ui::ListOptions options = listOf(rows);
    options.addY = 10;
    // Tells the height of a row without making it, so the list can find which rows lie at a far
    // position. It must agree with the height that drawViewG really gives the row.
    options.heightOf = heightOf;
    options.drawViewG = [heightOf](int index) { return row(index, heightOf(index)); };
    const auto list = ui::drawScrollList(options);
    EXPECT_LT(list->tItems.size(), 40u);
    // Row 50,001 starts after 25,000 rows of each height and their gaps.
    const double start = 25'000 * (100.0 + 150.0) + 50'000 * 10;
    list->list->setContentPosition({0, -start});
    phone.wait(100);
    EXPECT_LT(list->tItems.size(), 80u) << "only the rows near where the list was taken";
    EXPECT_TRUE(phone.sees("第50001行"));
    EXPECT_FALSE(list->tItems.contains(40'000)) << "the rows between were not made";
    EXPECT_DOUBLE_EQ(list->tItems.at(50'001).y(), start);
    // Here the scroll size ends with the last row: 99,999 gaps for 100,000 rows, 13,499,990 in
    // all.
    EXPECT_DOUBLE_EQ(list->list->scrollSize().height, 50'000 * (100.0 + 150.0) + (rows - 1) * 10.0);
}

namespace {

/// The rows that a drawer holds, counting their copies.
struct Rows {
    Rows() = default;
    // The counter is shared, so a copy of a copy still adds to the same number, wherever in the
    // list it is made.
    Rows(const Rows& other) : copies(other.copies) { ++*copies; }
    // Moving hands over the counter without counting. The source is left without one and must not
    // be copied afterwards.
    Rows(Rows&&) noexcept = default;
    std::shared_ptr<int> copies = std::make_shared<int>(0);
};

}

TEST_F(Lists, EachKindOfListTakesItsRowDrawerAndTheRowsItHoldsWithoutACopy) {
    // A scroll list, a table and a paged list; the drawer is made first, so its own capture is not counted.
    for (int kind = 0; kind < 3; ++kind) {
        Rows rows;
        // Keeps a hold on the counter, since rows is moved into the drawer below.
        const std::shared_ptr<int> copies = rows.copies;
        const Group holder = display::newGroup();
        ui::ListOptions options = listOf(30);
        options.parent = holder;
        options.drawViewG = [rows = std::move(rows)](int index) { return row(index); };
        *copies = 0;
        // The options are moved from, yet only one of the three conditions holds in each turn, so
        // they are used once.
        if (kind == 0) ui::drawScrollList(std::move(options));
        if (kind == 1) ui::drawTableList(std::move(options));
        if (kind == 2) ui::newDivisionScrollView({.scrollViewParams = std::move(options)});
        EXPECT_EQ(*copies, 0) << "list kind " << kind;
        // The drawer must still work after being moved, not merely stay uncopied.
        phone.expect("第1行");
        holder.remove();
    }
}
