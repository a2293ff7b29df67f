/*
 * Plays the battle pass's roulette through a client, against a server whose next reply to a
 * command can be set. Most tests enter by openRoulette, queue a Boisterous.Wager reply, tap a spin
 * button and check what was sent and what stands on the screen as time is stepped on. A reply has
 * to be queued before the tap that sends its request; without one the server answers from its own
 * state. readSpinResult is tested alone, without a client.
 */
#include <gmock/gmock.h>
#include "engine/display/inspect.hpp"

#include "scenes/battlePass/records.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto roulette = "转盘", singleSpin = "抽 1 次";

/// The deluxe box on top and nine prizes in three rows: ten lights, the box's first.
Json rouletteBody(Count tickets, Count tenCost = 10, bool isDeluxeEmpty = false) {
    Json slots = Json::array({{{"award", {1, 127, 0, 1}}, {"layer", 1}, {"index", 1}, {"isDeluxe", 1}}});
    const int layers[] = {2, 2, 3, 3, 3, 4, 4, 4, 4};
    // Index 1 is the box's, so slots 0 to 8 take 2 to 10; layers 2, 3 and 4 hold two, three and
    // four of them.
    for (int slot = 0; slot < 9; ++slot)
        slots.push({{"award", {2, slot + 1, 0, 1}}, {"layer", layers[slot]}, {"index", slot + 2}, {"quality", 1}});
    // tenNeedPropNum also ends up in the label of the ten spin: a tenCost of 8 gives "抽 8 次".
    return {{"list",
             {{"mainList",
               {{"awardList", slots},
                {"spin", {{"oneNeedPropNum", 1}, {"tenNeedPropNum", tenCost}, {"curPropNum", tickets}}}}},
              {"subList", Json::array()}}},
            {"isDeluxeEmpty", isDeluxeEmpty}};
}

// The first entry gets firstIndex and the rest index 2: spinReply(4, 10) is a 4 followed by nine
// 2s. The first entry decides where the lights stop, as none here is the box.
Json spinReply(int firstIndex, int count = 1) {
    Json awardList = Json::array();
    for (int entry = 0; entry < count; ++entry)
        awardList.push({{"award", {2, 1, 0, 1}}, {"index", entry == 0 ? firstIndex : 2}, {"isDeluxe", 0}});
    return {{"awardList", awardList}};
}

// Leaves the game on the roulette with the given body. The reply is queued before the tap that
// asks for it, and the last wait gives the view time to settle before a test taps on.
void openRoulette(Client& game, const Json& body) {
    game.open(Scene::SCENE_BATTLE_PASS);
    game.expect(roulette);
    game.server().replyNext("Boisterous.EnterRoulette", body);
    game.tap(roulette);
    game.expect(singleSpin);
    game.wait(600);
}

}

TEST(BattlePassRoulette, ATenSpinCountsItsCostAtOnceAndNoOtherSpinStartsWhileTheLightsRun) {
    Client game = Client::inMainCity();
    openRoulette(game, rouletteBody(20, 8));
    game.server().replyNext("Boisterous.Wager", spinReply(4, 10));
    game.tap("抽 8 次");
    EXPECT_EQ(game.server().lastSent("Boisterous.Wager")["spinType"], 2);
    // 20 tickets less 8 are 12, checked before the rewards show; the bound on y ties the text to
    // the counter's place.
    EXPECT_LT(game.locate("12").center().y, 150) << "the ticket counter, lowered by the ten spin's cost";
    // Tapped while the lights run, so the number of spins sent must stay at 1; once the rewards
    // are dismissed, the same button sends the second.
    game.tap(singleSpin);
    EXPECT_EQ(game.server().sent("Boisterous.Wager").size(), 1u);
    dismissRewards(game);
    game.tap(singleSpin);
    EXPECT_EQ(game.server().sent("Boisterous.Wager").size(), 2u);
}

TEST(BattlePassRoulette, TheLightsRunTwoLapsAndBlinkOutOnTheSlotWon) {
    const struct {
        int index;
        bool isDeluxeEmpty;
        // The last two ends differ by 400 ms: the box's light is passed over once in each of the
        // two laps, 200 ms apiece.
        Millis end;  ///< after the reply
    } cases[] = {
        {4, false, 3801},   // the fourth of ten: its second flash at 2.6 s, its blink-out from 2.8 s
        {99, false, 4150},  // no such slot: two whole laps and no blink-out
        {99, true, 3750},   // the empty box is left out of the laps
    };
    for (const auto& [index, isDeluxeEmpty, end] : cases) {
        // A new client for each case, so that no queued reply or running light carries over.
        Client game = Client::inMainCity();
        openRoulette(game, rouletteBody(5, 10, isDeluxeEmpty));
        game.server().replyNext("Boisterous.Wager", spinReply(index));
        game.tap(singleSpin);
        // The popup must come within a window of 300 ms around end: for 3801 it is absent at 3601
        // and there by 3901.
        game.wait(end - 200);
        EXPECT_FALSE(game.sees(congratulation)) << index;
        game.wait(300);
        EXPECT_TRUE(game.sees(congratulation)) << index;
    }
}

