/*
 * Opens the pop-ups for silver tickets, combining, drop rates, the union gift and ministers in a
 * simulated client, and checks them against its server and stores. A test brings its own client
 * into the main city, calls the function that shows the pop-up, taps by visible text or by a point
 * measured from it, then looks at the requests sent, the player's props and gold, and the texts on
 * screen. Replies that differ from the server's usual ones are queued or edited by command, which
 * has to happen before the call or tap that sends the request.
 */
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "launch/screen.hpp"
#include "layer/combineTreasure.hpp"
#include "layer/probabilityLayer.hpp"
#include "layer/unionFirstGiftBox.hpp"
#include "layer/useSilverFoodAndSoldier.hpp"
#include "lib/func/ministerInfoView.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/settings/ministerPK.hpp"
#include "store/union.hpp"
#include "support/client.hpp"

namespace {

// Prop ids as propMod::getPropNumber takes them. The server's usual recipe turns three pieces (80)
// into one letter (82).
constexpr int letter = 82, letterPiece = 80, middleSilverNote = 101;
constexpr auto combineButton = "合  成";

// Wraps the given variants in the nesting of a Treasure.getCombine reply: one formula type holding
// one recipe, whose product is one letter. In a quadruple such as {2, letter, 0, 1} the second
// number is the prop's id and the last its count. An empty array gives a recipe that no variant
// can make.
Json letterRecipe(const Json& variants) {
    const Json recipe = {{"synthesisProduct", {2, letter, 0, 1}}, {"synthesis", variants}};
    return {{"synthesisList", Json::array({{{"formulaType", 0}, {"list", Json::array({recipe})}}})}};
}

}

TEST(Tickets, AUseAppliesTheFirstAwardAndEndsThePopUpButAReplyWithoutBodyDoesNot) {
    Client game = Client::inMainCity();
    const BigInt silverBefore = roleRtUtils::getSilverNum(roleRtUtils::isBigNum);
    BigInt total;
    commonLayer::useSilverFoodAndSoldier({.refreshListener = [&](const BigInt& told) { total = told; }});
    // This row's count is 0, so its button must not send a request.
    game.tapNear("使用", "数量：0");
    EXPECT_TRUE(game.server().sent("Treasure.UseUniversal").empty());

    // Kept as a point because it is tapped again in the pop-up opened further down, which has to
    // be laid out alike.
    const Point secondButton = game.locate("中额银票").center() + Point{80, 242};
    game.tap(secondButton + Point{194, -78});  // its slider's plus
    // An envelope with a status but no body: the count stays at 6 and the pop-up stays open, so
    // the same button can be tapped again with the slider still at 2.
    game.server().replyNextEnvelope("Treasure.UseUniversal", {{"Stat", 1}});
    game.tap(secondButton);
    EXPECT_EQ(propMod::getPropNumber(middleSilverNote), 6);

    // Appends a second award of 7 behind the server's own. The total must rise by exactly 200,000,
    // which shows that the second one is left out.
    game.server().editNext("Treasure.UseUniversal", [](Json& reply) {
        reply.edit("Body").edit("GetContent").push({1, 1, 0, 7});
    });
    game.tap(secondButton);
    EXPECT_EQ(propMod::getPropNumber(middleSilverNote), 4);
    EXPECT_EQ(total, silverBefore + 200'000);
    game.expectGone("使用银票");

    // This reply does have a body, with an empty award list. The fresh slider stands at 1, so one
    // ticket goes: 4 becomes 3.
    game.server().replyNext("Treasure.UseUniversal", {{"GetContent", Json::array()}});
    commonLayer::useSilverFoodAndSoldier({});
    // The next tap names a bare point and no text to look for, so the pop-up gets time to open
    // first.
    game.wait(500);
    game.tap(secondButton);
    game.expectGone("使用银票");
    EXPECT_EQ(propMod::getPropNumber(middleSilverNote), 3) << "a body without an award still spends the ticket";
}

TEST(Tickets, TheSliderStopsAtTheCeiling) {
    Client game = Client::inMainCity();
    // Set before opening. Six tickets are owned and four taps from 1 would reach 5, so nothing but
    // this limit can hold the slider at 2.
    gConfigure::sliderMaxLimit() = 2;
    commonLayer::useSilverFoodAndSoldier({});
    // The same plus as in the test above: {80, 242} to the button and {194, -78} on to the plus
    // make {274, 164}. Taking the second step off again leads back to the button.
    const Point plus = game.locate("中额银票").center() + Point{274, 164};
    for (int step = 0; step < 4; ++step) game.tap(plus);
    game.expect("数量：2");
    game.tap(plus - Point{194, -78});
    EXPECT_EQ(game.server().lastSent("Treasure.UseUniversal")["Num"], 2);
}

TEST(Combining, AsksForTheGoldOfTheWholeCountAndAppliesTheRecipe) {
    Client game = Client::inMainCity();
    const Count goldBefore = roleRtUtils::getGoldNum();
    bool isUpdated = false;
    commonLayer::onCombineTreasure({letter, [&] { isUpdated = true; }});
    game.expect("挑战书碎片 12/3");
    // Twelve pieces at three a set allow four sets, so six taps from 1 stop at 4 instead of 7. The
    // confirmation then asks for 4 x 50 = 200 gold, letters go from 10 to 14, and the pieces run
    // out.
    for (int step = 0; step < 6; ++step) game.tap("kit/plus");
    game.tap(combineButton);
    game.expect(" 200");
    game.tap("确  定");

    EXPECT_TRUE(isUpdated);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 200);
    EXPECT_EQ(propMod::getPropNumber(letter), 14);
    EXPECT_EQ(propMod::getPropNumber(letterPiece), 0);
    game.expectGone("合成详情");

    // With no pieces left the client refuses by itself, so the number of combine requests stays at
    // one.
    commonLayer::onCombineTreasure({letter});
    game.tap(combineButton);
    game.expect("道具不足");
    EXPECT_EQ(game.server().sent("Treasure.combineItem").size(), 1);
}

