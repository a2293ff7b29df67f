/*
 * Runs the festival from entry to closing, on the screen and through the functions of its model:
 * items bought and used, points exchanged, chests and rewards claimed, notices and rankings read.
 * The enter reply fills the state that the model's functions share, so tests shape that reply
 * first and then either open the scene through `enter` or call `model::actionEnter` when the state
 * alone matters. Times are set relative to the current second and several tests wait them out,
 * which explains the long timeouts. Replies that are held or refused have to be arranged before
 * the action that asks for them.
 */
#include <gtest/gtest.h>

#include "host/bridge/fileHandle.hpp"
#include "lib/common/characters.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/festival/entrance.hpp"
#include "modules/festival/records.hpp"
#include "modules/festival/state.hpp"
#include "modules/navigation/activityWindows.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/commonActivity/views/scoreBar.hpp"
#include "store/activities.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"

namespace {

namespace model = commonActivityModel;

// These numbers choose the festival to open and also end the name of the server record that `hold`
// fills.
constexpr int lanterns = 1, flowers = 2;
constexpr auto confirm = "确  定";
constexpr auto closeButton = "kit/close.png";
const ClientOptions onTallPhone{.device = {.pixelHeight = 1624, .insets = {.top = 88, .bottom = 68}}};

/// `changes` are laid over the server's own enter reply.
void enter(Client& game, int festival, const Json& changes = {}) {
    // Clearing `isFirstEntry` lets the entry pass without the introduction that a first visit
    // opens. The caller's changes are merged last, so they win over both the server's values and
    // this flag.
    game.server().editNext("CommonActivity.Enter",
                           [changes](Json& reply) { reply.edit("Body").set("isFirstEntry", false).merge(changes); });
    commonActivity::open(festival);
    game.expect("btn_activity_shop_new", 20'000);
    game.wait(600);
}

// Sets how many of each item the player owns, by the item's index, in the server's record; call it
// before `enter`. It has nothing to do with `game.server().hold`, which keeps a reply back.
void hold(Client& game, int festival, const Json& countsByIndex) {
    game.server().player().edit("festival" + std::to_string(festival)).set("held", countsByIndex);
}

Count now() { return timelib::getUTCStamp().seconds; }

/// So that an enter reply and the checks after it fall in the same second.
Count startOfSecond(Client& game) {
    // Waits for the clock to tick, which leaves the caller nearly a whole second. A stamp taken at
    // 0.95 of a second would leave 50 ms, less than the 100 ms that callers wait for the reply.
    const Count before = now();
    while (now() == before) game.wait(10);
    return now();
}

}

TEST(Festival, ItemsAreBoughtUsedAndTurnedIntoRewardsUntilTheClaimingPeriod) {
    Client game = Client::inMainCity();
    // The festival ends 90 seconds from now, so everything up to the wait for the reward countdown
    // has to be done within that time.
    const Count end = now() + 90, goldBefore = roleRtUtils::getGoldNum();
    game.server().world().shared.set("festivalEndTime", end);
    game.tap("元宵灯会");
    game.expect("活动介绍", 20'000);
    game.wait(600);
    game.tap(closeButton);

    game.tap("buy_text");
    game.tapNear("购 买", "琉璃灯");
    // Two taps raise the amount from 1 to 3, shown as 3/50. Once bought, 50 - 3 leaves a limit of
    // 47, and 3 × 20 costs 60 gold.
    game.tap("kit/plus");
    game.tap("kit/plus");
    game.expect("3/50");
    game.tap(confirm);
    game.expect("进行购买");
    game.tap(confirm);
    game.expect("限购数：47");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 60);
    game.tap("仓库");
    game.tap("使 用");

    game.tap("一键点灯");
    game.expect("3/3");
    game.tap(confirm);
    game.expect("item10102_text");
    // Three lanterns at 50 points each; these 150 points are what the exchanges further down
    // spend.
    game.expect("+150");
    const Json use = game.server().lastSent("CommonActivity.UseItem");
    EXPECT_EQ(use["ListIndex"], 10102);
    EXPECT_FALSE(use.has("UserGuid"));
    dismissRewards(game);
    // The figure stands at the stage that the day's lights, the others' and his own, have reached.
    Count reached = 0;
    // Keeps the last threshold that the points have reached, which is the highest one as long as
    // the thresholds are listed in ascending order. The picture is named after the threshold
    // itself, not after the number of the stage.
    for (const Count threshold : model::state().stageThresholds)
        if (model::state().accumulate >= threshold) reached = threshold;
    EXPECT_GE(reached, 1) << "his lamps have lit";
    EXPECT_TRUE(game.sees("state" + std::to_string(reached) + ".png") && game.sees("buy_text"));

    game.tapNth("box/box2.png", 1);
    dismissRewards(game);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 60 + 20);
    game.tap("box2_open");
    game.expect("stamp/geted");
    game.tap(closeButton);

