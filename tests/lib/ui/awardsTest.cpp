/*
 * Opens the icons, detail popups and reward boxes in a client standing in the main city and checks
 * what the player can read, tap and close. Taps and lookups go through visible texts and image
 * names, so the tests follow the path from an award tuple to its icon and on to the popup. Popups
 * stay open until they are closed or their group is cleared, which is why many steps clean up
 * before the next one. Odds come from the simulated server and need a switch.
 */
#include "lib/ui/awards.hpp"

#include <gtest/gtest.h>

#include "engine/display/input.hpp"
#include "engine/display/text.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "launch/screen.hpp"
#include "lib/func/itemDetails.hpp"
#include "lib/func/ministerRecords.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/minister/ministerMod.hpp"
#include "store/items.hpp"
#include "store/minister.hpp"
#include "support/client.hpp"

namespace {

constexpr auto oddsLink = "(道具概率公示->)";
constexpr auto closeButton = "kit/close.png";

class AwardViews : public testing::Test {
protected:
    // The odds link is off unless a test turns it on, so the plain views are checked without a
    // request.
    AwardViews() { game.setSwitch("probabilityOfItems", 0); }

    // Shows an icon, taps it and takes it away again, so that the next icon at the same place is
    // alone under the finger. A popup opened by the tap stays for the caller to check.
    void tapIcon(const ui::AwardIconOptions& options) {
        const Group icon = ui::newAwardItem({}, options).at(100, 300);
        game.tap(icon.position());
        icon.remove();
    }

    Client game = Client::inMainCity();
    int ends = 0;
    Fn<void()> countEnd = [this] { ++ends; };
};

// A reply with one labelled pool and a single entry in it, enough for the odds link to appear.
Json onePool() {
    return {{"probability", Json::array({{{"label", "宝箱"}, {"content", Json::array({{{"item", {"甲", "乙"}}}})}}})}};
}

}

TEST_F(AwardViews, ATapOnAnIconTellsWhatItIs) {
    // This entry has an effect but no source, so its row is the one where 出处 must be missing.
    gConfigure::commonActivityItemConfigList()[6] = {.name = "月饼", .effect = "中秋的点心"};
    const std::vector<std::pair<AwardTuple, std::string>> cases{
        {{1, 4, 0, 500}, "通行天下的货币"}, {{2, 1, 0, 12000}, "微服私访、成就奖励"},
        {{2, 6, 0, 1}, "中秋的点心"},       {{3, 1, 1, 1}, "可获得妃子—沈婉清"},
        {{7, 1, 1, 1}, "称号将在聊天频道"}, {{9, 2, 0, 1}, "巧夺天工的玉雕"}};
    for (const auto& [award, words] : cases) {
        tapIcon({.params = award});
        game.expect(words);
        EXPECT_EQ(game.sees("出处: "), award.smallType != 6);
        game.tap(closeButton);
        // The words must be gone before the next round, or a stale popup could satisfy its check.
        EXPECT_FALSE(game.sees(words));
    }
    tapIcon({.params = AwardTuple{1, 4}, .touchDisabled = true});
    // An own touch function takes the place of the detail popup. The disabled icon before it does
    // nothing, so the counter ends at 1.
    tapIcon({.params = AwardTuple{1, 4}, .touchFunc = [&](const Touch&) { ++ends; }});
    EXPECT_FALSE(game.sees("简介: "));
    EXPECT_EQ(ends, 1);
}

TEST_F(AwardViews, AMinisterIconOpensThePrinceForHisIdAndNothingWithoutARecord) {
    gConfigure::crownPrince().reset();
    // 1001 stands for the crown prince, who has no record yet, and 999 is a minister that the
    // store does not hold.
    for (const int id : {1001, 999}) {
        tapIcon({.params = AwardTuple{4, id, 6, 1}});
        EXPECT_FALSE(game.sees("资  质")) << id;
    }
    // The server's form of the prince fills the record that was empty above, and from then on the
    // same icon opens his view.
    func::mapCrownPrinceInfo(Json::parse(R"({"name": "永琮", "talentType": 4, "talent": [1, 2, 3, 4]})").value());
    tapIcon({.params = AwardTuple{4, 1001, 6, 1}});
    game.expect("永琮");
    // With attribute 6 the prince shows 特长 and not 军功; the ordinary minister below shows 军功.
    EXPECT_TRUE(game.sees("特长 : ") && !game.sees("军功 : "));
    game.tap(closeButton);
    tapIcon({.params = AwardTuple{4, 1, 6, 1}});
    game.expect("军功 : ");
}

