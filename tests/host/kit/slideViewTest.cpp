/*
 * Drives the swiping pagers with simulated drags and with calls from code, then checks the current
 * page, where a page's label lies on the screen, and what the callbacks reported. The callbacks
 * append to a string, so one comparison covers the number, order and values of the reports. Slides
 * turn over time, so a drag is followed by a wait before the page's position is read. The Slides
 * fixture gives each test its own phone.
 */
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/shape.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "support/kitPhone.hpp"

namespace {

using myWidget::SlideView;

// The label carries the page number, which lets centreOf() find a given card on the screen.
Group card(int index) {
    const Group group = display::newGroup();
    display::newRect(group, 300, 400).setFillColor(Color::gray(0.3));
    uiMod::newText(group, {text::cat("卡", index), 30});
    return group;
}

std::vector<Object> cards(int count) {
    std::vector<Object> all;
    for (int index = 1; index <= count; ++index) all.push_back(card(index));
    return all;
}

/// A carousel as the beast cards use it.
myWidget::SlideOptions carousel(std::string& heard) {
    // The callback keeps a reference to heard, so the string must outlive the slide view. The
    // lists in places give scale, alpha and y by distance from the centre page; the single 180
    // holds for every distance tested. firstPage 4 is limited to the page count, so three cards
    // open on page 3.
    return {.y = 700,
            .width = screenW() - 50,
            .height = 420,
            .pageSpacing = 340,
            .places = {{1, 0.6, 1}, {1, 0.8, 0.4}, {180}},
            .firstPage = 4,
            .onPageShown = [&heard](int page) { heard += text::cat(page, " "); }};
}

class Slides : public testing::Test {
protected:
    double centreOf(std::string_view text) { return phone.locate(text).center().x; }