    game.tap("btn_exchange");
    game.tapNth("兑 换", 1);
    game.expect("stamp/exchanged");
    game.tapNth("兑 换", 1);
    // Two exchanges have taken 100 of the 150 points; the third finds the remaining 50 too few and
    // is refused.
    game.expect("活动积分：50");
    game.tapNth("兑 换", 1);
    game.expect("活动积分不足");
    game.tap(closeButton);

    game.expect("领奖倒计时：", 90'000);
    EXPECT_FALSE(game.sees("一键点灯"));
    game.tap("btn_activity_award_new");
    game.tap("领取奖励");
    dismissRewards(game);
    game.tap("联 盟");
    game.expect("盟主");
    game.tap(closeButton);
    // Claiming the personal reward must not clear the red dot while the union's reward, which was
    // looked at but not taken, is open.
    EXPECT_TRUE(model::getRewardRedDot()) << "the union's reward is still waiting";

    game.tap(closeButton);
    game.wait(600);
    // Closing the scene empties the model, so the next visit does not start from this one's goods.
    EXPECT_TRUE(model::getShopList().empty());
}

TEST(Festival, TheServerWideChestPaysOnceAndATapSkipsTheRain) {
    Client game = Client::inMainCity();
    hold(game, flowers, {{"4", 15}});
    enter(game, flowers);
    // Before any flowers are given the chest opens its box, but the claim button in it must send
    // nothing.
    game.tap("box/box3.png");
    game.tap("领 取");
    EXPECT_TRUE(game.server().sent("CommonActivity.GetDayScoreReward").empty());
    game.tap(closeButton);

    game.tap("一键献花");
    game.tap(confirm);
    game.wait(600);
    game.expect("item10204_text");
    game.tap(Point{375, 700});
    EXPECT_FALSE(game.sees("item10204_text"));
    // The tap has cut the rain short. The two seconds give the skipped animation time to open a
    // second result box, if its own end still did so; the count of 1 rules that out.
    game.wait(2000);
    EXPECT_EQ(game.count("活动分数"), 1);
    dismissRewards(game);

    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("box/box3.png");
    dismissRewards(game);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 200);
    // A chest already claimed opens with the stamp in place of the claim button, so it cannot be
    // asked for twice.
    game.tap("box3_open");
    EXPECT_TRUE(game.sees("stamp/geted") && !game.sees("领 取"));
}

TEST(Festival, ARewardAndAPurchaseWhoseRepliesComeAfterThePlayerHasLeftStillPayAndCharge) {
    Client game = Client::inMainCity();
    hold(game, flowers, {{"4", 15}});
    enter(game, flowers);
    game.tap("一键献花");
    game.tap(confirm);
    dismissRewards(game);
    Count goldBefore = roleRtUtils::getGoldNum();
    // The reply is held before the tap and released after the scene has changed, so it arrives
    // when its scene is gone. The 200 gold must still be booked, but without a reward box over the
    // throne scene.
    const auto claim = game.server().hold("CommonActivity.GetDayScoreReward");
    game.tap("box/box3.png");
    game.open(Scene::SCENE_THRONE);
    claim.release();
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 200);
    EXPECT_FALSE(game.sees(congratulation));

    enter(game, lanterns);
    game.tap("btn_activity_shop_new");
    // Switches buying in bulk off, so that the tap on the buy button sends the purchase at once
    // without an amount box.
    game.tap("批量购买");
    goldBefore = roleRtUtils::getGoldNum();
    const auto purchase = game.server().hold("CommonActivity.ShopBuy");
    game.tapNear("购 买", "琉璃灯");
    game.open(Scene::SCENE_THRONE);
    purchase.release();
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 20);
}