TEST_F(AwardViews, AnIconShowsItsCountAndBarUnlessTold) {
    struct Case {
        ui::AwardIconOptions options;
        bool hasCount, hasBar;
    };
    const AwardTuple item{2, 27, 1, 12000};
    // Hiding the count hides its bar as well, unless isNumBg asks for the bar. The award of kind 7
    // shows a count without a bar even with no option set.
    for (const auto& [options, hasCount, hasBar] :
         {Case{{.params = item}, true, true}, Case{{.params = AwardTuple{7, 1, 1, 1}}, true, false},
          Case{{.params = item, .isHideNum = true}, false, false},
          Case{{.params = item, .isNumBg = true, .isHideNum = true}, false, true}}) {
        const auto icon = ui::newAwardItem({}, options);
        EXPECT_EQ(icon->numText.isVisible(), hasCount);
        EXPECT_EQ(icon.children()[1].isVisible(), hasBar) << "the bar lies between the picture and the count";
        icon.remove();
    }

    const auto asText = ui::newAwardItem({}, {.params = item, .numType = ui::NumType::text});
    EXPECT_EQ(asText->numText.as<Text>().text(), numlib::formatYiWanNZ(12000));
    // The right edge of the count lies 5 inside that of the picture, whatever the length of the
    // text.
    EXPECT_NEAR(asText->numText.boundsInParent().right(), asText->img.boundsInParent().right() - 5, 0.5);
}

TEST_F(AwardViews, AMinisterIconOpensTheMinisterOrTheCrownPrinceOnlyWhenThereIsOne) {
    gConfigure::crownPrince() = CrownPrince{.name = "皇太子永琰"};
    // The name is read from the module, so the expected text follows the configuration.
    const std::string minister = ministerMod::getMinisterName({.id = 1});
    for (const auto& [id, words] : {std::pair{1, minister}, {1001, std::string("皇太子永琰")}}) {
        tapIcon({.params = AwardTuple{4, id, 2, 1}});
        game.expect(words);
        game.expect("综合属性 : ");
        game.tap(closeButton);
        // The view must be gone before the prince's is opened, because both show the same heading.
        game.expectGone("综合属性 : ");
    }

    gConfigure::crownPrince().reset();
    // If the configuration ever gains a minister 999, the loop below would prove nothing, so the
    // test stops here.
    ASSERT_FALSE(gConfigure::minister().contains(999));
    for (const int id : {1001, 999}) {
        tapIcon({.params = AwardTuple{4, id, 2, 1}});
        // A popup that opens late would still be caught by the check after this wait.
        game.wait(300);
        EXPECT_FALSE(game.sees("综合属性 : ")) << id;
    }
}

TEST_F(AwardViews, TheOtherDetailViewsShowTheirOwnTexts) {
    // The view is open before the check begins, as it is created for the argument. The handle
    // turns false once the view has been removed.
    const auto check = [&](Group view, std::string_view words) {
        game.wait(200);
        game.expect(words);
        game.tap(closeButton);
        EXPECT_FALSE(view);
    };
    check(func::createMinisterDebrisDetailView(7, 16), "专属宝物碎片");
    // The line about the odds comes from the function that is passed in, not from the item's own
    // data.
    check(func::headWearDetailView(3, [] { return "掉落概率：5%"; }), "掉落概率：5%");
    check(func::headReikiTreasureDetailView(2), "可在赏宝阁中合成轩辕剑");
    // An id without an entry falls back to the general word 古宝 in the same sentence.
    check(func::headReikiTreasureDetailView(99), "可在赏宝阁中合成古宝");
    check(func::swordsmanItemsDetailView({17, 1, 2, 1}), "良品长剑");
    check(func::ministerSkinInfoView({4, 7, 15, 1}), "出处：活动产出");

    // This icon takes its picture, count and name straight from the options and needs no award
    // tuple.
    func::newFakeAwardItem({}, {.path = "assets/unpack/icon/treasure/chess.png", .count = 77, .itemName = "骰子"})
        .at(100, 300);
    game.tap("77");
    game.expect("骰子");
}

TEST_F(AwardViews, TheOddsLinkNeedsAnAnswerAndAnOpenPopup) {
    game.setSwitch("probabilityOfItems", 1);
    // The answer is held back until the popup has been closed, so it arrives with nothing left to
    // put the link on.
    const auto late = game.server().hold("Treasure.Probability");
    func::createTreasureDetailView(1);
    game.tap(closeButton);
    late.answer(onePool());
    // An answer without pools gives no link either.
    game.server().replyNext("Treasure.Probability", Json::object());
    func::createTreasureDetailView(1);
    func::createBeautyDetailView({3, 1, 1, 1});
    game.wait(200);
    EXPECT_FALSE(game.sees(oddsLink));
    // The two treasure views asked once each, so the beauty view sent no request.
    EXPECT_EQ(game.server().sent("Treasure.Probability").size(), 2);
    mainPopupGroup().removeChildren();

    game.server().replyNext("Treasure.Probability", onePool());
    func::titleInfoView(3);
    game.wait(200);
    // The link opens the pools that came with the answer; their label is then on the screen.
    game.tap(oddsLink);
    game.expect("宝箱");
    EXPECT_EQ(game.server().lastSent("Treasure.Probability")["productSmallClass"], 3);
    EXPECT_EQ(game.server().lastSent("Treasure.Probability")["ProductBigClass"], 7);
}

