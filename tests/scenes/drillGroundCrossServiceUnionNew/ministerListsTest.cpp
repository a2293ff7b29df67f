/*
 * Checks the minister lists and the shop of temporary attributes on their own, drawn straight into
 * the main group without the scenes that use them. The recommendation and the sorting are tested
 * as plain functions on small hand-made lists; the views are then tapped to see what they report
 * through their callbacks. Positions are compared as well, to keep the bar off the recommended
 * card.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include "launch/screen.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/component.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/ministerLists.hpp"
#include "support/client.hpp"

namespace {

using namespace drillGround::component;

// Reduces a list to its ids, so that an expected order can be written as a row of numbers.
std::vector<int> idsOf(const std::vector<ListMinister>& ministers) {
    std::vector<int> ids;
    for (const ListMinister& minister : ministers) ids.push_back(minister.id);
    return ids;
}

const std::vector<ListMinister> three = {{.id = 1, .strong = 9000, .state = 0},
                                         {.id = 2, .strong = 6000, .state = 0},
                                         {.id = 3, .strong = 4000, .state = 0}};

}

// Against 5000 both 9000 and 6000 are enough, and the weaker, id 2, is chosen. Against 10000
// nobody is, so the strongest, id 1, stands in. A list whose only minister has state 1 gives no
// recommendation.
TEST(DrillGroundMinisterList, TheRecommendationIsTheWeakestThatStillMatches) {
    EXPECT_EQ(recommend(three, 5000)->id, 2);
    EXPECT_EQ(recommend(three, 10000)->id, 1);
    EXPECT_FALSE(recommend({{.id = 4, .strong = 1, .state = 1}}, 0));
}

TEST(DrillGroundMinisterList, FreeMinistersComeFirstInTheChosenOrder) {
    const std::vector<ListMinister> ministers = {
        {.id = 1, .strong = 5, .state = 1, .challengeState = 0},
        {.id = 2, .strong = 9, .state = 0, .challengeState = 1},
        {.id = 3, .strong = 1, .state = 0},
        {.id = 4, .strong = 0, .state = 0, .challengeState = 0, .officeLv = 3}};
    // Order 1 goes up by strength, 0, 1, 9, and order 2 goes down; id 1 comes last both times
    // because its state is 1, whatever its strength of 5.
    EXPECT_EQ(idsOf(sortMinisters(ministers, 1, false)), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(idsOf(sortMinisters(ministers, 2, false)), (std::vector<int>{2, 3, 4, 1}));
    // With true, challengeState takes the place of state: ids 1 and 4 are free and go by strength,
    // id 2 is taken and follows them.
    EXPECT_EQ(idsOf(sortMinisters(ministers, 2, true)), (std::vector<int>{1, 4, 2}))
        << "without a challenge state, left out";
    // The last argument brings id 4 to the front, whose officeLv is 3, although it is the weakest.
    EXPECT_EQ(idsOf(sortMinisters(ministers, 2, false, 3)), (std::vector<int>{4, 2, 3, 1}));
}

TEST(DrillGroundMinisterList, AMissingOfficeRowNeedsNoMeritAndDrawsAnEmptyBar) {
    Client game = Client::inMainCity();
    EXPECT_EQ(neededMerit(-5), 0);
    // The need is 0 here, so the bar's share can't come from simply dividing 40 by it.
    createMinisterListViewNew(mainGroup(),
                              {.data = {{.id = 1, .strong = 10, .state = 0, .officeLv = -5, .curExp = 40}}});
    game.expect("40/0");
}

TEST(DrillGroundMinisterList, ThePickIsReportedAndTheOrderSwitches) {
    Client game = Client::inMainCity();
    std::vector<int> picked;
    createMinisterListView(
        mainGroup(),
        {.data = three, .onRelease = [&](int id) { picked.push_back(id); }, .topMaxStrong = 5000, .maxMinister = 3});
    game.expect("推荐大臣");
    game.expect("敌方大臣：3");
    // The first button belongs to the recommended card: against 5000 that is id 2 with 6000, and
    // its id is what the callback gets.
    game.tapNth("出 战", 1);
    EXPECT_EQ(picked, std::vector<int>{2});
    game.tap("升序排列");
    game.expect("降序排列");
    // Empty parameters must draw the notice for an empty list.
    createMinisterListView(mainGroup(), {});
    game.expect("没有等级≥60级的可出使大臣或太子...");
}

TEST(DrillGroundMinisterList, TheBarOfAllMinistersLeavesTheRecommendedCardWhole) {
    Client game = Client::inMainCity();
    createMinisterListView(mainGroup(), {.data = three, .topMaxStrong = 5000, .maxMinister = 3});
    // The card is 160 high around its row's button; the bar is 40 high around its caption.
    const std::vector<Rect> buttons = game.placesOf("出 战");
    // The topmost button is the one on the recommended card; the others belong to the list beneath
    // the bar.
    const Rect go = *std::ranges::min_element(buttons, {}, &Rect::y);
    const Rect bar = game.locate("所有大臣");
    EXPECT_LE(go.y + go.height / 2 + 80, bar.y + bar.height / 2 - 20);
}

TEST(DrillGroundAttributeShop, SoulStonesAndBloodAreCheckedBeforeAPurchase) {
    // Soul stones are checked here, 30 asked with 20 granted, but a price in gold is reported even
    // at 999999. For blood, a value of 0.5 heals 5 of 10: at 10 there is nothing to heal, 7 + 5
    // passes the maximum and asks first, and 4 + 5 = 9 fits and is reported at once.
    const struct {
        Json buff;
        AttrMinister minister;
        std::string shown;
        bool isReported;
    } cases[] = {
        {{{"id", 1}, {"buyLimit", 0}, {"index", 1}, {"consume", {1, 54, 0, 30}}}, {}, "魂石不足！", false},
        {{{"id", 1}, {"buyLimit", 0}, {"index", 1}, {"consume", {1, 4, 0, 999999}}}, {}, "", true},
        {{{"id", 4}, {"buyLimit", 0}, {"index", 2}, {"value", 0.5}},
         {.currentBlood = 10, .maxBlood = 10},
         "血量已满，无需购买",
         false},
        {{{"id", 4}, {"buyLimit", 0}, {"index", 2}, {"value", 0.5}},
         {.currentBlood = 7, .maxBlood = 10},
         "是否继续购买？",
         false},
        {{{"id", 4}, {"buyLimit", 0}, {"index", 2}, {"value", 0.5}}, {.currentBlood = 4, .maxBlood = 10}, "", true},
    };
    for (const auto& [buff, minister, shown, isReported] : cases) {
        Client game = Client::inMainCity();
        goodsAwardMod::Award({{.bigType = 1, .smallType = 54, .num = 20}});
        bool reported = false;
        // A shop with a single offer, so the tap below can only meet that offer's button.
        createTempAttrView(mainGroup(), {.tempAttr = readTempAttrs(Json::array({buff})), .fightMinister = minister},
                           [&](const Json&) { reported = true; });
        game.tap("购 买");
        if (!shown.empty()) game.expect(shown);
        // Where the question is shown the purchase must not be reported yet, since it waits for
        // the answer.
        EXPECT_EQ(reported, isReported) << buff.dump();
    }
}