TEST(BattlePassRoulette, TooFewTicketsLeadToTheShop) {
    Client game = Client::inMainCity();
    openRoulette(game, rouletteBody(0));
    game.tap(singleSpin);
    game.expect("道具数量不足，是否前往");
    game.tap("确  定");
    game.expect("活动商店");
    // The shop's request shows where the confirm led, and no spin may have gone out with 0 tickets
    // against a cost of 1.
    EXPECT_FALSE(game.server().sent("Boisterous.Shopping").empty());
    EXPECT_TRUE(game.server().sent("Boisterous.Wager").empty());
}

TEST(BattlePassRoulette, AFailedSpinEndsTheSpinAndTheNoticesGoOn) {
    Client game = Client::inMainCity();
    openRoulette(game, rouletteBody(5));
    game.server().refuseNext("Boisterous.Wager", "转盘已关闭");
    game.tap(singleSpin);
    game.expect("转盘已关闭");
    game.tap("确  定");
    // Drops the refused spin from the log, so the count of 1 below is the new spin alone, and a
    // notice request found there was sent after the error.
    game.server().forgetSent();
    // Just over the 5 s between two polls.
    game.wait(5100);
    EXPECT_FALSE(game.server().sent("Boisterous.NewNotice").empty()) << "the poll was resumed";
    game.tap(singleSpin);
    EXPECT_EQ(game.server().sent("Boisterous.Wager").size(), 1u);
}

TEST(BattlePassRoulette, ClosingDuringASpinDropsItsEffectsAndANewOpeningSpinsAgain) {
    Client game = Client::inMainCity();
    openRoulette(game, rouletteBody(5));
    game.server().replyNext("Boisterous.Wager", spinReply(4));
    game.tap(singleSpin);
    // At 500 ms the lights still run. A spin onto slot 4 shows its rewards at about 3.8 s, which
    // the 6 s after closing cover with room to spare.
    game.wait(500);
    game.tap("btn_close_left_bottom");
    game.wait(6000);
    EXPECT_FALSE(game.sees(congratulation)) << "the spin's popup has nowhere to go";

    // The pass's scene stayed open, so the roulette is entered by its button and not by
    // openRoulette. A spin still marked as running would block the second Wager.
    game.server().replyNext("Boisterous.EnterRoulette", rouletteBody(4));
    game.tap(roulette);
    game.expect(singleSpin);
    game.wait(600);
    game.server().replyNext("Boisterous.Wager", spinReply(4));
    game.tap(singleSpin);
    EXPECT_EQ(game.server().sent("Boisterous.Wager").size(), 2u);
    dismissRewards(game);
}

TEST(BattlePassRoulette, AWonDeluxeBoxOpensAndBlinksOutItsPrizeBeforeTheAwards) {
    Client game = Client::inMainCity();
    openRoulette(game, rouletteBody(5));
    // isDeluxe is 1, so the lights go to the box although the entry's index is 7.
    game.server().replyNext("Boisterous.Wager",
                            {{"awardList", Json::array({{{"award", {2, 82, 0, 1}}, {"index", 7}, {"isDeluxe", 1}}})},
                             {"deluxeReward", Json::array({{{"award", {2, 82, 0, 1}}, {"index", 1}},
                                                           {{"award", {2, 20, 0, 5}}, {"index", 2}}})},
                             {"deluxeIndex", Json::array({2})},
                             {"isDeluxeEmpty", true}});
    game.tap(singleSpin);
    game.wait(3300);  // a deluxe spin stops on the box, the first light
    EXPECT_FALSE(game.sees(congratulation));
    // 5.2 s after the tap the box stands open, and the awards must still hold back until its prize
    // has blinked out.
    game.wait(1900);
    game.expect("bg_deluxe_open");
    EXPECT_FALSE(game.sees(congratulation));
    dismissRewards(game, congratulation, 3000);
    EXPECT_FALSE(game.sees("bg_deluxe_open"));
}

TEST(BattlePassRoulette, APurchaseOfTicketsRaisesTheCounter) {
    Client game = Client::inMainCity();
    openRoulette(game, rouletteBody(12));
    game.tap("商店");
    game.expect("每日限购：0/5");
    // A price need not be unique in the shop, so the 200 is picked by the limit text beside it.
    // The 12 tickets and the five bought make 17.
    game.tapNear("200", "每日限购：0/5");
    game.tap("确  定");
    dismissRewards(game);
    game.tap("kit/close");
    EXPECT_LT(game.locate("17").center().y, 150) << "the pack held five tickets";

    // Only the resource 127 is a ticket.
    game.tap("商店");
    game.expect("每日限购：1/5");
    // The same 127 under type 2 instead of 1: the counter must stay at 17 and not go to 22.
    game.server().replyNext("Mall.Purchase", {{"rewards", Json::array({{2, 127, 0, 5}})}});
    game.tapNear("200", "每日限购：1/5");
    game.tap("确  定");
    dismissRewards(game);
    game.tap("kit/close");
    EXPECT_LT(game.locate("17").center().y, 150);
}

