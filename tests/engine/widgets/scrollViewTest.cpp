#include <gtest/gtest.h>

#include "engine/display/input.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/tableView.hpp"
#include "support/sandbox.hpp"

namespace {

using Direction = ScrollEvent::Direction;

class Scrolling : public testing::Test {
protected:
    ScrollView::Options column() {
        return {.left = 0,
                .top = 0,
                .width = 400,
                .height = 600,
                .horizontalScrollDisabled = true,
                .listener = [this](const ScrollEvent& event) {
                    if (event.phase == ScrollEvent::Phase::limitReached) limits.push_back(event.direction);
                }};
    }

    Ref<ScrollView> filled(ScrollView::Options options, Size content, Group parent = {}) {
        const auto view = makeView<ScrollView>(parent, options);
        display::newRect(view->getView(), {0, 0, content.width, content.height}).onTap([this] { ++taps; });
        return view;
    }

    void pull(Point from, Point way) {
        input::touchBegan(from);
        for (int step = 1; step <= 10; ++step) {
            box.frame();
            input::touchMoved(from + way * (step / 10.0));
        }
        finger = from + way;
    }
    void letGo() { input::touchEnded(finger); }

    Sandbox box;
    Point finger;
    int taps = 0;
    std::vector<Direction> limits;
};

TEST_F(Scrolling, ADragThatBeginsOnAButtonPassesToTheView) {
    const auto view = filled(column(), {400, 2000});
    std::vector<Touch::Phase> heard;
    display::newRect(view->getView(), {0, 250, 400, 100}).onTouch([&](const Touch& touch) {
        if (touch.phase != Touch::Phase::moved) heard.push_back(touch.phase);
        return true;
    });
    pull({100, 300}, {0, -5});
    letGo();
    pull({100, 300}, {0, -10});
    box.wait(200);
    letGo();
    box.wait(500);

    using enum Touch::Phase;
    EXPECT_EQ(heard, (std::vector{began, ended, began, cancelled}));
    EXPECT_EQ(taps, 1);
    EXPECT_NEAR(view->getContentPosition().y, -10, 1) << "a finger that rested does not fling";
}

TEST_F(Scrolling, TheEndOfEveryTouchIsReportedWithWhereItBeganAndWhetherItMovedOrWasCancelled) {
    std::vector<ScrollEvent> ends;
    ScrollView::Options options = column();
    options.listener = [&](const ScrollEvent& event) {
        if (event.phase == ScrollEvent::Phase::ended) ends.push_back(event);
    };
    filled(options, {400, 2000});
    input::tap({100, 300});
    pull({100, 300}, {0, -3});
    letGo();
    pull({100, 300}, {0, -40});
    input::touchCancelled();
    box.wait(1000);
    input::touchBegan({100, 300});
    input::touchCancelled();
    box.wait(100);

    ASSERT_EQ(ends.size(), 4U);
    const struct {
        bool wasDragged, hasMoved, isCancelled;
        double fingerY;
    } expected[] = {
        {false, false, false, 300}, {false, true, false, 297}, {true, true, true, 260}, {false, false, true, 300}};
    for (std::size_t k = 0; k < ends.size(); ++k) {
        EXPECT_EQ(ends[k].wasDragged, expected[k].wasDragged) << k;
        EXPECT_EQ(ends[k].hasMoved, expected[k].hasMoved) << k;
        EXPECT_EQ(ends[k].isCancelled, expected[k].isCancelled) << k;
        EXPECT_EQ(ends[k].start, (Point{100, 300})) << k;
        EXPECT_NEAR(ends[k].finger.y, expected[k].fingerY, 0.01) << k;
    }
}

TEST_F(Scrolling, AFlingGlidesOnAndATouchCatchesItWithoutTapping) {
    const auto view = filled(column(), {400, 9000});
    pull({100, 500}, {0, -400});
    letGo();
    box.wait(100);
    const Point caught = view->getContentPosition();
    input::tap({100, 100});
    box.wait(500);

    EXPECT_LT(caught.y, -550);
    EXPECT_EQ(view->getContentPosition(), caught);
    EXPECT_EQ(taps, 0);
}

TEST_F(Scrolling, PulledPastAnEndItResistsReportsOnceAndSpringsBack) {
    const auto view = filled(column(), {400, 700});
    pull({100, 500}, {0, -400});
    EXPECT_NEAR(view->getContentPosition().y, -220, 0.01);
    letGo();
    box.wait(1000);
    EXPECT_EQ(view->getContentPosition().y, -100);

    pull({100, 100}, {0, 300});
    letGo();
    box.wait(1000);
    EXPECT_EQ(view->getContentPosition().y, 0);
    EXPECT_EQ(limits, (std::vector{Direction::up, Direction::down}));
}

TEST_F(Scrolling, NestedViewsShareTheFingerByItsDirection) {
    const auto page = filled(column(), {400, 2000});
    const auto strip = filled({.left = 0, .top = 200, .width = 400, .height = 200, .verticalScrollDisabled = true},
                              {2000, 200}, page->getView());
    pull({300, 300}, {-100, -60});
    EXPECT_EQ(strip->getContentPosition(), (Point{-100, 0}));
    EXPECT_EQ(page->getContentPosition().y, 0);
    box.wait(200);
    letGo();

    pull({300, 300}, {-60, -100});
    EXPECT_EQ(strip->getContentPosition().x, -100);
    EXPECT_EQ(page->getContentPosition().y, -100);
}

TEST_F(Scrolling, CodeScrollsALockedViewAndGrowingKeepsItInBounds) {
    const auto view = filled(column(), {400, 1000});
    view->setIsLocked(true);
    pull({100, 500}, {0, -100});
    letGo();
    EXPECT_EQ(view->getContentPosition().y, 0);

    view->scrollTo(ScrollView::Edge::bottom, 200, [&] { view->setSize({400, 900}); });
    box.wait(100);
    EXPECT_NEAR(view->getContentPosition().y, -200, 0.01);
    box.wait(100);
    EXPECT_EQ(view->getContentPosition().y, -100);
    EXPECT_EQ(view.root().contentBounds(), (Rect{0, 0, 400, 900}));
}

TEST_F(Scrolling, TheListenerMayRemoveTheViewInAnyPhase) {
    using enum ScrollEvent::Phase;
    for (const auto phase : {began, moved, ended, gliding, limitReached, stopped}) {
        const auto view = filled(column(), {400, 700});
        view->setListener([=](const ScrollEvent& event) {
            if (event.phase == phase) view.remove();
        });
        pull({100, 500}, {0, -400});
        letGo();
        box.wait(1000);
        EXPECT_FALSE(view);
    }
}

TEST_F(Scrolling, ATableBuildsOnlyTheRowsInSightAndClosesTheGapOfADeletedOne) {
    std::vector<int> built;
    const auto table = makeView<TableView>({}, column(), [&](Group, int index) { built.push_back(index); });
    for (int index = 1; index <= 1000; ++index) table->insertRow(index == 1 ? 400 : 200);
    EXPECT_EQ(built, (std::vector{1, 2, 3}));

    table->scrollToIndex(1000, 0);
    EXPECT_EQ(built, (std::vector{1, 2, 3, 997, 998, 999, 1000}));
    EXPECT_EQ(table->getView().numChildren(), 4);

    table->scrollToIndex(1, 0);
    const Group second = table->getRowAtIndex(2);
    table->deleteRows({1, 5000}, 300);
    box.wait(300);
    EXPECT_EQ(table->getRowAtIndex(1), second);
    EXPECT_EQ(second.y(), 0);
    EXPECT_EQ(table->getNumRows(), 999);

    table->deleteAllRows();
    EXPECT_EQ(table->getView().numChildren(), 0);
}

}
