/*
 * Drives the kit's buttons, boxes, boards, lists and effects on a simulated phone: a test builds a
 * view, taps, drags or waits through KitPhone, then checks what the phone shows, where it stands,
 * or what a callback wrote down. The phone is made before the first widget, and looking for a text
 * or picture searches all that stands on it. Tests that run through cases therefore either make a
 * new phone for each or clear the last view away before the next. The tests of long lists compare
 * display::objectCount() before and after, so they hold how much is built and not just how it
 * looks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/text.hpp"
#include "engine/display/capture.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/node.hpp"
#include "host/kit/dialogMod.hpp"
#include "host/kit/effectMod.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "host/kit/unionRewardMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/events.hpp"
#include "lib/ui/awards.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "support/devices.hpp"
#include "support/kitPhone.hpp"
#include "support/longTexts.hpp"
#include "support/threadClock.hpp"

namespace {

using popupMod::Buttons;

TEST(Button, AGreyOneTakesNoTapsUnlessToldAndAFingerCanSlideOff) {
    KitPhone phone;
    int taps = 0;
    const auto button = myWidget::newButton({}, {.label = {"领取"}, .onRelease = [&] { ++taps; }}).at(300, 300);
    phone.tap("领取");
    // The finger goes down on the button and comes up 300 below it, which must not count as a
    // release on the button.
    phone.drag({300, 300}, {300, 600});
    button->setIsGray(true);
    phone.tap({300, 300});
    // Of the three gestures only the first counts: the drag ended off the button, and the last tap
    // fell on a grey one.
    EXPECT_EQ(taps, 1);

    // The second argument lets a button look grey and still take taps, so the same tap that was
    // ignored above now brings the count to 2.
    button->setIsGray(true, true);
    phone.tap({300, 300});
    EXPECT_EQ(taps, 2);
}

TEST(PromptBox, StaysWhileItsListenerSaysFalseAndShieldsWhatLiesBelow) {
    KitPhone phone;
    std::string heard;
    myWidget::newButton({}, {.onRelease = [&] { heard += "below "; }}).at(100, 100);
    bool isDone = false;
    // std::exchange hands back the old value, so the first tap answers false and the box stays,
    // and the second answers true and the box closes. The comma makes that answer, not the string,
    // the value returned.
    const auto confirm = [&] { return heard += "ok ", std::exchange(isDone, true); };
    const auto box = popupMod::createPromptBox(
        {.buttonType = Buttons::confirmAndCancel, .okListener = confirm, .closeListener = [&] { heard += "close "; }});
    // The button at this place was made before the box and lies under it, so a "below " in what
    // was heard would mean that the box lets taps through.
    phone.tap({100, 100});
    phone.tap("确  定");
    EXPECT_TRUE(box);
    phone.tap("确  定");
    EXPECT_FALSE(box);
    // Closing by the confirm button does not also call closeListener, or "close " would follow the
    // second "ok ".
    EXPECT_EQ(heard, "ok ok ");
}

// A late reply may ask for a box in the group of a screen or panel that has gone since: the box must not open over
// whatever came next, while a box asked for with no parent still opens above every scene.
TEST(KitBoxes, OneAskedForInAGroupThatHasGoneNeverReachesTheScreenAndOneWithNoneOpensAboveTheScenes) {
    // The text in shows must be one that the box itself writes, since the same words serve for its
    // absence with a lost parent and for its presence without one.
    struct Case {
        std::string_view shows;
        std::function<void(Group)> open;
    };
    const std::vector<Case> cases{
        {"奏报", [](Group parent) { popupMod::createPromptBox({.parent = parent, .container = {.text = "奏报"}}); }},
        {"何事",
         [](Group parent) {
             dialogMod::createDialogView_new({.parent = parent, .dialog = {{{}, "何事"}}});
         }},
        {"元宝不足", [](Group parent) { gameUiMod::showPrompt({.parent = parent, .label = {"元宝不足"}}); }},
        {"挑选3个",
         [](Group parent) {
             gameUiMod::showAwardBoxEffectView({.parent = parent, .tAward = Awards(5, {1, 4, 0, 1})});
         }},
        {"恭喜获得",
         [](Group parent) { gameUiMod::createCongratulationView({.parent = parent, .title = "恭喜获得"}); }},
    };
    for (const Case& box : cases) {
        SCOPED_TRACE(box.shows);
        KitPhone phone;
        // Counted before the group is added. As that group is removed again, the count must come
        // back to this number if nothing was opened.
        const int standing = mainGroup().numChildren();
        const Group gone = display::newGroup(mainGroup());
        gone.remove();
        box.open(gone);
        // Time for a box that opens a few frames late to show itself before its absence is
        // checked.
        phone.wait(100);
        EXPECT_FALSE(phone.sees(box.shows));
        // The words alone could miss a mask or an empty frame left on the main group, so the
        // children are counted too.
        EXPECT_EQ(mainGroup().numChildren(), standing);

        box.open({});
        phone.expect(box.shows);
        EXPECT_EQ(mainGroup().numChildren(), standing + 1);
    }
}

TEST(Board, LooksAsBeforeUnlessAskedForTheWoodTheBackingOrNoLedge) {
    KitPhone phone;
    const auto usual = gameUiMod::createNewBoardBgNew({}, {});
    // The default leaves the ledge out, since isNotBottom has to be set to false to get
    // secondBottom. The third board turns the ledge off again with isNotSecondBottom.
    const auto withBar = gameUiMod::createNewBoardBgNew({}, {.isNotBottom = false});
    const auto withoutLedge = gameUiMod::createNewBoardBgNew(
        {}, {.isBlackRect = true, .isShowTopWood = true, .isNotBottom = false, .isNotSecondBottom = true});
    EXPECT_FALSE(usual->secondBottom);
    EXPECT_FALSE(usual->blackRect.isVisible());
    EXPECT_TRUE(withBar->secondBottom);
    // The area for content ends above the ledge where there is one. Without it the area reaches
    // further down, so a page laid out by area fits either board.
    EXPECT_LT(withBar->area.bottom(), withBar->secondBottom.boundsInParent().top());
    EXPECT_FALSE(withoutLedge->secondBottom);
    EXPECT_GT(withoutLedge->area.bottom(), withBar->area.bottom());
    EXPECT_TRUE(withoutLedge->blackRect.isVisible());
    EXPECT_EQ(withoutLedge->blackRect.boundsInParent(), withoutLedge->area);
    EXPECT_EQ(withoutLedge->getOnBgGroup(), withoutLedge->content);

    // The pictures are looked for on the whole phone, and this board asked for the wood. Both
    // others must go before the usual board can be shown to have the plain bar and no wood.
    withoutLedge.remove();
    withBar.remove();
    phone.expect("assets/kit/top_bar");
    phone.expectGone("assets/kit/top_wood");
    usual.remove();
    gameUiMod::createNewBoardBgNew({}, {.style = 1, .isShowTopWood = true});
    phone.expect("assets/kit/top_wood");
}

TEST(TabMenu, BuildsPagesLazilyAndKeepsThemUnlessItCleansUp) {
    // The walk is page 1, then taps on the second, third and first captions. The third is refused
    // by canShowTab, so its builder never runs. Coming back to the first finds its page kept,
    // giving "12", or cleaned away and built again, giving "121".
    for (const auto& [isAutoClean, expected] : {std::pair{false, "12"}, {true, "121"}}) {
        KitPhone phone;
        std::string built;
        const auto menu = tabPanel::createTabMenu(
            {}, {.tabCfg = {"甲", "乙", "丙"}, .y = 200, .isAutoClean = isAutoClean, .canShowTab = [](int tab) {
                     return tab != 3;
                 }});
        // Tabs are numbered from 1. The number is captured by value because the builders run long
        // after this loop has ended.
        for (const int tab : {1, 2, 3})
            menu->addCreateFunc(tab, [&built, tab](Group) { built += std::to_string(tab); });
        menu->showTabContent(1);
        for (const char* caption : {"乙", "丙", "甲"}) phone.tap(caption);
        EXPECT_EQ(built, expected);
        EXPECT_FALSE(menu->getTabContent(2).isShown());
    }
}

/// A strip of a hundred thousand tabs makes the tabs near its window, the rest as it scrolls, and keeps the red dot of
/// a tab not made yet for when it is.
TEST(TabMenu, AHugeStripMakesOnlyTheTabsNearItsWindow) {
    KitPhone phone;
    std::vector<std::string> captions;
    for (int tab = 1; tab <= 100'000; ++tab) captions.push_back(text::cat("鼎", tab));
    const int before = display::objectCount();
    const auto menu = tabPanel::createTabMenu(
        {}, {.tabCfg = captions,
             .y = 40,
             .spacing = 150,
             .tScrParams = ScrollView::Options{
                 .left = 0, .top = 300, .width = 750, .height = 80, .verticalScrollDisabled = true}});
    // The dot is set on a tab that has not been made: at 150 apart in a window of 750 only about
    // five tabs are in view, and number 60,000 lies some nine million units along. The menu must
    // remember the 42 until that tab is built.
    menu->setRoundNum(60'000, true, 42);
    EXPECT_LT(display::objectCount() - before, 1000);
    EXPECT_TRUE(phone.sees("鼎1"));
    menu->showTabContent(60'000);
    phone.wait(500);
    EXPECT_TRUE(phone.sees("鼎60000"));
    EXPECT_TRUE(phone.sees("42")) << "its red dot";
    // The strip slides there, and makes a frame's worth of the tabs it passes.
    EXPECT_LT(display::objectCount() - before, 10'000);
}

/// A server's list of twenty thousand awards inside one row: a card whose grid grows with the list makes the icons
/// near the window and the rest as it scrolls, measured as if all were there; the kit's award lists and rows make
/// what they can show.
TEST(AwardViews, AnAwardListOfAServersLengthMakesOnlyWhatItCanShow) {
    KitPhone phone;
    constexpr int many = 20'000;
    Awards awards(many, AwardTuple{AwardKind::item, 2, 0, 7});
    // A count that no other award has, so that seeing 4321 proves the last icon was made and
    // reached.
    awards.back().num = 4321;
    const int before = display::objectCount();
    const auto view = makeView<ScrollView>({}, ScrollView::Options{.left = 0, .top = 200, .width = 750, .height = 900});
    Group grid;
    // Two plain cards of 80 come first and the grid stands in the third, so the icons have to work
    // out their distance to the window through a card, not as direct children of the view.
    ui::stackInReach(view, {.totalMember = 3, .createItem = [&](int index) -> Object {
                                const Group card = display::newGroup(view->getView());
                                display::newRect(card, {0, 0, 750, 80}).setFillColor(Color::gray(0.25));
                                if (index != 2) return card;
                                grid = headMod::newAwardGrid(card, awards, {.item = {.width = 90}, .numOfLine = 5});
                                grid.anchor(0.5, 0).at(375, 100);
                                return card;
                            }});
    EXPECT_LT(display::objectCount() - before, 5000);
    // 20,000 awards at 5 to a line are 4,000 rows: 90 for the first and 110 for each of the other
    // 3,999, or 439,980. A grid that measured only the icons made so far would be far shorter, and
    // the view could not scroll to its end.
    EXPECT_NEAR(grid.height(), 90 + (many / 5 - 1) * 110, 20) << "the icons not made yet take their room";
    phone.wait(100);
    // The time of 0 makes this a jump, so the last icon has to be there at once, with no frames
    // between to build it in.
    view->scrollTo(ScrollView::Edge::bottom, 0);
    EXPECT_TRUE(phone.sees("4321"));
    EXPECT_LT(display::objectCount() - before, 10'000);
    // This view goes, and gets a moment to go, before the next ones are counted and searched, as
    // its icons also show a 7.
    view.remove();
    phone.wait(100);

    const Rect area{0, 200, 750, 900};
    // Makes 20,000 copies of a row and gives the first one all 20,000 awards, through a pointer to
    // the member that holds them. A view is thus tested for many rows and for one overlong row at
    // once.
    const auto bigFirst = [&]<class Row>(Row row, auto member) {
        std::vector<Row> rows(many, row);
        std::invoke(member, rows.front()) = awards;
        return rows;
    };
    const std::vector<std::pair<std::string, Fn<Group()>>> views{
        {"rank rewards",
         [&] {
             return gameUiMod::createRankRewardView(
                 {},
                 {.area = area,
                  .rankList = bigFirst(gameUiMod::RankReward{.award = {awards[0]}}, &gameUiMod::RankReward::award)});
         }},
        {"achievements",
         [&] {
             // The awards sit one level deeper here, in a stage of the achievement, so the long
             // first row is put together by hand and not by bigFirst.
             gameUiMod::Achieve achieve{.title = "成就", .stages = {{.progress = 1, .awards = {awards[0]}}}};
             std::vector<gameUiMod::Achieve> list(many, achieve);
             list.front().stages.front().awards = awards;
             return gameUiMod::createAchieveScrollView({}, {.area = area, .tAchieve = list});
         }},
        {"score achievements",
         [&] {
             gameUiMod::ScoreAchievement score{.list =
                                                   bigFirst(gameUiMod::ScoreAchievement::Entry{.rewards = {awards[0]}},
                                                            &gameUiMod::ScoreAchievement::Entry::rewards)};
             return gameUiMod::createAchievementRewardView({}, {.area = area, .achievement = score, .btnY = 1200});
         }},
        {"union rewards",
         [&] {
             return unionRewardMod::createUnionRewards(
                 {.area = area,
                  .unionRewards = {.rankList = bigFirst(unionRewardMod::UnionBand{.rewards = {awards[0]}},
                                                        &unionRewardMod::UnionBand::rewards)},
                  .btnY = 1200});
         }},
    };
    for (const auto& [name, open] : views) {
        SCOPED_TRACE(name);
        // Taken anew for each view, and used both before and after the scroll: the rows that the
        // drag brings in count against the same 5,000.
        const int shown = display::objectCount();
        const Group opened = open();
        EXPECT_TRUE(phone.sees("7"));
        EXPECT_LT(display::objectCount() - shown, 5000);
        phone.drag({375, 900}, {375, 400});
        phone.wait(500);
        EXPECT_LT(display::objectCount() - shown, 5000) << "after a scroll";
        opened.remove();
        phone.wait(100);
    }
}

/// A grid held to a few rows keeps to their room however many awards a server sends: the rest scroll into that
/// window, are made as they come near it, and each is dressed with what belongs to its own award.
TEST(AwardViews, AGridHeldToAFewRowsScrollsTheRestIntoItsWindow) {
    KitPhone phone;
    constexpr int many = 2'000;
    const Awards awards(many, AwardTuple{AwardKind::item, 2, 0, 7});
    const int before = display::objectCount();
    Object first;
    // The kit calls this for an icon when it makes it, with an index from 0, so index 0 is written
    // as 第1件. The first icon is kept as a way to find the scroll view that the grid put around it.
    const auto writePlace = [&first](const Widget<headMod::AwardItem>& icon, int index) {
        uiMod::newText(icon, {text::cat("第", index + 1, "件"), 20}).at(0, 60);
        if (index == 0) first = icon;
    };
    const Group grid = headMod::newAwardGrid(
        {}, awards,
        {.item = {.width = 90}, .numOfLine = 4, .gap = 20, .rowGap = 20, .dress = writePlace, .mostRows = 3});
    grid.at(375, 600);
    phone.wait(100);
    // Each of the three rows counts its gap, the last one too: 3 * (90 + 20) is 330, not the 310
    // of gaps between rows only. All 2,000 awards at 4 to a line would need 500 rows.
    EXPECT_NEAR(grid.height(), 3 * 110, 1) << "the room of three rows";
    EXPECT_LT(display::objectCount() - before, 2000) << "the icons near the window";
    EXPECT_TRUE(phone.sees("第1件"));
    // The last award's label is written only when its icon is made, so its absence here and its
    // presence after the scroll show that the icon came with the window.
    EXPECT_FALSE(phone.sees(text::cat("第", many, "件")));
    const Ref<ScrollView> window = ScrollView::around(first);
    ASSERT_TRUE(window);
    window->scrollTo(ScrollView::Edge::bottom, 0);
    phone.wait(100);
    EXPECT_TRUE(phone.sees(text::cat("第", many, "件"))) << "the last, made as the window reaches it";
    grid.remove();
}

// Searches depth first in the order of the children, and looks at a child before what is inside
// it, so an outer list is found before one nested in its rows. Gives an empty Ref when there is
// none, which the caller has to check.
Ref<ScrollView> firstScrollIn(Group group) {
    for (const Object& child : group.children()) {
        if (const auto view = viewOf<ScrollView>(child)) return view;
        if (const Group inner = child.as<Group>()) {
            if (const auto found = firstScrollIn(inner)) return found;
        }
    }
    return {};
}

/// The kit's lists of what a server sends, given 20,000 rows: each makes the rows near its window and no more, and one
/// whose rows stand a pitch apart reaches its last row without making those between.
TEST(KitLists, AServersLongListMakesOnlyTheRowsNearItsWindow) {
    KitPhone phone;
    constexpr int rows = 20'000;
    const Awards awards(rows, AwardTuple{1, 4, 0, 50});
    // Where last is left null the test stops at the count and the time. Where it is set, it is a
    // text that only the last row shows, and the list is also scrolled to its end.
    struct Case {
        const char* name;
        Fn<void()> open;
        const char* last = nullptr;
    };
    const Rect area{20, 200, 710, 900};
    const Case cases[] = {
        {"rank rewards",
         [&] {
             std::vector<gameUiMod::RankReward> ranks;
             for (int rank = 1; rank <= rows; ++rank) ranks.push_back({rank, rank, {awards.front()}});
             gameUiMod::createRankRewardView({}, {area, ranks});
         }},
        {"achievements",
         [&] {
             std::vector<gameUiMod::Achieve> achievements;
             for (int index = 1; index <= rows; ++index) {
                 // The number in the title makes each row different, so that 成就20000 can belong to
                 // no row but the last.
                 achievements.push_back({text::cat("成就", index),
                                         "累计投掷%d次",
                                         "assets/unpack/icon/treasure/chess.png",
                                         {},
                                         1,
                                         {{3, {awards.front()}}}});
             }
             gameUiMod::createAchieveScrollView({}, {area, achievements});
         },
         "成就20000"},
        {"areas", [] { popupMod::createJoinAreaBox({.tAreaList = std::vector<int>(rows, 1), .isShowAreaRank = true}); },
         "20000"},
        {"awards shown at once",
         [] {
             // Of as many kinds, since the same award twice stands as one.
             Awards kinds;
             for (int id = 1; id <= rows; ++id) kinds.push_back({AwardKind::item, id, 0, 1});
             ui::newEffectAward({.awardT = kinds});
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const int before = display::objectCount();
        const auto start = ThreadClock::now();
        each.open();
        phone.wait(300);
        // Fewer than 2,000 objects for 20,000 rows is under one for ten rows, which no list that
        // builds them all could meet.
        EXPECT_LT(display::objectCount() - before, 2000);
        EXPECT_LT(ThreadClock::now() - start, std::chrono::seconds(2));
        if (each.last) {
            const auto list = firstScrollIn(display::stage());
            ASSERT_TRUE(list);
            list->scrollTo(ScrollView::Edge::bottom, 0);
            EXPECT_TRUE(phone.sees(each.last));
            // The bound grows only to 4,000 after the jump to the end, so the rows passed over
            // cannot have been built on the way.
            EXPECT_LT(display::objectCount() - before, 4000);
        }
        // The cases share one phone, so the stage is emptied for the next: firstScrollIn would
        // otherwise find the old list first.
        display::stage().removeChildren();
    }
}

TEST(RichText, WrapsWithinItsWidthAndBeginsNoLineWithAMark) {
    KitPhone phone;
    int taps = 0;
    // At size 20 five characters take 100 of the 105, and the sixth is the comma. As it may not
    // begin a line, 五 moves down with it, and the lines are 一二三四 and 五，六七.
    const Group text =
        uiMod::richText({}, {{"一二三四五，六七"}, {.content = "详情", .onRelease = [&] { ++taps; }, .yPadding = 10}},
                        {.width = 105, .size = 20})
            .at(300, 300);
    EXPECT_LE(text.width(), 105);
    EXPECT_EQ(uiMod::getRichTextByIndex(text, 1).text(), "一二三四");
    // The padding of 10 keeps the link clear of the line above. The check asks for a little over
    // 9, which leaves room for rounding.
    EXPECT_GT(phone.locate("详情").top(), phone.locate("五，六七").bottom() + 9);
    phone.tap("详情");
    EXPECT_EQ(taps, 1);

    // A width of 5 holds not even one character. Each of the two still gets a piece of its own, so
    // the wrapping comes to an end and loses nothing.
    EXPECT_EQ(uiMod::richText({}, {{"太宽"}}, {.width = 5}).numChildren(), 2);
}

TEST(ValueSlider, KeepsToItsStepsAndItsEnds) {
    KitPhone phone;
    std::vector<Count> reported;
    const auto slider =
        gameUiMod::createValueSlider(
            {}, {.range = {10, 35, 10}, .onValueChanged = [&](Count value) { reported.push_back(value); }})
            .at(375, 300);
    // The range is 10 to 35 by steps of 10. -4 is held to 10, and minus has nowhere to go from
    // there and reports nothing new. Plus gives 20, and the drag passes 30 and ends at 35, the end
    // of the range though it is not a whole step from 30.
    slider->setValue(-4);
    phone.tap("kit/minus");
    phone.tap("kit/plus");
    phone.drag({350, 300}, {740, 300});
    EXPECT_EQ(reported, (std::vector<Count>{10, 20, 30, 35}));
}

TEST(ResourceBar, FollowsTheGold) {
    KitPhone phone;
    gameUiMod::createCommonResourceBar({}).at(375, 300);
    // The bar is already standing, so it has to pick up the change. The number is set before the
    // event goes out, so that whoever reads it on hearing the event gets 4321.
    roleRtUtils::setGoldNum(4321);
    func::dispatchEvent(events::goldNumChange);
    EXPECT_TRUE(phone.sees("4321"));
}

TEST(AwardItem, CountsWhatCanBeHeldManyTimesButNotATitle) {
    KitPhone phone;
    headMod::newAwardItem({}, {.award = {AwardKind::item, 2, 0, 58}, .width = 90}).at(200, 300);
    // The two counts differ, so 58 being seen and 37 not seen tells which icon wrote its count.
    headMod::newAwardItem({}, {.award = {AwardKind::title, 1, 1, 37}, .width = 90}).at(400, 300);
    EXPECT_TRUE(phone.sees("58"));
    EXPECT_FALSE(phone.sees("37"));
}

TEST(Dialogue, WaitsForAnAnswerAndReportsOnlyAnEndThatThePlayerReached) {
    KitPhone phone;
    int ends = 0;
    const dialogMod::DialogOptions options{.dialog = {{{}, "何事", {"快讲"}}, {{}, "退下"}},
                                           .onClose = [&] { ++ends; }};
    // Closed by code before the player has done anything: this end must not reach onClose.
    dialogMod::createDialogView_new(options)->close();
    dialogMod::createDialogView_new(options);
    // The first line offers an answer, so a tap beside it must not move on. If it did, there would
    // be no 快讲 left to tap next.
    phone.tap({20, 20});
    phone.tap("快讲");
    EXPECT_EQ(ends, 0);
    // The second line has no answers, so a tap is enough to end the talk, and this is the one end
    // that is counted.
    phone.tap("退下");
    EXPECT_EQ(ends, 1);
}

TEST(Dialogue, AnAnswerStandsClearOfTheSpeakerOnEitherSide) {
    for (const int side : {1, 2}) {
        SCOPED_TRACE(side);
        KitPhone phone;
        dialogMod::createDialogView_new({.dialog = {{{.dir = side}, "何事", {"前往战斗"}}}});
        // Both places are measured on the finished view, so the check holds for whatever size the
        // button and the half figure take on either side.
        const Rect answer = phone.locate("前往战斗");
        const Rect speaker = phone.locate("role_half");
        EXPECT_FALSE(answer.overlaps(speaker)) << answer.x << "," << answer.y << " against " << speaker.x;
        EXPECT_GE(answer.left(), 0);
        EXPECT_LE(answer.right(), screenW());
    }
}

TEST(ChestPick, ReportsThreeDifferentChestsInTheOrderOfPicking) {
    KitPhone phone;
    std::vector<int> choice;
    gameUiMod::showAwardBoxEffectView(
        {.tAward = Awards(5, {1, 4, 0, 1}), .onComplete = [&](const auto& picked) { choice = picked; }});
    phone.expect("挑选3个");
    // The five chests stand 130 apart from x 115, so 635 is the fifth, 115 the first and 375 the
    // third. The second tap on 635 is a repeat and is not counted, and the one on 245 comes after
    // three are chosen, which leaves 5, 1, 3.
    for (const double x : {635, 635, 115, 375, 245}) phone.tap({x, 667});
    phone.wait(500);
    EXPECT_EQ(choice, (std::vector{5, 1, 3}));
}

TEST(Sprite, ADieComesToRestOnItsFace) {
    KitPhone phone;
    bool hasStopped = false;
    spriteMod::createSprite({}, {.sprName = "dice", .strIndex = "three", .onComplete = [&] { hasStopped = true; }})
        .at(99, 99)
        .play();
    ASSERT_TRUE(phone.waitUntil([&] { return hasStopped; }));
    // The whole list of texts is compared, so the die must rest on its 3 with no other face left
    // showing.
    EXPECT_EQ(phone.texts(), std::vector<std::string>{"3"});
}

TEST(NineSlice, NeverShrinksBelowItsBorders) {
    KitPhone phone;
    // Any missing picture now measures 100 by 60, and the sizes below are worked out from that.
    display::setStandInProvider([](const display::MissingPicture&) { return display::StandIn{{100, 60}}; });
    const auto bare = ui::newSprite9Image("assets/box.png");
    // Without a list each border takes 0.3 of the picture, so the two sides need 60 of its 100 and
    // the top and bottom 36 of its 60.
    EXPECT_EQ(bare.size(), (Size{60, 36}));

    const auto box = ui::newSprite9Image({.path = "assets/box.png", .width = 20, .x = 50, .anchorX = 0});
    // The first child follows the width asked for, 20 and one more on each side, while the mesh
    // stops at the 60 that its borders need.
    EXPECT_EQ(box.child(0).width(), 22);
    EXPECT_EQ(box->mesh.width(), 60);
    box->setSize(300, 80);
    // With an anchorX of 0 the left edge stays at x 50 while the box grows to the right. Both
    // sizes have the extra 2, and the height of 82 is centred, hence -41.
    EXPECT_EQ(box.contentBounds(), (Rect{50, -41, 302, 82}));

    const auto leftHeavy =
        ui::newSprite9Image({.path = "assets/box.png", .width = 0, .height = 0, .borderList = {.left = 0.62}});
    // Only the left border is given and the others keep 0.3: 0.62 and 0.3 of 100 make 92. A width
    // of 0 or 50 is raised to that, while a height of 200 is above its 36 and is kept.
    EXPECT_EQ(leftHeavy->mesh.size(), (Size{92, 36}));
    leftHeavy->setSize(50, 200);
    EXPECT_EQ(leftHeavy->mesh.size(), (Size{92, 200}));

    // Borders that overlap meet in the picture: the smallest box is the picture, not more.
    const auto overlapping = ui::newSprite9Image(
        {.path = "assets/box.png", .width = 40, .height = 30, .borderList = {0.62, 0.62, 0.62, 0.62}});
    EXPECT_EQ(overlapping->mesh.size(), (Size{100, 60}));
    overlapping->setSize(400, 60);
    EXPECT_EQ(overlapping->mesh.size(), (Size{400, 60}));
}

TEST(Rest, AnOutcomeLeftOnScreenAndAFestivalBoardComeToRest) {
    const std::pair<std::string_view, Fn<void()>> cases[] = {
        {"an outcome",
         [] { gameUiMod::createCongratulationView({.label = {"活动期间每日进入可得"}, .hideSprite = true}); }},
        {"a festival board", [] { gameUiMod::createNewFestivalBg({}, {.style = 1, .titleImage = "title"}); }},
    };
    for (const auto& [what, open] : cases) {
        KitPhone phone;
        open();
        // Long enough for the opening effects to run out, so that what still asks for frames
        // afterwards is something that never stops.
        phone.wait(10'000);
        // Taking the request also clears it. Without this a request left from the wait would be
        // counted as one made by a view at rest.
        display::tree::takeFrameRequest();
        int asked = 0;
        for (int frame = 0; frame < 180; ++frame) {
            phone.frame();
            // Adds one for each frame that asked for another, so a single stray request among the
            // 180 fails the test.
            asked += display::tree::takeFrameRequest();
        }
        EXPECT_EQ(asked, 0) << what;
    }
}
}

TEST(CongratulationView, TheHintToTapStandsInItsBandUnderWhatTheBandHoldsAndGoesWhenOnlyCodeMayClose) {
    KitPhone phone;
    const auto view = gameUiMod::createCongratulationView({.label = {"每日获得"}, .tAward = {{1, 4, 0, 20}}});
    // The band is given relative to the view's own origin, while the phone locates things in stage
    // coordinates, so the band is moved there before the two are compared.
    const Point middle = view->getView().localToContent();
    const Rect band{middle.x + view->band.x, middle.y + view->band.y, view->band.width, view->band.height};
    const Rect hint = phone.locate("点击屏幕继续游戏");
    // Two opposite corners inside the band mean that the whole hint is inside it.
    EXPECT_TRUE(band.contains({hint.left(), hint.top()}) && band.contains({hint.right(), hint.bottom()}))
        << "it has a backing";
    EXPECT_GT(hint.top(), phone.locate("每日获得").bottom());
    EXPECT_EQ(phone.count("点击屏幕继续游戏"), 1);
    // Once the mask takes no taps, words that ask for a tap would mislead, so the hint goes with
    // it.
    view->setMaskNotTouchable();
    EXPECT_FALSE(phone.sees("点击屏幕继续游戏"));
}

// Words and a height that a server's tip and its count of awards set: the band still fits the screen with its heading
// and its hint, and the words that do not fit scroll within it.
TEST(CongratulationView, ABandOfWordsAndAwardsTallerThanTheScreenKeepsItsHeadingAndHintOnIt) {
    const Rect screen{0, 0, screenW(), screenH()};
    // With a height of 0 the long text alone decides how tall the band wants to be. With 4,000 the
    // text is short and the height asked for is what exceeds the screen.
    for (const double height : {0.0, 4000.0}) {
        KitPhone phone;
        const auto view = gameUiMod::createCongratulationView(
            {.label = {longText("赏", height > 0 ? 10 : 2000) + "终"}, .tAward = {{1, 4, 0, 20}}, .height = height});
        const Point middle = view->getView().localToContent();
        const Rect band{middle.x + view->band.x, middle.y + view->band.y, view->band.width, view->band.height};
        // A rectangle cut to the screen equals itself only when no part of it lies outside, which
        // checks all four sides at once.
        EXPECT_EQ(screen.intersected(band), band) << height;
        for (const char* part : {"congratulation", "点击屏幕继续游戏", "赏"}) {
            const Rect place = phone.locate(part);
            EXPECT_EQ(screen.intersected(place), place) << part << " " << height;
        }
    }
}

TEST(StrengthBanner, RisesClearOfACongratulationOfTwoRowsAndOfTheBandWhereScreensLiftTheirCaptions) {
    for (const int height : {1334, 1624}) {
        KitPhone phone({.device = phoneOfHeight(height)});
        Awards twoRows;
        for (int item = 1; item <= 8; ++item) twoRows.push_back({2, item, 0, 1});
        const auto view = gameUiMod::createCongratulationView({.label = {"每日获得"}, .tAward = twoRows});
        const Point middle = view->getView().localToContent();
        const Rect band{middle.x + view->band.x, middle.y + view->band.y, view->band.width, view->band.height};
        // A festival lifts the points that a use brought from 300 above the middle by 100.
        const Rect captions = Rect::around(Point{screenMW(), screenMH() - 350}, Size{screenW(), 140});
        effectMod::strength(effectMod::Trend::up);
        // Looks every 50 ms from 0 to 450, since the banner moves: one that ends in a clear place
        // may still have crossed the band or the captions on its way.
        for (Millis waited = 0; waited < 500; waited += 50) {
            // The ribbon, 420 by 70, behind the words.
            const Rect ribbon = Rect::around(phone.locate("国力提升").center(), Size{420, 70});
            EXPECT_FALSE(ribbon.overlaps(band)) << height << " after " << waited << " ms";
            EXPECT_FALSE(ribbon.overlaps(captions)) << height << " after " << waited << " ms";
            phone.wait(50);
        }
    }
}

TEST(Button, ItsRedDotStandsOutOnARedFace) {
    KitPhone phone;
    // A dot placed within a red medal, as the side buttons of the activities carry it.
    const auto button = myWidget::newButton(
        {}, {.defaultFile = "assets/unpack/button/btn_activity_award2.png", .tRedCfg = {-25, 10, 0.8}});
    button.at(300, 300);
    button->setRoundNum(true);
    const Rect dot = phone.locate("red_dot");
    // The pictures are taken at four times the size, so that the thin rim of a small dot covers
    // whole pixels. colorAt turns a place on the stage into a pixel by the same factor.
    constexpr double scale = 4;
    const auto colorAt = [&](const Bitmap& shot, Point place) {
        return shot.at(static_cast<int>(place.x * scale), static_cast<int>(place.y * scale));
    };
    const auto brightness = [](Color color) { return (color.r + color.g + color.b) / 3; };
    // Its rim, on the right, where the face beneath is plain red.
    const Point rim = dot.center() + Point{dot.width * 0.4, 0};
    const Bitmap marked = display::captureScreen(scale);
    // Only the dot changes between the two pictures, so the same pixel gives the rim in one and
    // the bare face in the other, and the difference in brightness is due to the dot.
    button->setRoundNum(false);
    const Bitmap bare = display::captureScreen(scale);
    EXPECT_GT(brightness(colorAt(marked, rim)), brightness(colorAt(bare, rim)) + 0.3);
}

TEST(Button, ItsRedMarkSitsOnItsTopRightCornerWhereverItsPlaceIsMeasuredFrom) {
    constexpr auto medal = "assets/unpack/button/btn_activity_award_new.png";
    // The offsets are in two measures: tRedCfg is counted from the corner of the button and
    // signOffset from its centre. The mark must end up in the same corner by either way.
    const struct {
        const char* name;
        myWidget::ButtonOptions options;
        bool isSignButton = false;
        std::optional<Count> count{};
    } cases[] = {
        {"a dot moved in from the corner", {.defaultFile = medal, .tRedCfg = {-20, 20}}},
        {"a smaller dot", {.defaultFile = medal, .tRedCfg = {-15, 15, 0.8}}},
        {"a dot moved out a little", {.defaultFile = medal, .tRedCfg = {14, 14}}},
        {"a dot with a count", {.defaultFile = medal, .tRedCfg = {12, 12}}, false, 3},
        {"on a captioned button", {.label = {"申请信息"}, .tRedCfg = {8, 8}}},
        {"a sign from the centre", {.defaultFile = medal, .signOffset = Point{35, -30}}, true},
        {"a sign on a captioned button", {.label = {"进入活动"}}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        KitPhone phone;
        // The face alone, measured on a twin that has never had a mark.
        const auto twin = myWidget::newButton({}, each.options);
        // Taken from a button of its own, since the bounds of one that carries a mark could
        // include the mark and make the later check too easy to pass.
        const Rect face = twin.at(300, 300)->root.contentBounds();
        twin->root.remove();
        const auto button =
            each.isSignButton ? myWidget::newSingleSignBtn({}, each.options) : myWidget::newButton({}, each.options);
        button.at(300, 300);
        if (each.isSignButton) {
            // A sign is simply shown, while a dot has to go through setRoundNum, which also takes
            // the count. An empty count gives the plain dot.
            button->hover.setVisible(true);
        } else {
            button->setRoundNum(true, each.count);
        }
        const Rect mark = button->hover.contentBounds();
        const Point centre = mark.center();
        EXPECT_GT(centre.x, face.center().x);
        // y grows downwards, so a smaller y is higher: together with the line above this puts the
        // mark in the upper right quarter.
        EXPECT_LT(centre.y, face.center().y);
        // The centre may lie outside the face by at most half the mark's width, so a mark pushed
        // out past the corner still touches the button.
        EXPECT_TRUE(face.grown(mark.width / 2).contains(centre)) << "the mark floats off the button";
    }
}