TEST_F(AwardViews, TheServerGivesOddsOnlyForAThingThatHoldsOthers) {
    game.setSwitch("probabilityOfItems", 1);
    // No reply is queued in this test, so the simulated server decides by itself which awards have
    // odds.
    func::treasureInfoView({.awardTable = AwardTuple{1, 4, 0, 1}});
    game.wait(300);
    EXPECT_FALSE(game.sees(oddsLink)) << "a currency";
    // Clearing the popups makes sure that a link found later belongs to the view just opened.
    mainPopupGroup().removeChildren();
    func::titleInfoView(3);
    game.wait(300);
    EXPECT_FALSE(game.sees(oddsLink)) << "a title";
    mainPopupGroup().removeChildren();
    func::createTreasureDetailView(1);
    game.wait(300);
    EXPECT_TRUE(game.sees(oddsLink)) << "an item";
}

// An activity's settings name its items: however long an effect they write, the words begin in the box, scroll there
// above the odds link, and the box can be closed.
TEST_F(AwardViews, AnItemWhoseEffectIsTallerThanTheScreenKeepsItsWordsInItsBox) {
    game.setSwitch("probabilityOfItems", 1);
    game.server().replyNext("Treasure.Probability", onePool());
    constexpr int item = 99901;
    // The last word is unique on the screen, so finding it tells where the end of the text lies.
    gConfigure::commonActivityItemConfigList()[item] = {
        .itemId = item, .name = "长卷", .effect = std::string(3000, 'w') + " 终", .from = "活动"};
    func::createTreasureDetailView(item);
    game.wait(300);
    const Rect close = game.locate(closeButton);
    // Heights grow downwards, so the name starts below the close button.
    EXPECT_GT(game.locate("长卷").top(), close.top());
    const Rect link = game.locate(oddsLink);
    EXPECT_LT(link.bottom(), screenH());
    // Each drag pulls the text up by 400, and together they bring its end into the box.
    for (int drag = 0; drag < 12; ++drag) game.drag({450, screenMH() + 200}, {450, screenMH() - 200});
    // The scrolling may run on after the finger is lifted, so the end is located once it has come
    // to rest.
    game.wait(2000);
    const Rect end = game.locate("终");
    EXPECT_LT(end.bottom(), link.top());
    EXPECT_GT(end.top(), close.bottom());
    game.tap(closeButton);
    EXPECT_FALSE(game.sees("长卷"));
}

TEST_F(AwardViews, FloatingAwardsEndHalfASecondAfterTheLastEvenWhenRemoved) {
    // With nothing to show, the callback runs within the call itself.
    ui::oldFloatAward({}, countEnd);
    EXPECT_EQ(ends, 1);
    const Awards three{{1, 4, 0, 50}, {1, 1, 0, 50}, {1, 2, 0, 50}};
    ui::oldFloatAward(three, countEnd).at(300, 600);
    // Three awards have not ended at 1400 ms but have by 1600.
    game.wait(1400);
    EXPECT_EQ(ends, 1);
    game.wait(200);
    EXPECT_EQ(ends, 2);
    // Removing the view at once does not lose the callback: it still comes within 600 ms.
    ui::oldFloatAward(three, countEnd).remove();
    game.wait(600);
    EXPECT_EQ(ends, 3);
}

TEST_F(AwardViews, TheBoxNamesItsAwardsAndClosesOnATapAfterAMoment) {
    Awards awards;
    for (int id = 1; id <= 8; ++id) awards.push_back({2, id, 0, 10.0 * id});
    const Group box = ui::awardEffect1({.tAward = awards, .text = "首次通关奖励", .afterFunc = countEnd});
    // A tap right after opening is ignored; otherwise the box would be gone before the next tap
    // looks for an award's name in it.
    game.tap(Point{375, 1200});
    game.wait(1000);
    game.tap("藏宝图");
    EXPECT_FALSE(box);
    EXPECT_EQ(ends, 1);
}

