/*
 * Drives the battle pass scene through a simulated client and a scripted server, and checks what
 * the player sees, what is sent and what is charged. A test builds a reply to the entry request
 * from a shared body plus its own edits, opens the scene with it, then taps by visible text. A
 * reply, a refusal or a hold has to be set up before the tap that sends its request. Outcomes are
 * read from the screen, from the last request of a given name, and from the player's gold or
 * diamonds compared with a count taken beforehand. Merging of rewards and the limits on list sizes
 * are checked on the reading functions directly, without a client.
 */
#include <gmock/gmock.h>

#include <limits>

#include "config/openConditionCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/battlePass/records.hpp"
#include "scenes/battlePass/views/rewardGrid.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

// Widgets are found by the text they show, so these must match the scene's labels character for
// character.
constexpr auto rewardTab = "奖励预览", taskTab = "任务预览", oneKey = "一键领取", buyLevels = "购买等级";
// The picture drawn on a claimed reward. Tests compare its count before and after a claim, since
// some rewards are already marked on entry.
constexpr auto claimMark = "battle_pass/yes_2";

// Builds one level with a single reward on each side. A reward is listed as big type, small type,
// attribute and number, so {1, 4, 0, 10} is ten of type 1/4. Of the states, 0 cannot be claimed
// yet, 1 can be claimed and 2 has been claimed.
Json level(int number, const Json& free, int freeState, const Json& pay, int payState) {
    return {{"level", number},
            {"freeInfo", {{"rewards", Json::array({free})}, {"state", freeState}}},
            {"payInfo", {{"rewards", Json::array({pay})}, {"state", payState}}}};
}

/// Two levels reached, the first one's standard reward claimed, and four more to come.
Json levels() {
    // Both collector rewards are in state 1 although the default body says the collector pass is
    // not owned. That lets a test try a collector claim while it is still locked.
    Json list = Json::array({level(1, {2, 1, 0, 1}, 2, {2, 2, 0, 1}, 1), level(2, {2, 3, 0, 1}, 1, {2, 4, 0, 1}, 1)});
    for (int number = 3; number <= 6; ++number) list.push(level(number, {1, 4, 0, 10}, 0, {2, 5, 0, 1}, 0));
    return list;
}

// An edit has to replace a top-level key as a whole. A test that passes a myLevel holding only a
// level relies on the default maxLevel of 6 being gone, not merged into it.
Json enterBody(Json edits = Json::object()) {
    Json body = {
        {"activity", {{"deadLineCountDown", 3600}}},
        {"myLevel", {{"level", 2}, {"curLevelExp", 40}, {"totalLevelExp", 400}, {"maxLevel", 6}}},
        {"levelList", levels()},
        {"heightLevels", Json::array({6})},
        {"shopInfo", {{"productId", "bp.collector"}, {"reuseId", 680}, {"limit", 1}, {"giftName", "典藏战令"}}},
        {"isOwn", false},
        {"awardRedPoint", true}};
    return body.merge(edits);
}

// The reply is queued before the scene opens because opening it sends the request. Waiting for the
// reward tab makes sure the view is built before a test touches it.
void enter(Client& game, const Json& body = enterBody()) {
    game.server().replyNext("Boisterous.Enter", body);
    game.open(Scene::SCENE_BATTLE_PASS);
    game.expect(rewardTab);
}

}

TEST(BattlePass, TheCountdownRunsOnTheClockAndEndsTheActivityForTheShop) {
    Client game = Client::inMainCity();
    enter(game, enterBody({{"activity", {{"deadLineCountDown", 3}}}}));
    game.expect("00:00:03");
    // The extra 100 ms keeps each later reading clear of the tick: the checks fall at 1.1, 2.1 and
    // 3.1 seconds, when 2, 1 and 0 seconds are left.
    game.wait(1100);
    EXPECT_TRUE(game.sees("00:00:02"));
    game.wait(1000);
    EXPECT_TRUE(game.sees("00:00:01"));
    game.wait(1000);
    EXPECT_TRUE(game.sees("活动已结束"));

    game.tap("转盘");
    game.tap("商店");
    game.expect("每日限购：0/5");
    // Once the countdown has run out, the shop must answer with the toast instead of the question
    // whether to spend. The price 200 is looked up near the limit's text to pick the right item.
    game.tapNear("200", "每日限购：0/5");
    EXPECT_EQ(game.count("活动已结束"), 2) << "the toast beside the countdown";
    EXPECT_FALSE(game.sees("是否花费"));

    // A new visit starts afresh.
    game.open(Scene::SCENE_MAIN_CITY);
    game.open(Scene::SCENE_BATTLE_PASS);
    game.expect(rewardTab);
    game.tap("转盘");
    game.tap("商店");
    game.expect("每日限购：0/5");
    game.tapNear("200", "每日限购：0/5");
    game.expect("是否花费");
}