TEST(Festival, AnUnknownEffectIsTheFlashAndATapSkipsIt) {
    Client game = Client::inMainCity();
    hold(game, lanterns, {{"1", 1}});
    enter(game, lanterns);
    // An effect number the client does not know must still show the item's caption and lead to one
    // result box, as a known one does.
    game.server().replyNext("CommonActivity.UseItem", {{"useItemEffect", 7}});
    game.tap("一键点灯");
    game.expect("item10101_text");
    game.tap(Point{375, 700});
    game.wait(2000);
    EXPECT_EQ(game.count("活动分数"), 1);
    dismissRewards(game);
    // The one lantern held has been used, so the next use is refused for want of an item.
    game.tap("点  灯");
    game.expect("道具不足");
}

TEST(Festival, AUsesPointsCaptionRisesClearOfTheTopBarsLabelsAndOfTheStrengthBanner) {
    for (const ClientOptions& options : {ClientOptions{}, onTallPhone}) {
        Client game = Client::inMainCity(options);
        hold(game, lanterns, {{"3", 1}});
        enter(game, lanterns);
        const std::vector<Rect> labels = game.placesOf("box_bar/wk_city_bar");
        ASSERT_FALSE(labels.empty());
        game.tap("点  灯");
        bool hasMet = false, hasSeenBanner = false;
        // Looks at the screen every 20 ms for 1.5 seconds, because the caption moves and could
        // touch a label for a few frames only.
        for (Millis waited = 0; waited < 1500; waited += 20) {
            game.wait(20);
            if (!game.sees("num/green1")) continue;
            const std::vector<Rect> digits = game.placesOf("num/green1");
            // The caption is drawn digit by digit; joining the digits' rectangles gives the area
            // it covers as a whole.
            Rect caption = digits.front();
            for (const Rect& digit : digits) caption = caption.united(digit);
            for (const Rect& label : labels) EXPECT_FALSE(caption.overlaps(label)) << "after " << waited << " ms";
            if (!game.sees("国力提升")) continue;
            hasSeenBanner = true;
            // The ribbon, 420 by 70, behind its words.
            hasMet = hasMet || caption.overlaps(Rect::around(game.locate("国力提升").center(), Size{420, 70}));
        }
        // Without this check the next one would also pass if the banner had never appeared beside
        // the caption.
        EXPECT_TRUE(hasSeenBanner) << "the lamp's books raise the empire's strength";
        EXPECT_FALSE(hasMet);
    }
}

TEST(Festival, TheOneKeyButtonNeedsVipOrPowerThenItsHoursThenAnItem) {
    constexpr Count outOfReach = 900'000'000'000;
    // Each row fails one check later than the row before. The first meets neither VIP level nor
    // power, and is told so although the hours are closed too. In the second a required power of 0
    // suffices despite the VIP level, so the hours refuse. In the third the VIP level suffices,
    // the hours are open, and the missing item refuses.
    const std::pair<Json, const char*> cases[] = {
        {{{"oneKeyVIPRequired", 99}, {"oneKeyPowerRequired", outOfReach}, {"oneKeyCdTime", 100}},
         "开启条件：VIP等级达到99级/国力达到"},
        {{{"oneKeyVIPRequired", 99}, {"oneKeyPowerRequired", 0}, {"oneKeyCdTime", 100}}, "不在一键点灯使用期间"},
        {{{"oneKeyVIPRequired", 0}, {"oneKeyPowerRequired", outOfReach}}, "道具不足"}};
    Client game = Client::inMainCity();
    for (const auto& [changes, refusal] : cases) {
        enter(game, lanterns, changes);
        game.tap("一键点灯");
        game.expect(refusal);
        // The message has to go before the next round, or that round could find the old text and
        // take it for its own.
        game.expectGone(refusal);
        game.open(Scene::SCENE_THRONE);
    }
}