TEST(BattlePassRoulette, TheRecordAndThePoolsShowWhatWasSpun) {
    Client game = Client::inMainCity();
    openRoulette(game, rouletteBody(0));
    game.tap("记录");
    game.expect("累计抽奖次数：0");
    game.tap("kit/close");
    // The stand-in's own roulette, with the twelve tickets that his pass paid him.
    game.server().player().edit("role").set("passTickets", 12);
    game.tap("返回");
    // Nothing is queued for this entry, so the roulette opens with the 12 tickets just set, enough
    // for a ten spin at 10.
    game.tap(roulette);
    game.expect("抽 10 次");
    game.tap("抽 10 次");
    dismissRewards(game, congratulation, 8000);
    game.tap("记录");
    // Ten prizes from one tap count as one draw.
    game.expect("累计抽奖次数：1");
    EXPECT_TRUE(game.sees("十连获得"));
    game.tap("kit/close");

    game.tap("btn_rule");
    game.expect("奖池道具概率");
    EXPECT_TRUE(game.sees("高级宝箱开启道具概率"));
    game.tap("kit/close");
    // The one pool sent has type 1 and no awards, so the box's view has nothing to list and must
    // still open.
    game.server().replyNext("Boisterous.Overview", Json::array({{{"poolType", 1}, {"awardList", Json::array()}}}));
    game.tap("icon_deluxe");
    game.expect("宝箱详情");  // without a pool of the box, an empty box
}

TEST(BattlePassRoulette, ASpinStopsOnTheFirstEntryUnlessALaterOneIsTheBox) {
    const auto entry = [](int index, int isDeluxe) {
        return Json{{"award", {2, 1, 0, 1}}, {"index", index}, {"isDeluxe", isDeluxe}};
    };
    // Entries 5, box 1, 8 stop on 1; a box entry standing first keeps its own 6; an empty list
    // falls back to index 1 with no reward.
    const struct {
        Json awardList;
        int isDeluxe;
        int index;
        std::size_t rewards;
    } cases[] = {
        {Json::array({entry(5, 0), entry(1, 1), entry(8, 0)}), 1, 1, 3},
        {Json::array({entry(6, 1), entry(8, 0)}), 1, 6, 2},
        {Json::array(), 0, 1, 0},
    };
    for (const auto& [awardList, isDeluxe, index, rewards] : cases) {
        const battlePass::SpinResult result = battlePass::readSpinResult({{"awardList", awardList}});
        EXPECT_EQ(result.isDeluxe, isDeluxe) << awardList.dump();
        EXPECT_EQ(result.index, index) << awardList.dump();
        EXPECT_EQ(result.reward.size(), rewards);
        EXPECT_EQ(result.deluxeIndex, std::vector<int>{1}) << "none sent";
    }
}

TEST(BattlePassRoulette, ThePollAsksAfterTheNewestNoticeSeen) {
    Client game = Client::inMainCity();
    // Queued before opening, since the first poll goes out then and must find nothing.
    game.server().replyNext("Boisterous.NewNotice", {{"messageList", Json::array()}});
    openRoulette(game, rouletteBody(5));
    EXPECT_FALSE(game.server().lastSent("Boisterous.NewNotice").has("noticeId")) << "none seen yet";
    game.server().replyNext(
        "Boisterous.NewNotice",
        {{"messageList", Json::array({{{"noticeId", 42}, {"name", "甲君"}, {"award", Json::array()}},
                                      {{"noticeId", 41}, {"name", "乙君"}}})}});
    game.wait(5000);
    // The poll that fetched 42 was itself sent before any notice was known; the marker shows from
    // the next one on.
    EXPECT_FALSE(game.server().lastSent("Boisterous.NewNotice").has("noticeId"));
    game.server().replyNext("Boisterous.NewNotice", {});
    game.wait(5000);
    EXPECT_EQ(game.server().lastSent("Boisterous.NewNotice")["noticeId"], 42) << "the newest comes first";
    game.wait(5000);
    EXPECT_EQ(game.server().lastSent("Boisterous.NewNotice")["noticeId"], 42) << "an empty answer keeps the marker";
}

TEST(BattlePassRoulette, TheWonPrizesStandMergedUnderTheHeadingOnItsPlaque) {
    Client game = Client::inMainCity();
    openRoulette(game, rouletteBody(20, 3));
    Json awardList = Json::array();
    for (int spin = 0; spin < 3; ++spin) awardList.push({{"award", {1, 4, 0, 30}}, {"index", 2}, {"isDeluxe", 0}});
    game.server().replyNext("Boisterous.Wager", {{"awardList", awardList}});
    game.tap("抽 3 次");
    game.expect(congratulation, 8000);
    game.wait(500);
    // Compares whole texts, so a 30 inside a longer text is not counted.
    const auto shown = [](std::string_view count) {
        return std::ranges::count_if(display::sights(), [count](const auto& sight) { return sight.text == count; });
    };
    EXPECT_EQ(shown("90"), 1) << "three times 30 gold is one icon of 90";
    EXPECT_EQ(shown("30"), 0);
    EXPECT_TRUE(game.sees("plaque"));
}