// The largest count there is would overflow if it were turned into milliseconds or added to the
// present time. A result that wrapped round to a negative number would show the activity as ended.
TEST(BattlePass, ACountdownOfCountlessSecondsRunsOn) {
    Client game = Client::inMainCity();
    enter(game, enterBody({{"activity", {{"deadLineCountDown", std::numeric_limits<Count>::max()}}}}));
    game.wait(1100);
    EXPECT_FALSE(game.sees("活动已结束"));
}

// Nothing is waited for here: zero seconds must show the ending when the view is built, not at the
// first tick.
TEST(BattlePass, AnActivityThatHasEndedSaysSoAtOnce) {
    Client game = Client::inMainCity();
    enter(game, enterBody({{"activity", {{"deadLineCountDown", 0}}}}));
    EXPECT_TRUE(game.sees("活动已结束"));
}

TEST(BattlePass, ClaimsPayAndMarkTheirColumnAndACollectorClaimGoesEvenWhileLocked) {
    Client game = Client::inMainCity();
    enter(game);
    const int marks = game.count(claimMark);
    const Count gold = roleRtUtils::getGoldNum();
    Json claimed = levels();
    // Index 1 is level 2, the one level whose standard reward can still be claimed. The reply
    // carries the whole level list, and the new mark must come from it.
    claimed.editItems()[1].edit("freeInfo").set("state", 2);
    game.server().replyNext(
        "Boisterous.Exchange",
        {{"rewards", Json::array({{1, 4, 0, 50}})}, {"levelList", claimed}, {"awardRedPoint", false}});
    game.tap("商贾便览");
    dismissRewards(game);
    const Json sent = game.server().lastSent("Boisterous.Exchange");
    EXPECT_EQ(sent["level"], 2);
    EXPECT_EQ(sent["isPay"], false);
    // A claim goes out without the player's id, while the purchase in the mall carries it.
    EXPECT_FALSE(sent.has("UserGuid"));
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 50);
    EXPECT_EQ(game.count(claimMark), marks + 1);

    // The client must not hold back a claim on the locked collector side. It sends the request,
    // and the server's refusal is what the player reads.
    game.server().refuseNext("Boisterous.Exchange", "典藏战令尚未解锁");
    game.tap("体力丹");
    game.expect("典藏战令尚未解锁");
    EXPECT_EQ(game.server().lastSent("Boisterous.Exchange")["isPay"], true);
    EXPECT_EQ(game.server().lastSent("Boisterous.Exchange")["level"], 1);
}

TEST(BattlePass, TheCollectorUnlockIsBoughtWithDiamondsAndOpensTheOneKeyClaim) {
    Client game = Client::inMainCity();
    Json onlyCollector = levels();
    // With level 2's standard reward claimed as well, only collector rewards are left in state 1,
    // so the one-key claim has nothing to ask for until the unlock.
    onlyCollector.editItems()[1].edit("freeInfo").set("state", 2);
    enter(game, enterBody({{"levelList", onlyCollector}}));
    game.tap(oneKey);
    EXPECT_TRUE(game.server().sent("Boisterous.Exchange").empty()) << "nothing can be claimed while it is locked";

    const Count diamonds = roleRtUtils::getDiamondNum();
    game.tap("解锁典藏");
    game.expect("个人限购：0/1");
    // The 680 from shopInfo is both the text on the button and the number of diamonds that must be
    // charged below.
    game.tap("680");
    game.tap("确认购买");
    dismissRewards(game);
    const Json bought = game.server().lastSent("Mall.Buy");
    EXPECT_EQ(bought["productId"], "bp.collector");
    EXPECT_EQ(bought["serviceType"], 144);
    EXPECT_EQ(bought["buyCount"], 1);
    EXPECT_EQ(bought["UserGuid"], roleRtUtils::getRoleGuid());
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 680);
    game.expect("典藏已解锁");
    EXPECT_FALSE(game.sees("个人限购：0/1"));

    game.tap(oneKey);
    game.wait(300);
    // The one-key claim sends -1 in place of a level number, and isPay stays false even though
    // only collector rewards remain.
    EXPECT_EQ(game.server().lastSent("Boisterous.Exchange")["level"], -1);
    EXPECT_EQ(game.server().lastSent("Boisterous.Exchange")["isPay"], false);
}