TEST_F(AwardViews, ALongListMergesWhatOnePersonGainsAndClosesOnATapButNotADrag) {
    // The entries of minister 7 differ in their attributes but belong to one person. 833 is the
    // sum of 300 and 533 from attributes 2 and 3, and the aptitude line appears once.
    const Awards awards{{1, 4, 0, 50}, {2, 1, 0, 2},   {2, 2, 0, 2},   {7, 1, 1, 1},   {9, 1, 0, 1},    {3, 5, 1, 10},
                        {3, 5, 2, 4},  {4, 7, 2, 300}, {4, 7, 3, 533}, {4, 7, 12, 90}, {4, 1001, 6, 7}, {4, 7, 14, 20}};
    const Group list = ui::awardEffect1({.tAward = awards, .afterFunc = countEnd});
    game.wait(300);
    game.expect("833");
    EXPECT_EQ(game.count("资质: "), 1);
    EXPECT_LT(game.locate("魅力值: ").y, game.locate("亲密度: ").y);
    EXPECT_LT(game.locate("资质: ").y, game.locate("功勋: ").y);

    // The drag scrolls the list and must not count as the tap that closes it.
    game.drag({375, 900}, {375, 600});
    game.wait(1000);
    EXPECT_TRUE(list);
    game.tap(Point{700, 1100});
    game.wait(100);
    EXPECT_FALSE(list);
    EXPECT_EQ(ends, 1);
}

TEST_F(AwardViews, ALongListClosesOnlyForAFingerThatNeverMovedLiftedOrCancelled) {
    Awards awards;
    // Twelve different items are too many for the small box, so the long list is opened.
    for (int id = 1; id <= 12; ++id) awards.push_back({2, id, 0, 1});
    const Group list = ui::awardEffect1({.tAward = awards, .afterFunc = countEnd});
    game.wait(300);
    const Point at{700, 1100};
    // The touch is sent phase by phase, with a frame between, because a helper for taps could not
    // move or cancel it.
    input::touchBegan(at);
    game.frame();
    // A movement of 3 is already enough to stop the touch from closing the list.
    input::touchMoved({at.x, at.y - 3});
    game.frame();
    input::touchEnded({at.x, at.y - 3});
    game.wait(300);
    EXPECT_TRUE(list) << "a finger that moved a little is no tap";

    // A cancelled touch that did not move closes the list just as a lifted finger does.
    input::touchBegan(at);
    game.frame();
    input::touchCancelled();
    game.wait(100);
    EXPECT_FALSE(list);
    EXPECT_EQ(ends, 1);
}

TEST_F(AwardViews, EveryViewOfWhatWasReceivedShowsOneKindIdAndAttributeOnceWithItsCountsSummed) {
    // What a one-key claim brings back: gold four times and silver twice.
    const Awards claimed{{1, 4, 0, 20}, {1, 1, 0, 1000}, {1, 4, 0, 30}, {1, 4, 0, 40}, {1, 1, 0, 2000}, {1, 4, 0, 50}};
    Awards many = claimed;
    // Eight further items beside the two merged currencies give ten entries, which leads to the
    // long list instead of the box.
    for (int id = 2; id <= 9; ++id) many.push_back({2, id, 0, 1});
    const std::pair<std::string_view, Fn<Group()>> views[] = {
        {"congratulation", [&] { return gameUiMod::createCongratulationView({.tAward = claimed})->root; }},
        {"settlement", [&] { return gameUiMod::createSettlementBox({.titles = {"结算"}, .awardT = claimed})->root; }},
        {"level up", [&] { return gameUiMod::createLvUpBox({.preLv = 1, .curLv = 2, .tAward = claimed})->root; }},
        {"gift", [&] { return gameUiMod::createGiftPreview("礼包", claimed)->root; }},
        {"box", [&] { return ui::awardEffect1({.tAward = claimed}); }},
        {"long list", [&] { return ui::awardEffect1({.tAward = many}); }},
    };
    const auto counts = [this] {
        // The first two numbers are the sums, 20 + 30 + 40 + 50 = 140 and 1000 + 2000 = 3000. The
        // last two are single parts, which show up only if the entries were not merged.
        return std::array{game.count("140"), game.count("3000"), game.count("50"), game.count("2000")};
    };
    // The same digits may already stand in the main city, so each view is measured against this
    // count.
    const auto before = counts();
    for (const auto& [what, open] : views) {
        const Group view = open();
        game.wait(300);
        const auto shown = counts();
        // Each sum must appear exactly once more than before, and the parts not at all.
        for (std::size_t at = 0; at < shown.size(); ++at) EXPECT_EQ(shown[at] - before[at], at < 2) << what << at;
        view.remove();
    }

    const Group floating = ui::oldFloatAward(claimed, countEnd).at(300, 600);
    // The two merged awards end within 1100 ms, whereas three needed more than 1400 and six would
    // take longer still.
    game.wait(1100);
    EXPECT_EQ(ends, 1);
    // The end is reported while the floating awards are still on the screen.
    EXPECT_FALSE(floating.children().empty());
}