TEST(Festival, TheShopGuidesThePoorAndSellsSinglyWithoutABox) {
    Client game = Client::inMainCity(onTallPhone);
    enter(game, lanterns);
    game.tap("btn_activity_shop_new");
    game.tap("btn_guide_new");
    // What each of the shop's lanterns gives when it is hung, as its use pays it.
    for (const char* rate : {"使用绛纱灯", "活动积分×10  100%", "灯火×10  100%", "藏宝图×1  100%", "使用琉璃灯"})
        game.expect(rate);
    game.tap(closeButton);

    game.tap("批量购买");
    game.tapNear("购 买", "琉璃灯");
    game.expect("限购数：49");
    // One gold short of the lantern's price of 20, so the purchase has to stop at the prompt.
    roleRtUtils::setGoldNum(19);
    game.tapNear("购 买", "琉璃灯");
    game.expect("元宝不足!");
    game.tap(Point{20, 200});
    roleRtUtils::setSilverNum(0);
    game.tapNear("购 买", "绛纱灯");
    game.expect("使用银票");
    // The one request is the purchase that could be paid; the two attempts without enough gold or
    // silver must not reach the server.
    EXPECT_EQ(game.server().sent("CommonActivity.ShopBuy").size(), 1);
}

TEST(Festival, TheMallOfAGiftPackLeadsBackIntoTheFestivalEnteredAgain) {
    Client game = Client::inMainCity();
    enter(game, lanterns);
    game.tap("btn_activity_shop_new");
    game.tapNear("前 往", "九华灯");
    game.expect("此处殿门未启");
    game.tap("返  回");
    game.expect("btn_activity_shop_new", 20'000);
    game.expect("一键点灯");
    EXPECT_FALSE(game.sees("已结束")) << "the festival left bare would read as over";
    // One request for the first entry and one for the way back: returning from the mall has to
    // enter the festival again, because leaving has emptied its state.
    EXPECT_EQ(game.server().sent("CommonActivity.Enter").size(), 2);

    // A festival that has closed meanwhile refuses the entry, and the way back leads to the main city.
    game.tap("btn_activity_shop_new");
    game.tapNear("前 往", "九华灯");
    game.expect("此处殿门未启");
    game.server().refuseNext("CommonActivity.Enter", "活动已结束");
    game.tap("返  回");
    game.expect("活动已结束");
    // The refusal may stand in a box or pass by as a text, so the button is tapped only if there
    // is one.
    if (game.sees(confirm)) game.tap(confirm);
    game.wait(1500);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MAIN_CITY));
}

TEST(Festival, APurchaseMovesTheSelectionToTheFirstUsableItem) {
    Client game = Client::inMainCity();
    const auto goods = [](int index, Count date) {
        return Json{{"index", index}, {"num", 1}, {"limit", 5}, {"date", date}};
    };
    // The first item expires at this very second and the others 99 seconds later, so the selection
    // has to start at the second item, the first that can be used.
    enter(game, lanterns, {{"shop", {goods(1, now()), goods(2, now() + 99), goods(3, now() + 99)}}});
    EXPECT_EQ(model::getSelectItem().value().index, 2);
    model::actionSelectItem(model::getShopEntry(1));
    game.expect("道具已过期");
    model::actionSelectItem(model::getShopEntry(3));
    EXPECT_EQ(model::getSelectItem().value().index, 3);

    game.server().replyNext("CommonActivity.ShopBuy", Json::object());
    // Buying the third item, which is selected at this moment, must move the selection back to the
    // second, not leave it on what was bought.
    model::actionShopBuy(model::getShopEntry(3), 1);
    game.wait(200);
    EXPECT_EQ(model::getSelectItem().value().index, 2);
}