TEST(BattlePass, LevelsAreBoughtUpToTheTopAtThePricesOfTheLevelsReached) {
    Client game = Client::inMainCity();
    Json prices = Json::array();
    // The price at index n - 1 is that of reaching level n. From level 7, three levels cost 80 +
    // 90 + 100 = 270, and the fourth adds 110 for a total of 380.
    for (int price = 10; price <= 110; price += 10) prices.push(price);
    Json list = Json::array();
    for (int number = 1; number <= 11; ++number) list.push(level(number, {2, 1, 0, 1}, 2, {2, 2, 0, 1}, 0));
    enter(game,
          enterBody({{"myLevel", {{"level", 7}, {"maxLevel", 11}, {"singlePrices", prices}}}, {"levelList", list}}));
    game.tap(buyLevels);
    game.expect("升至8级");
    EXPECT_TRUE(game.sees("购买数量：1"));
    game.tap("kit/plus");
    game.tap("kit/plus");
    game.expect("升至10级");
    EXPECT_TRUE(game.sees("270")) << "levels 8, 9 and 10";
    // Three more taps would ask for six levels, but only 11 - 7 = 4 are left, so the number must
    // stop at 4.
    for (int more = 0; more < 3; ++more) game.tap("kit/plus");
    game.expect("升至11级");
    EXPECT_TRUE(game.sees("购买数量：4")) << "the slider ends at the top level";

    const Count diamonds = roleRtUtils::getDiamondNum();
    game.server().replyNext(
        "Boisterous.Buy",
        {{"myLevel", {{"level", 11}, {"maxLevel", 11}}}, {"levelList", list}, {"awardRedPoint", true}});
    game.tap("确  定");
    game.expect("已满级");
    EXPECT_EQ(game.server().lastSent("Boisterous.Buy")["num"], 4);
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 380);
    EXPECT_FALSE(game.sees(buyLevels));
}

// The number on offer is 2147483647 - 1 = 2147483646. Adding up prices level by level that far
// would stall the view, so only listed prices may count: 20 + 30 = 50, as the 10 belongs to level
// 1, already reached.
TEST(BattlePass, AWildTopLevelLetsTheSliderRunToItAtOnceAndPricesTheListedLevels) {
    Client game = Client::inMainCity();
    Json list = Json::array();
    for (int number = 1; number <= 3; ++number) list.push(level(number, {2, 1, 0, 1}, 2, {2, 2, 0, 1}, 0));
    enter(game, enterBody({{"myLevel", {{"level", 1}, {"maxLevel", 2147483647}, {"singlePrices", {10, 20, 30}}}},
                           {"levelList", list}}));
    game.tap(buyLevels);
    game.expect("升至2级");
    const Rect handle = game.locate("kit/handle");
    // The handle is taken at its centre and dragged far to the right, so that the slider ends at
    // its maximum.
    game.drag({handle.x + handle.width / 2, handle.y + handle.height / 2},
              {handle.x + handle.width / 2 + 700, handle.y + handle.height / 2});
    game.expect("购买数量：2147483646");
    EXPECT_TRUE(game.sees("升至2147483647级"));
    EXPECT_TRUE(game.sees("50")) << "levels 2 and 3; the others have no price";
}

// When the reply gives no maxLevel, level 100 counts as full and offers no purchase, while level
// 99 still does.
TEST(BattlePass, WithoutATopLevelTheTopIsAHundred) {
    const struct {
        Json myLevel;
        bool isFull;
    } cases[] = {{{{"level", 100}}, true}, {{{"level", 99}, {"curLevelExp", 5}, {"totalLevelExp", 9}}, false}};
    for (const auto& [myLevel, isFull] : cases) {
        Client game = Client::inMainCity();
        enter(game, enterBody({{"myLevel", myLevel}}));
        EXPECT_EQ(game.sees("已满级"), isFull);
        EXPECT_EQ(game.sees(buyLevels), !isFull);
    }
}