    KitPhone phone;
};

TEST_F(Slides, ACarouselOpensQuietlyOnItsFirstPageAndScalesFadesAndLiftsThePagesByPlace) {
    std::string heard;
    const auto slide = myWidget::newSlideView({}, carousel(heard), cards(5));
    EXPECT_EQ(slide->getCurrentPage(), 4);
    // Opening on a page is not reported; reports begin with the first turn.
    EXPECT_EQ(heard, "");
    EXPECT_NEAR(centreOf("卡4"), screenMW(), 1);
    EXPECT_EQ(slide->getPage(5).x() - slide->getPage(4).x(), 340);
    // Page 4 is in the centre, 3 and 5 are one place away and 2 is two places away, where the
    // scale is back at 1 but alpha falls to 0.4.
    for (const auto& [page, scale, alpha] : {std::tuple{4, 1.0, 1.0}, {3, 0.6, 0.8}, {5, 0.6, 0.8}, {2, 1.0, 0.4}}) {
        EXPECT_DOUBLE_EQ(slide->getPage(page).xScale(), scale) << page;
        EXPECT_DOUBLE_EQ(slide->getPage(page).alpha(), alpha) << page;
        EXPECT_DOUBLE_EQ(slide->getPage(page).y(), 180) << page;
    }
    // The centre page lies over its neighbours, which it overlaps.
    EXPECT_EQ(slide->getView().children().back(), slide->getPage(4));

    // Halfway between two places a page takes the values between theirs.
    slide->setContentPosition({slide->getContentPosition().x - 170, 0});
    // Moving the content by 170, half of the 340 spacing, puts pages 4 and 5 half a place off
    // centre: scale (1 + 0.6) / 2 = 0.8 and alpha (1 + 0.8) / 2 = 0.9.
    EXPECT_NEAR(slide->getPage(4).xScale(), 0.8, 1e-9);
    EXPECT_NEAR(slide->getPage(5).alpha(), 0.9, 1e-9);

    // A first page out of range goes to the nearest end: of three pages, 9 opens 3 and 0 opens 1.
    for (const auto& [asked, page] : {std::pair{9, 3}, {0, 1}}) {
        const auto other = myWidget::newSlideView({}, {.height = 400, .firstPage = asked}, cards(3));
        EXPECT_EQ(other->getCurrentPage(), page);
        other.remove();
    }
}

TEST_F(Slides, ASwipeTurnsOnePageAShortOneSpringsBackAndTheEndsHold) {
    std::string heard;
    const auto slide = myWidget::newSlideView({}, carousel(heard), cards(5));
    struct Case {
        double travel;
        int page;
    };
    // The cases run on from one another, starting at page 4. The second swipe finds no page after
    // 5, and 20 is too short to turn. A drag of 700 is about two spacings of 340, so it goes from
    // 4 to 2.
    for (const auto [travel, page] : {Case{-200, 5}, Case{-200, 5}, Case{20, 5}, Case{200, 4}, Case{700, 2}}) {
        // Centred on x 375, so that even the drag of 700 stays on the screen, from 25 to 725.
        phone.drag({375 - travel / 2, 700}, {375 + travel / 2, 702});
        phone.wait(500);
        EXPECT_EQ(slide->getCurrentPage(), page) << travel;
        EXPECT_NEAR(centreOf(text::cat("卡", page)), screenMW(), 1) << travel;
    }
    EXPECT_EQ(heard, "5 4 2 ");
}

TEST_F(Slides, CodeTurnsThePagesAndEveryJumpIsHeard) {
    std::string heard;
    const auto slide = myWidget::newSlideView({}, carousel(heard), cards(3));
    EXPECT_EQ(slide->getCurrentPage(), 3);
    // Already on the last of three pages, so this turns and reports nothing.
    slide->nextPage();
    slide->prevPage();
    slide->prevPage();
    phone.wait(500);
    slide->prevPage();
    slide->slideToPage(2);
    slide->jumpToPage(2);
    slide->jumpToPage(7);
    // The three steps back report just 2 and 1. Then slideToPage(2) reports 2, the jump to 2
    // reports it again though the page is the same, and the jump to 7 ends on 3.
    EXPECT_EQ(heard, "2 1 2 2 3 ");
    EXPECT_NEAR(centreOf("卡3"), screenMW(), 1);

    const auto tagged = myWidget::newSlideView({}, {.height = 400, .tag = "rechargeSlideView"}, cards(2));
    EXPECT_EQ(tagged.name(), "rechargeSlideView");
}

TEST_F(Slides, ADragFromAButtonOrFromElsewhereByTakeFocusTurnsThePage) {
    int taps = 0;
    std::string heard;
    std::vector<Object> pages;
    for (int index = 1; index <= 3; ++index) {
        const Group page = card(index);
        myWidget::newButton(page, {.label = {text::cat("进入", index)}, .onRelease = [&] { ++taps; }}).at(0, 120);
        pages.push_back(page);
    }
    const auto slide = myWidget::newSlideView(
        {}, {.height = 600, .firstPage = 1, .onPageShown = [&](int page) { heard += text::cat(page, " "); }}, pages);
    const Rect button = phone.locate("进入1");
    // Starts on the button but must turn the page without releasing it as a tap; the plain tap
    // afterwards still counts.
    phone.drag(button.center(), button.center() + Point{-300, 0});
    phone.wait(500);
    EXPECT_EQ(slide->getCurrentPage(), 2);
    EXPECT_EQ(taps, 0);
    phone.tap("进入2");
    EXPECT_EQ(taps, 1);

    // A page's text that scrolls up and down hands a sideways drag over.
    const auto text = makeView<ScrollView>(
        slide->getPage(2),
        ScrollView::Options{.y = -100, .width = 300, .height = 150, .horizontalScrollDisabled = true});
    display::newRect(text->getView(), {0, 0, 300, 900}).setFillColor(Color::gray(0.5));
    std::optional<Point> start;
    // Watches without claiming the touch: it returns false throughout, so the text can still
    // scroll. Travel is measured from the first move, and the touch goes to the pager once it is
    // more than 10 sideways and less than 5 up or down. Clearing start at the end keeps the next
    // drag from measuring from an old point.
    text.root().addTouchWatcher([&](const Touch& touch) {
        if (touch.isOver()) start.reset();
        if (touch.phase != Touch::Phase::moved) return false;
        if (!start) start = touch.position();
        const Point travel = touch.position() - *start;
        if (std::abs(travel.x) > 10 && std::abs(travel.y) < 5) slide->takeFocus(touch);
        return false;
    });
    phone.drag({375, 600}, {375, 500});
    phone.wait(500);
    EXPECT_EQ(slide->getCurrentPage(), 2);
    EXPECT_LT(text->getContentPosition().y, -50);
    phone.drag({375, 560}, {175, 560});
    phone.wait(500);
    EXPECT_EQ(slide->getCurrentPage(), 3);
    EXPECT_EQ(heard, "2 3 ");

    // Also a touch that began outside the pager.
    const Shape beside = display::newRect({}, {0, 1100, 750, 200}).setFillColor(Color::gray(0.2));
    beside.onTouch([&](const Touch& touch) {
        // Runs on each move, so takeFocus() has to bear being called again for the same touch.
        if (touch.phase == Touch::Phase::moved) slide->takeFocus(touch);
        return true;
    });
    phone.drag({375, 1200}, {675, 1200});
    phone.wait(500);
    EXPECT_EQ(slide->getCurrentPage(), 2);
}

TEST_F(Slides, APageViewIsQuietUntilItsFirstJumpAndHearsEveryChangeAfter) {
    std::string heard;
    const auto pager = myWidget::newPageView(
        {}, {.height = 800, .pageCount = 3, .onPageChanged = [&](int page) { heard += text::cat(page, " "); }});
    for (int page = 1; page <= 3; ++page) uiMod::newText(pager->getPage(page), {text::cat("第", page, "年"), 30});
    EXPECT_EQ(heard, "");
    EXPECT_EQ(pager->getCurrentPage(), 1);
    pager->jumpToPage(2);
    EXPECT_NEAR(centreOf("第2年"), screenMW(), 1);
    // From page 2 the swipes lead to 3, stay at 3 because it is the last, and return to 2, so the
    // middle one is not reported.
    for (const double travel : {-300.0, -300.0, 300.0}) {
        phone.drag({500, 700}, {500 + travel, 700});
        phone.wait(500);
    }
    pager->jumpToPage(2);
    EXPECT_EQ(heard, "2 3 2 2 ");

    std::string none;
    // Without a pageCount there are no pages: the current page is 0, and turning does nothing and
    // reports nothing.
    const auto empty =
        myWidget::newPageView({}, {.height = 800, .onPageChanged = [&](int page) { none += text::cat(page, " "); }});
    empty->jumpToPage(1);
    empty->nextPage();
    EXPECT_EQ(none, "");
    EXPECT_EQ(empty->getCurrentPage(), 0);
}

/// A server's list of a hundred thousand pages costs nothing until a page is shown, and a swipe there places only the
/// pages near the window.
TEST_F(Slides, AHugePagerMakesOnlyThePagesItIsAskedFor) {
    // Taken before the pager exists, so the difference counts its own objects and the label added
    // later.
    const int before = display::objectCount();
    const auto pager = myWidget::newPageView({}, {.height = 800, .pageCount = 100'000});
    EXPECT_LT(display::objectCount() - before, 50);
    pager->jumpToPage(50'000);
    uiMod::newText(pager->getPage(50'000), {"第五万年", 30});
    EXPECT_NEAR(centreOf("第五万年"), screenMW(), 1);
    phone.drag({500, 700}, {200, 700});
    phone.wait(500);
    EXPECT_EQ(pager->getCurrentPage(), 50'001);
    EXPECT_LT(display::objectCount() - before, 50);
}

TEST_F(Slides, ASwipeAreaAsksForThePageBeforeOrAfter) {
    std::string heard;
    myWidget::newLoopSlide(
        {}, {.height = 800, .onPrevious = [&] { heard += "previous "; }, .onNext = [&] { heard += "next "; }});
    struct Case {
        Point travel;
        std::string heard;
    };
    // A drag to the right asks for the page before, one to the left for the page after. Too short
    // a drag, a mostly vertical one and a touch without travel ask for nothing.
    for (const auto& [travel, expected] : {Case{{200, 10}, "previous "}, Case{{-200, -30}, "next "}, Case{{30, 0}, ""},
                                           Case{{60, 200}, ""}, Case{{0, 0}, ""}}) {
        heard.clear();
        phone.drag({375, 600}, Point{375, 600} + travel);
        EXPECT_EQ(heard, expected) << travel.x << " " << travel.y;
    }
}

}