TEST(Combining, AnEmptyRecipeShowsNothingAndAClosedOneSendsNothing) {
    Client game = Client::inMainCity();
    game.server().replyNext("Treasure.getCombine", letterRecipe(Json::array()));
    commonLayer::onCombineTreasure({letter});
    game.wait(500);
    EXPECT_FALSE(game.sees("合成详情"));

    // The window opened long ago and closes five seconds from now. Combining must still be
    // possible when the button is tapped and over when the confirmation is answered.
    const Json variant = {{"startTime", "1"},
                          {"endTime", timelib::serverToUTC(timelib::getCurrentStamp()).seconds + 5},
                          {"consumes", {{1, 4, 0, 50}, {2, 99'999, 0, 0}}}};
    game.server().replyNext("Treasure.getCombine", letterRecipe(Json::array({variant})));
    commonLayer::onCombineTreasure({letter});
    game.tap(combineButton);
    // Waits up to eight seconds, longer than the window stays open, so that the confirmation is
    // answered after the end. The end must be checked again at that moment, or the request would
    // go out.
    game.expect("活动已结束!", 8000);
    game.tap("确  定");
    game.expect("无法使用该配方");
    EXPECT_TRUE(game.server().sent("Treasure.combineItem").empty());
}

TEST(Combining, ExactMaterialsGiveNoSliderAndAStrengthIsNeverOwned) {
    Client game = Client::inMainCity();
    // Queues the recipe before opening, since opening is what asks for it. The variant carries no
    // times, hence no countdown.
    const auto open = [&](const Json& consumes) {
        game.server().replyNext("Treasure.getCombine", letterRecipe(Json::array({{{"consumes", consumes}}})));
        commonLayer::onCombineTreasure({letter});
        game.expect("合成详情");
    };
    // Twelve pieces needed and twelve owned allow a single set, which leaves a slider nothing to
    // choose.
    open(Json::array({{2, letterPiece, 0, 12}}));
    EXPECT_FALSE(game.sees("数量: "));
    EXPECT_FALSE(game.sees("活动倒计时"));
    game.tap("kit/close");

    // The first material is no prop but a strength, shown as 0 of 10 owned. It blocks the recipe
    // although the one piece needed is there.
    open(Json::array({{1, 6, 0, 10}, {2, letterPiece, 0, 1}}));
    game.expect("农业 0/10");
    game.tap(combineButton);
    game.expect("道具不足");
    EXPECT_TRUE(game.server().sent("Treasure.combineItem").empty());
}

TEST(Combining, AReplyWithoutAnAwardStillAppliesTheRecipe) {
    Client game = Client::inMainCity();
    // With the award list emptied, the letter can only come from the recipe's own product: 10
    // becomes 11, and no gain floats up.
    game.server().editNext("Treasure.combineItem", [](Json& reply) { reply.edit("Body").set("award", Json::array()); });
    commonLayer::onCombineTreasure({letter});
    game.tap(combineButton);
    game.tap("确  定");
    game.expectGone("合成详情");
    EXPECT_EQ(propMod::getPropNumber(letter), 11);
    EXPECT_FALSE(game.sees("+ "));
}

TEST(DropRates, AreFetchedIntoTheOpenBoxAndSetInTwoColumns) {
    Client game = Client::inMainCity();
    // Passes the request and no pools, so the box has to open first and fill in when the rates
    // arrive.
    commonLayer::createProbabilityLayer({.request = {.cmd = "Treasure", .type = 3}});
    game.expect("随机奖励：");
    EXPECT_EQ(game.server().lastSent("Treasure.Probability")["Type"], 3);
    // Rates fill a row before the next one begins: 30% stands beside 50%, and 15% below it.
    EXPECT_EQ(game.locate("50%").top(), game.locate("30%").top());
    EXPECT_EQ(game.locate("50%").left(), game.locate("15%").left());
    game.tap("kit/close");

    // Pools handed over directly.
    commonLayer::createProbabilityLayer(
        {.probability = layerModel::DropPools{{"甲池", {{"元宝"}}}, {"乙池", {{"银两"}}}}});
    game.expect("乙池");
    EXPECT_FALSE(game.sees("必得奖励"));
}

TEST(UnionFirstGift, LeadsToTheUnionWhileItIsToBeHad) {
    Client game = Client::inMainCity();
    // Leaves the state at its default, in which the gift can still be had; state 1 further down
    // makes the function return an empty group.
    gConfigure::unionFirstGift() = {.awards = Awards(7, {2, 2, 0, 5})};
    const Group box = commonLayer::unionFirstGiftBox(mainPopupGroup());
    game.tap("前往联盟");
    EXPECT_TRUE(game.isIn(Scene::SCENE_UNION));
    // The handle turns false once its group is removed, so this shows that the box went away with
    // the change of scene.
    EXPECT_FALSE(box);

    gConfigure::unionFirstGift().state = 1;
    EXPECT_FALSE(commonLayer::unionFirstGiftBox(mainPopupGroup()));
}

TEST(MinisterInfo, ShowsFourAttributesTheirSumAndTheCappedCostOfABreakthrough) {
    Client game = Client::inMainCity();
    // A reference into the live store, so the values set here are what the view reads when it
    // opens.
    MinisterRecord& record = *ministerMod::getMinisterData(1);
    record.zyLv = 3;
    // Points at hand are shown against the cost, and a breakthrough this high drives the cost to
    // its configured maximum.
    record.talentTb.business = {.breakthrough = 100'000, .points = 7};
    func::ministerInfoViewNew({1});
    game.expect(text::cat(record.lv, "+3"));
    game.expect(text::cat("7/", gSetting::ministerPK().ministerDetail.MaxBreakThroughConsume));
    // Adds up the totals that the game itself computes, so the test holds whatever the configured
    // attributes are.
    Count sum = 0;
    for (const Attribute attribute : allAttributes) {
        const Count value = toCount(globalFunction::getHanlinAttr(1, attribute).total);
        game.expect(text::cat(value));
        sum += value;
    }
    game.expect(text::cat("综合属性 : ", sum));
    game.tap("kit/close");

    game.setSwitch("dufuSystem", 0);
    // Both simple views write the sum without the space before the colon that the full view has,
    // so the expected text differs from the one above.
    for (const auto show : {func::ministerSimpleInfoViewNew, func::ministerSimpleInfoView}) {
        show({1, false});
        game.expect("综合属性: ");
        EXPECT_FALSE(game.sees("+3"));
        game.tap("kit/close");
    }
}

TEST(MinisterInfo, ACrownPrinceIdOpensHisFormOrNothingWithoutOne) {
    Client game = Client::inMainCity();
    // An id from the crown princes' range goes to the minister view, which has to show the prince
    // instead of looking for a minister.
    func::ministerInfoViewNew({firstCrownPrinceId});
    game.expect(gConfigure::crownPrince()->name);
    EXPECT_FALSE(game.sees("军功"));
    game.tap("kit/close");

    // Without a stored prince the same call must open nothing and must not reach into the empty
    // value.
    gConfigure::crownPrince().reset();
    func::ministerInfoViewNew({firstCrownPrinceId});
    EXPECT_FALSE(game.sees("资  质"));
}

// The servers send a recipe's window in Unix seconds: two hours left are two hours on a device in any zone.
TEST(Combining, ATimedRecipeCountsDownToTheEndThatTheServerSent) {
    Client game = Client::inMainCity();
    // The zone is set before the relaunch, so that the client starts up and logs in with it.
    game.clock().zone = {.offset = 0};
    game.relaunch();
    game.logIn();
    // The device's current stamp turned back into Unix seconds, the unit in which the recipe's
    // times are sent.
    const Count now = timelib::serverToUTC(timelib::getCurrentStamp()).seconds;
    // The window runs from an hour ago to 7200 seconds ahead, which must read 02:00:00. A zone
    // shift applied twice or left out would move it by whole hours or end it.
    const Json variant = {{"synthesisId", 1},
                          {"startTime", text::cat(now - 3600)},
                          {"endTime", text::cat(now + 7200)},
                          {"consumes", {{2, letterPiece, 0, 3}}}};
    game.server().replyNext("Treasure.getCombine", letterRecipe(Json::array({variant})));
    commonLayer::onCombineTreasure({letter});
    game.expect("02:00:00");
    EXPECT_FALSE(game.sees("活动已结束!"));
    // This recipe takes pieces and no gold, so the request goes out without a confirmation.
    game.tap(combineButton);
    game.wait(500);
    EXPECT_EQ(game.server().sent("Treasure.combineItem").size(), 1u);
}