// Only the claimed task moves, by the state in the reply: 1 puts it first, 2 puts it last, 0
// leaves it in its place, and a reply without a task removes it. The others keep their order, even
// 任务丙, which can be claimed yet stays behind 任务甲.
TEST(BattlePass, AClaimedTaskMovesByItsNewState) {
    const Json task = {{"taskId", "t2"}, {"title", "任务乙"}, {"curNum", 1}, {"needNum", 1}, {"exp", 60}};
    const struct {
        Json reply;
        std::vector<std::string> order;
    } cases[] = {
        {Json(task).set("state", 1), {"任务乙", "任务甲", "任务丙"}},
        {Json(task).set("state", 2), {"任务甲", "任务丙", "任务乙"}},
        {Json(task).set("state", 0), {"任务甲", "任务乙", "任务丙"}},
        {Json(), {"任务甲", "任务丙"}},
    };
    for (const auto& [reply, order] : cases) {
        Client game = Client::inMainCity();
        const Json tasks = Json::array({{{"taskId", "t1"}, {"title", "任务甲"}, {"state", 0}, {"sceneId", 1}},
                                        Json(task).set("state", 1),
                                        {{"taskId", "t3"}, {"title", "任务丙"}, {"sceneId", 1}}});
        enter(game, enterBody({{"fightTaskList", tasks}, {"taskRedPoint", true}}));
        game.tap(taskTab);
        EXPECT_EQ(game.count("领  取"), 2) << "a task without a state can be claimed";
        Json body = {{"myLevel", {{"level", 3}, {"curLevelExp", 7}, {"totalLevelExp", 450}, {"maxLevel", 6}}},
                     {"levelList", levels()}};
        // An empty reply leaves the key out altogether, which is the case where the task
        // disappears.
        if (reply.exists()) body.set("task", reply);
        game.server().replyNext("Boisterous.Complete", body);
        game.tapNth("领  取", 1);
        // These figures come from the reply, so seeing them shows that it has been applied before
        // the order is read.
        game.expect("7/450");
        EXPECT_EQ(game.server().lastSent("Boisterous.Complete")["taskId"], "t2");
        game.tap(Point{40, 40});  // the experience shown closes with a tap on its mask
        std::vector<std::pair<double, std::string>> shown;
        for (const char* title : {"任务甲", "任务乙", "任务丙"})
            if (game.sees(title)) shown.emplace_back(game.locate(title).y, title);
        // Sorting by height on the screen turns the titles found into the order the player sees
        // from top to bottom.
        std::ranges::sort(shown);
        std::vector<std::string> titles;
        for (const auto& [y, title] : shown) titles.push_back(title);
        EXPECT_EQ(titles, order) << reply.dump();
    }
}

TEST(BattlePass, TheMilestoneFollowsTheStripAndTheTabsRebuildIt) {
    Client game = Client::inMainCity();
    Json list = Json::array();
    for (int number = 1; number <= 11; ++number) list.push(level(number, {2, 1, 0, 1}, 0, {2, 2, 0, 1}, 0));
    enter(game, enterBody({{"levelList", list}, {"heightLevels", Json::array({5, 11})}}));
    // The strip shows four columns at a time, and the milestone's panel stands beside it.
    EXPECT_GT(game.locate("5级").center().x, 620);
    const Point start = game.locate("2级").center();
    // The strip is dragged 200 to the left here and 100 back further down, so that the milestone
    // has to change once in each direction.
    game.drag(start + Point{300, 100}, start + Point{100, 100}, 1500);
    game.wait(1000);
    EXPECT_LT(game.locate("3级").center().x, start.x + 132 - 149) << "the strip moved past the first threshold";
    // Level 11's own column is still out of sight, so the one text found belongs to the
    // milestone's panel, which has gone on from 5 to 11. Dragging back must return it to 5.
    EXPECT_EQ(game.count("11级"), 1);
    game.drag(start + Point{100, 100}, start + Point{200, 100}, 1500);
    game.wait(1000);
    EXPECT_EQ(game.count("11级"), 0);

    const double moved = game.locate("2级").center().x;
    game.tap(rewardTab);  // the tab that is shown stays as it is
    EXPECT_EQ(game.locate("2级").center().x, moved);
    game.tap(taskTab);
    // Without tasks the list's note stands in the tab, clear of the bar at the bottom.
    EXPECT_LT(game.locate("圣上，暂无相关内容").bottom(), game.locate("返回").top());
    game.tap(rewardTab);
    EXPECT_EQ(game.locate("2级").center().x, start.x) << "rebuilt at its start";
}