/// A check that stops a request before it is sent ends it as a failure, and a choice the client makes alone as a
/// success: either way the caller's end runs once.
TEST(Festival, ACheckThatStopsARequestEndsItAsAFailureAndSendsNothing) {
    using Calls = std::vector<std::string>;
    // Builds an outcome that notes which of its ends ran. The `type_identity` argument carries the
    // result types so that they can be deduced, and the results themselves are ignored. The
    // callbacks keep a reference to `calls`, which therefore has to outlive them.
    const auto noted = []<class... Results>(Calls& calls, std::type_identity<Outcome<Results...>>) {
        return Outcome<Results...>{.onSuccess = [&calls](const Results&...) { calls.push_back("success"); },
                                   .onFail = [&calls] { calls.push_back("fail"); },
                                   .onEnd = [&calls] { calls.push_back("end"); }};
    };
    constexpr std::type_identity<Outcome<>> plain;
    Client game = Client::inMainCity();
    const auto goods = [](int index, Count num, Count hasBuy, Count date) {
        return Json{{"index", index}, {"num", num}, {"hasBuy", hasBuy}, {"limit", 5}, {"date", date}};
    };
    // Each item fails or passes a different check: the first has expired, the second can be used,
    // and of the third none is held and all 5 allowed have been bought.
    enter(game, lanterns, {{"shop", {goods(1, 1, 0, now()), goods(2, 1, 0, now() + 99), goods(3, 0, 5, now() + 99)}}});
    game.server().forgetSent();
    const struct {
        std::string label;
        std::function<void(Calls&)> act;
        Calls ends;
        std::string prompt;
    } cases[] = {
        {"an expired item is not chosen",
         [&](Calls& calls) { model::actionSelectItem(model::getShopEntry(1), noted(calls, plain)); },
         {"fail", "end"},
         "道具已过期"},
        {"a usable one is",
         [&](Calls& calls) { model::actionSelectItem(model::getShopEntry(2), noted(calls, plain)); },
         {"success", "end"},
         ""},
        {"a purchase over the limit",
         [&](Calls& calls) { model::actionShopBuy(model::getShopEntry(3), 1, noted(calls, plain)); },
         {"fail", "end"},
         "限购次数已达上限"},
        {"an item the player lacks",
         [&](Calls& calls) {
             model::actionUseItem(model::getShopEntry(3), 1,
                                  noted(calls, std::type_identity<Outcome<model::UseResult>>{}));
         },
         {"fail", "end"},
         "物品不足"},
    };
    for (const auto& [label, act, ends, prompt] : cases) {
        SCOPED_TRACE(label);
        Calls calls;
        act(calls);
        // The ends must have run by the time the action returns. The second comparison, two
        // seconds later, catches an end that runs again afterwards.
        EXPECT_EQ(calls, ends);
        if (!prompt.empty()) game.expect(prompt);
        game.wait(2000);
        EXPECT_EQ(calls, ends);
    }
    EXPECT_TRUE(game.server().sent("CommonActivity.ShopBuy").empty());
    EXPECT_TRUE(game.server().sent("CommonActivity.UseItem").empty());
}

TEST(Festival, AMaximumOfZeroAnUnlistedItemAndAMissingPictureAreAllShown) {
    Client game = Client::inMainCity(onTallPhone);
    // The two rewards are 2 silver and 3 gold. The item used is gold as well, so its name has to
    // appear twice on the screen.
    const Json notice = {{"name", "甲"}, {"useItem", {1, 4, 0, 1}}, {"item", {{1, 1, 0, 2}, {1, 4, 0, 3}}}};
    enter(game, flowers, {{"max_accumulate", 0}, {"noticeList", Json::array({notice})}});
    game.expect(std::to_string(model::state().accumulate) + "/0");
    EXPECT_GT(model::state().accumulate, 0) << "the lights that the others lit";
    game.expect("银两x2、元宝x3");
    EXPECT_EQ(game.count("元宝"), 2) << "it is also the name of the item used";

    // Removes the file after the festival has been entered, so that the guide has to do without a
    // picture that was there at entry.
    fileHandle::deleteFile(model::getImgUrl("imgPaper").path);
    game.tap("btn_guide_new");
    game.expect("imgPaper");
    game.wait(600);
    game.tourStop();
}