// A parameter that reads as a number becomes showTabId, whether it comes as text or as a number,
// and "next" is dropped. The throne gets its own field instead. A closed scene answers with a
// toast, and an id that belongs to an overlay opens that overlay.
TEST(BattlePass, TaskJumpsFollowTheirScenesGates) {
    const struct {
        int sceneId;
        Json param;
        const char* toast;
        std::optional<Scene> lands;
        bool asksHarem;
        Json fields;  ///< what the scene reached is opened with
    } cases[] = {
        {static_cast<int>(Scene::SCENE_HANLIN), "3", nullptr, Scene::SCENE_HANLIN, false, {{"showTabId", 3}}},
        {static_cast<int>(Scene::SCENE_HANLIN), "next", nullptr, Scene::SCENE_HANLIN, false, Json::object()},
        {static_cast<int>(Scene::SCENE_THRONE), "3", nullptr, Scene::SCENE_THRONE, false, {{"from", "viewMain"}}},
        {static_cast<int>(Scene::SCENE_TAIHE), 2, nullptr, Scene::SCENE_TAIHE, true, {{"showTabId", 2}}},
        {static_cast<int>(Scene::SCENE_WEEKARENA), "3", "活动暂未开启", std::nullopt, false, {}},
        {static_cast<int>(Scene::SCENE_GRADEN), "3", "暂未开启", std::nullopt, false, {}},
        {static_cast<int>(Scene::OVERLAY_GIFT), "3", nullptr, std::nullopt, false, {}},
    };
    for (const auto& [sceneId, param, toast, lands, asksHarem, fields] : cases) {
        Client game = Client::inMainCity();
        // The garden asks for more harem force than anyone has, and the table decides.
        game.setSwitch("functionUnlock", 0);
        openConditionCfg::conditionCfg()[Scene::SCENE_GRADEN].value[openConditionCfg::Type::haremForce] = 1'000'000'000;
        const Json tasks =
            Json::array({{{"taskId", 1}, {"title", "去看看"}, {"state", 0}, {"sceneId", sceneId}, {"param", param}}});
        enter(game, enterBody({{"fightTaskList", tasks}}));
        game.tap(taskTab);
        game.tap("前  往");
        game.wait(500);
        if (toast) game.expect(toast);
        if (lands) {
            ASSERT_TRUE(game.isIn(*lands)) << sceneId;
            // The fields are compared as a whole, so a field too many fails as surely as a missing
            // one.
            EXPECT_EQ(sceneManager::currentScene()->params<HostParams>().fields, fields) << sceneId;
        }
        EXPECT_EQ(game.server().sent("HouGong.EnterRespone").size(), asksHarem ? 1u : 0u) << sceneId;
        if (sceneId == static_cast<int>(Scene::OVERLAY_GIFT)) {
            EXPECT_EQ(convertMod::getOverlayId(), Scene::OVERLAY_GIFT) << "no scene of that id: the overlay opens";
        }
    }
}

// Goods are the same when both types match. The entry already in the grid keeps its attribute, so
// 1 with attribute 0 and 2 with attribute 5 become 3 with attribute 0, while a new small type is
// added at the end.
TEST(BattlePass, GridsAddUpTheSameGoodsWhateverTheirAttribute) {
    Awards grid;
    battlePass::mergeRewards(grid, {{.bigType = 2, .smallType = 101, .attribute = 0, .num = 1}});
    battlePass::mergeRewards(grid, {{.bigType = 2, .smallType = 101, .attribute = 5, .num = 2},
                                    {.bigType = 2, .smallType = 102, .attribute = 0, .num = 1}});
    EXPECT_EQ(grid, (Awards{{.bigType = 2, .smallType = 101, .attribute = 0, .num = 3},
                            {.bigType = 2, .smallType = 102, .attribute = 0, .num = 1}}));
}

TEST(BattlePass, TheMinistersStandByHowManyTheyAre) {
    constexpr double halfFigure = 150;  // the stand-in portraits are 300 wide
    const double middle = screenMW();
    struct Figure {
        const char* piece;
        Point top;  ///< its top centre, below the safe area
        double scale = 1;
    };
    // A pair's places depend on who stands in it as well: 31 and 33 are full size, while 30 and 32
    // are scaled down and moved. Three share one spot.
    const struct {
        const char* headId;
        std::vector<Figure> figures;
    } cases[] = {
        {"30_3", {{"30_3", {middle + 80, 24}}}},
        {"31_3,33_3", {{"31_3", {middle + 80, 30}}, {"33_3", {middle + 315, 0}}}},
        {"30_3,32_3", {{"30_3", {middle + 80, 50}, 0.88}, {"32_3", {middle + 270, -20}, 0.96}}},
        {"31_3,33_3,35_3", {{"31_3", {middle + 80, 24}}, {"33_3", {middle + 80, 24}}, {"35_3", {middle + 80, 24}}}},
    };
    for (const auto& [headId, figures] : cases) {
        Client game = Client::inMainCity();
        enter(game, enterBody({{"activity", {{"headId", headId}, {"deadLineCountDown", 60}}}}));
        for (const auto& [piece, top, scale] : figures) {
            const Rect place = game.locate(text::cat("minister_wholebody/", piece));
            // Scaling keeps the top centre in place, so the left edge is half the scaled width
            // away: at 0.88 that is 150 * 0.88 = 132, which puts it at middle + 80 - 132.
            EXPECT_NEAR(place.x, top.x - halfFigure * scale, 1) << headId << " " << piece;
            // A figure that begins above the safe area is checked for its horizontal place only.
            if (top.y >= 0) {
                EXPECT_NEAR(place.y, EX_T() + top.y, 1) << headId << " " << piece;
            }
        }
    }
}

TEST(BattlePass, ALevelPurchaseWhoseReplyComesAfterThePlayerHasLeftStillCharges) {
    Client game = Client::inMainCity();
    Json prices = Json::array();
    for (int price = 10; price <= 110; price += 10) prices.push(price);
    enter(game, enterBody({{"myLevel", {{"level", 2}, {"maxLevel", 6}, {"singlePrices", prices}}}}));
    game.tap(buyLevels);
    game.expect("升至3级");
    const Count diamonds = roleRtUtils::getDiamondNum();
    // Holding the reply lets the scene close first. The charge must therefore not depend on the
    // view that sent the purchase; going from level 2 to 3 costs the third price, 30.
    const auto purchase = game.server().hold("Boisterous.Buy");
    game.tap("确  定");
    game.wait(300);
    game.open(Scene::SCENE_MAIN_CITY);
    purchase.answer({{"myLevel", {{"level", 3}, {"maxLevel", 6}}}, {"levelList", levels()}});
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getDiamondNum(), diamonds - 30);
}

// Lists from the server are cut at 1000 levels, 1000 tasks and 100 rewards a side. Numbering the
// entries from 1 shows by the last one kept that the front of the list stays and the rest is
// dropped.
TEST(BattlePass, OfCountlessLevelsTasksAndPrizesTheFirstAreKeptInTheirOrder) {
    Json levelList = Json::array(), tasks = Json::array();
    for (int number = 1; number <= 20'000; ++number) {
        levelList.push(level(number, {2, 1, 0, 1}, 0, {2, 2, 0, 1}, 0));
        tasks.push({{"taskId", number}, {"title", "登录"}, {"needNum", 1}});
    }
    const battlePass::EnterData data =
        battlePass::readEnterData(enterBody({{"levelList", levelList}, {"fightTaskList", tasks}}));
    ASSERT_EQ(data.levelList.size(), 1000U);
    EXPECT_EQ(data.levelList.front().level, 1);
    EXPECT_EQ(data.levelList.back().level, 1000);
    ASSERT_EQ(data.fightTaskList.size(), 1000U);
    EXPECT_EQ(data.fightTaskList.back().taskId, 1000);
    EXPECT_EQ(battlePass::readLevelList(levelList).size(), 1000U) << "a claim's reply as well";

    Json prizes = Json::array();
    // The number of each prize is its position, so a last number of 100 proves that the first
    // hundred were kept in order.
    for (int prize = 1; prize <= 20'000; ++prize) prizes.push(Json::array({2, 1, 0, prize}));
    const battlePass::LevelRecord wide =
        battlePass::readLevelList(Json::array({{{"level", 1}, {"payInfo", {{"rewards", prizes}}}}})).front();
    ASSERT_EQ(wide.payInfo.rewards.size(), 100U);
    EXPECT_EQ(wide.payInfo.rewards.back().num, 100);
}