TEST(Festival, TheClockLeadsThroughAllFiveStates) {
    Client game = Client::inMainCity();
    commonActivity::open(lanterns);
    game.expect("活动介绍", 20'000);
    game.open(Scene::SCENE_THRONE);
    // The daily hours are given in minutes, 480 being 08:00, and last one minute. With `cdTime` at
    // 10 the states follow at roughly these seconds: waiting until 10, open until 70, waiting for
    // the reward until 80, reward until 90, then over. The timeouts below are these lengths plus
    // one second.
    const Json times = {{"beginHour", 480}, {"endHour", 481}, {"endTime", now() + 80}, {"picHideTime", now() + 90}};
    // These times are the reply's alone: the reads that their turns ask for leave them as they are.
    for (int turn = 0; turn < 3; ++turn) game.server().refuseNext("Old.BeforeEnter", "忙");
    enter(game, lanterns, {{"cdTime", 10}, {"activityInfo", times}});
    EXPECT_EQ(model::getTimeHoursStr(), "08:00~08:01");

    game.expect("开启倒计时：");
    game.expect("今日活动剩余时间：", 11'000);
    game.expect("等待领奖时间：", 61'000);
    game.tap("btn_activity_shop_new");
    // The shop can still be opened once the day's hours are over, but buying is refused.
    game.tapNth("购 买", 1);
    game.expect("活动已结束");
    game.tap(closeButton);
    game.expect("领奖倒计时：", 11'000);
    game.expectGone("领奖倒计时：", 11'000);
    game.tap("btn_exchange");
    game.expect("活动已过期");
    EXPECT_TRUE(game.server().sent("CommonActivity.ExchangeEnter").empty());

    // Once the festival is over, even a choice that needs no request is answered by a prompt, and
    // confirming it leads to the welfare scene.
    model::actionSelectItem(model::getShopEntry(1));
    game.expect("活动已过期.");
    game.tap(confirm);
    EXPECT_TRUE(game.isIn(Scene::SCENE_WELFARE));
}

TEST(Festival, NoticesLoadPageByPageAndTheUnionRankingWaitsForItsSettlement) {
    Client game = Client::inMainCity();
    enter(game, lanterns);
    game.tap("君主：");
    // The others' lamps of the round so far, one an hour, the newest at this noon.
    game.expect("时间：2026-01-01 12:00:00");
    EXPECT_EQ(game.server().lastSent("CommonActivity.Notice")["total"], Json::array());
    // Twelve quick drags take the list to its end, where the button for the next page stands.
    for (int fling = 0; fling < 12; ++fling) game.drag({375, 1250}, {375, 560}, 100);
    game.wait(1500);
    game.tap("加载更多");
    EXPECT_EQ(game.server().lastSent("CommonActivity.Notice")["Page"], 1);
    // The first request carried an empty `total`; this one must carry more than 30 entries for the
    // rows already loaded.
    EXPECT_GT(game.server().lastSent("CommonActivity.Notice")["total"].count(), 30);
    EXPECT_FALSE(game.sees("加载更多"));
    game.tap(Point{375, 400});

    game.tap("btn_rank");
    game.tap("联 盟");
    game.expect("紫禁之巅");
    game.tap(closeButton);
    // With `unionSettled` at 0 the union's page must show that the ranking is being settled, and
    // not the table's headings.
    game.server().replyNext("CommonActivity.Rank", {{"unionSettled", 0}});
    game.tap("btn_rank");
    game.tap("联 盟");
    game.expect("联盟排行正在结算中...");
    EXPECT_FALSE(game.sees("联盟昵称"));
}

TEST(Festival, TheFigureIsASkeletonOnlyWhenItsThreeFilesAreSafeAndPresent) {
    // Both runs list the same three files, except that the second path for the JSON climbs out of
    // its directory. That one path is enough to refuse the whole skeleton.
    for (const std::string jsonPath : {"figure/a.json", "../a.json"}) {
        Client game = Client::inMainCity();
        Json& files = gConfigure::CommonActivity().editItems().front().edit("downloadList");
        const std::map<std::string, std::string> paths = {
            {"spineatlas", "figure/a.atlas"}, {"spinepng", "figure/a.png"}, {"spinejson", jsonPath}};
        for (const auto& [id, path] : paths)
            files.push({{"id", id}, {"path", path}, {"download", game.server().world().url("/pictures/" + id)}});
        enter(game, lanterns);
        EXPECT_EQ(game.sees("figure/a.png"), jsonPath == "figure/a.json");
        const Count threshold = model::getState().threshold.value_or(0);
        EXPECT_GT(threshold, 1) << "the lights that the others lit this morning";
        const std::string picture = "state" + std::to_string(threshold) + ".png";
        // Exactly one of the two may be on screen: the still picture of the stage steps in when
        // the skeleton is refused, and must be absent when the skeleton shows.
        EXPECT_NE(game.sees(picture), game.sees("figure/a.png"));
    }
}

TEST(Festival, TheStageIsTheHighestThresholdReached) {
    Client game = Client::inMainCity();
    // A threshold counts as reached when the points equal it: 0 points already give stage 1, while
    // -1 gives stage 0, the value for no threshold reached.
    for (const auto& [points, stage] : std::map<Count, int>{{-1, 0}, {0, 1}, {5, 2}, {10'000, 3}, {60'000, 5}}) {
        game.server().replyNext("CommonActivity.Enter", {{"accumulate", points}});
        model::actionEnter(lanterns);
        game.wait(200);
        EXPECT_EQ(model::getState().number, stage) << points;
    }
}

TEST(Festival, EveryChestEndsAnEqualSegmentOfTheTrack) {
    // Four chests cut the track into quarters, whatever the distance between their scores. At 300
    // two quarters are full and the third is half full, (300 - 200) / (400 - 200), so the fill is
    // 0.5 + 0.125 = 0.625. Beyond the last chest it stays at 1.
    for (const auto& [score, fill] : std::map<Count, double>{{0, 0}, {100, 0.25}, {300, 0.625}, {800, 1}, {900, 1}})
        EXPECT_DOUBLE_EQ(commonActivity::trackFill({score, {{100}, {200}, {400}, {800}}}), fill) << score;
}

TEST(Festival, EverySecondBelongsToOneState) {
    using enum model::TimeState;
    // The first three fields are seconds relative to the start of the test's second. `cdTime` is
    // the time until the day's hours open: positive before, 0 at the opening, negative after it.
    struct Case {
        Count begin, end, hide, cdTime;
        model::TimeState state;
    };
    // The day's hours last an hour from the window's start.
    const Case cases[] = {{0, 100, 200, 0, ok},        {1, 100, 200, 0, wait}, {0, 100, 200, 1, wait},
                          {-100, 0, 1, 0, reward},     {-100, 0, 0, 0, end},   {-7200, 100, 200, -3600, waitReward},
                          {-7200, 100, 200, -3599, ok}};
    Client game = Client::inMainCity();
    for (const Case& moment : cases) {
        const Count start = startOfSecond(game);
        const Json times = {{"beginTime", start + moment.begin},
                            {"endTime", start + moment.end},
                            {"picHideTime", start + moment.hide},
                            {"beginHour", 600},
                            {"endHour", 660}};
        game.server().replyNext("CommonActivity.Enter", {{"cdTime", moment.cdTime}, {"activityInfo", times}});
        model::actionEnter(lanterns);
        game.wait(100);
        // The expected states hold for this one second, so a run that has slipped into the next is
        // stopped here instead of failing with a misleading state.
        ASSERT_EQ(now(), start);
        EXPECT_EQ(model::getTimeState(), moment.state) << moment.begin << " " << moment.end << " " << moment.cdTime;
        EXPECT_EQ(model::isActivityTime(true), moment.state == ok);
    }

    // The one-key window includes both of its ends.
    for (const auto& [cdTime, isOpen] : std::map<Count, bool>{{-61, false}, {-60, true}, {0, true}, {1, false}}) {
        const Count start = startOfSecond(game);
        // The window runs from minute 0 to minute 1, which is 60 seconds. At -60 it is still open,
        // unlike the day's hours, which are closed at the very second their length has passed.
        game.server().replyNext("CommonActivity.Enter",
                                {{"oneKeyCdTime", cdTime}, {"oneKeyDailyBeginedOn", 0}, {"oneKeyDailyEndedOn", 1}});
        model::actionEnter(lanterns);
        game.wait(100);
        ASSERT_EQ(now(), start);
        EXPECT_EQ(model::getIsOneKeyTime(), isOpen) << cdTime;
    }
}

TEST(Festival, TheWelfareEntryFollowsTheSwitchAndThePictureWindows) {
    Client game = Client::inMainCity();
    game.setSwitch("commonActivity", 1);
    // Gives every record the same window, so that no other festival can keep the entry visible.
    const auto showAll = [](Count from, Count until) {
        for (Json& record : gConfigure::CommonActivity().editItems())
            record.set("picShowTime", from).set("picHideTime", until);
    };
    const Count at = now();
    // The start belongs to the window and the end does not: a window that opens at this second
    // shows the entry, one that closes at it does not, and neither does one that opens a second
    // later.
    const std::pair<Count, Count> windows[] = {{at, at + 1}, {at - 10, at}, {at + 1, at + 10}};
    const bool shows[] = {true, false, false};
    for (int window = 0; window < 3; ++window) {
        showAll(windows[window].first, windows[window].second);
        EXPECT_EQ(logicMod::isShowCommonActivity(), shows[window]) << window;
    }
    // A window open well to both sides leaves the switch as the one thing that decides.
    showAll(at - 10, at + 10);
    game.setSwitch("commonActivity", 0);
    EXPECT_FALSE(logicMod::isShowCommonActivity());
    game.setSwitch("commonActivity", 1);
    EXPECT_TRUE(logicMod::isShowCommonActivity());
}

TEST(Festival, PicturesThatNeverFinishComingLetThePlayerInWithinTwoMinutes) {
    Client game = Client::inMainCity();
    // A byte now and then: the bytes of each picture would take days.
    game.server().setLatency(game.server().world().url("/festival/"), 3 * 24 * 60 * 60 * 1000.0);
    game.tap("元宵灯会");
    game.expect("下载进度：0%");
    // The failed download has to be reported and the mask gone before the introduction opens, each
    // step with a minute at most, and success must not be claimed on the way.
    game.expect("部分资源下载失败", 60'000);
    game.expectGone("下载进度", 1000);
    EXPECT_FALSE(game.sees("资源下载成功"));
    game.expect("活动介绍", 60'000);
}

// A network that keeps above the transport's floor, but takes its time over each of the many pictures: the mask still
// goes within two minutes, and the player is let in.
TEST(Festival, PicturesThatComeSlowlyOneByOneHoldTheMaskNoLongerThanItsDeadline) {
    Client game = Client::inMainCity();
    // At 19 seconds each, seven pictures fetched one after another would take 133 seconds, past
    // the 120 allowed below. No single picture has to fail for the mask to give up.
    game.server().setLatency(game.server().world().url("/festival/"), 19'000);
    game.tap("元宵灯会");
    game.expect("下载进度：0%");
    game.expect("部分资源下载失败", 120'000);
    game.expectGone("下载进度", 1000);
    game.expect("活动介绍", 10'000);
}

// The notice pages pile up as the player reads back; each row keeps of its texts no more than it draws.
TEST(Festival, ANoticeRowKeepsOfItsTextsWhatItDraws) {
    const std::string huge = longText("灯", 100'000);
    const commonActivityModel::Notice notice = commonActivityModel::readNotice({{"name", huge}, {"time", huge}});
    const std::string cut = common::clipped(huge, common::longestRowText);
    // Compares inside EXPECT_TRUE, so that a failure prints the size kept and not the huge text
    // itself.
    EXPECT_TRUE(notice.name == cut) << notice.name.size() << " bytes kept";
    EXPECT_TRUE(notice.time == cut) << notice.time.size() << " bytes kept";
}

// The day's countdown reads whole above either top bar, on the shortest and the tallest phone.
TEST(Festival, TheTopBarsBandLeavesTheDaysCountdownWhole) {
    const Json personalChests = {
        {"personAwardList",
         {{"currentPersonScore", 0},
          {"scoreList", Json::array({{{"score", 100}, {"award", Json::array()}, {"isGet", 0}}})}}}};
    for (const ClientOptions& options : {ClientOptions{}, onTallPhone}) {
        for (const bool isPersonal : {false, true}) {
            SCOPED_TRACE(isPersonal ? "personal chests" : "server-wide points");
            Client game = Client::inMainCity(options);
            // The switch decides which of the two top bars is built, so it has to be set before
            // the festival is entered.
            game.setSwitch("newCommonActivity", isPersonal ? 1 : 0);
            enter(game, flowers, isPersonal ? personalChests : Json::object());
            // Stops the run if the wrong bar came up; the measurements below would otherwise be
            // about the other one.
            ASSERT_EQ(game.sees("person_score"), isPersonal);
            const Rect countdown = game.locate("今日活动剩余时间");
            const Rect barTitle = game.locate(isPersonal ? "person_score" : "text/leiji");
            int bars = 0;
            for (const Rect& band : game.placesOf("kit/shade")) {
                // The same shade picture may serve elsewhere, so only a band at least 700 wide
                // that lies behind the bar's title is measured.
                if (band.width < 700 || !band.overlaps(barTitle)) continue;
                ++bars;
                EXPECT_FALSE(band.overlaps(countdown)) << "the bar's band cuts the countdown";
            }
            // Demands that one such band was found, since a loop that matched none would check
            // nothing and still pass.
            EXPECT_EQ(bars, 1) << "the top bar's band";
        }
    }
}
