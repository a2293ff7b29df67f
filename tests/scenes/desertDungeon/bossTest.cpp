#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "engine/scene/sceneManager.hpp"
#include "lib/common/characters.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/desertDungeon/bossTheme/model.hpp"
#include "scenes/desertDungeon/bossTheme/views/killerPlayView.hpp"
#include "scenes/desertDungeon/component/component.hpp"
#include "server/features/desertBoss.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"
#include "support/memoryNetwork.hpp"

namespace {

/// Whether the screen names one of the world's others of the player's own area, who alone fight his local boss.
bool seesALocalRival(Client& game) {
    // 苏听雪, the rival in rankSide, is not in this list because she belongs to another server. The
    // absence check on her name relies on that split.
    for (const char* name : {"沈怀远", "温如玉", "萧景行", "江暮云"})
        if (game.sees(name)) return true;
    return false;
}

using namespace desertDungeon::boss;

constexpr auto oneKey = "一键派遣";
constexpr auto weakFirst = "弱臣先行";
constexpr auto closeButton = "btn_close";
constexpr auto cave = "boss_fight/cave";
constexpr auto awardButton = "btn_activity_award_new";
/// The caption of the desert score's icon.
constexpr auto scoreIcon = "沙漠积分";

// As the tests use it, state 1 is a minister free to be sent, 2 one standing in the queue and 3
// one waiting to be revived. reviveTimes counts the revives already paid, so 1 makes the next one
// the second.
Json minister(int id, Count fightValue, int state = 1, Count reviveTimes = 0) {
    return {{"ministerId", id}, {"fightValue", fightValue}, {"state", state}, {"reviveTimes", reviveTimes}};
}

// isExit marks an entry whose attack is resolved and may be played; one without it still waits.
// isMine ties the entry to the player's minister with this ministerId, so that he comes back to
// the panel once his attack has played.
Json entry(Count queueId, bool isExit, Count fightValue = 1000, bool isMine = false, int ministerId = 1) {
    return {{"queueId", queueId},       {"isExit", isExit},     {"isMyMinister", isMine},
            {"ministerId", ministerId}, {"userName", "沈怀远"}, {"fightValue", fightValue}};
}

// The boss starts at full blood, as the same number fills both the total and the current value.
// The current value travels as a string and the total as a number.
Json enterReply(Json queue, Json ministers = Json::array({minister(1, 5000)}), Count blood = 100'000) {
    // Two revive prices make the limit two: a minister revived once shows "1/2" and asks 50. The
    // count at the end takes in the whole queue, resolved entries too, and the screen lowers it as
    // they play.
    return {{"bossIconId", 2},
            {"ministerReviveGoldCfg",
             {{{"reviveTimes", 1}, {"consumeGold", 20}}, {{"reviveTimes", 2}, {"consumeGold", 50}}}},
            {"requestInterval", 2},
            {"bossTotalBlood", blood},
            {"bossCurBlood", std::to_string(blood)},
            {"ministerList", ministers},
            {"ministerQueue", queue},
            {"curQueueMinisterNum", static_cast<Count>(queue.size())}};
}

// isFightEnd opens the ranking in place of the fight. isOpenCross decides whether closing the
// ranking after the local boss fell leads on to the cross-server boss or back to the hub.
Json openFields(bool isCross = false, bool isFightEnd = false, bool isOpenCross = true) {
    return {{"isCrossBoss", isCross}, {"isBossFightEnd", isFightEnd}, {"isOpenCrossBossFunction", isOpenCross}};
}

// The scene asks the server as it opens, so replies, holds and switches have to be in place before
// this call.
void openBoss(Client& game, const Json& fields) { game.open(desertBossPath, SceneParams{HostParams{fields}}); }

Json killed(const char* killer) { return {{"userName", killer}, {"headMark", "1005_0"}}; }

// The player's rank of 0 stands for being unranked and shows as "未上榜". Tests that need a placed
// player overwrite myRankData.
Json rankSide(bool isKilled, const char* killer = "苏听雪") {
    Json side = {{"rankList", {{{"rank", 1}, {"areaId", 2}, {"name", "苏听雪"}, {"score", 9'000'000'000'000}}}},
                 {"myRankData", {{"rank", 0}, {"areaId", 1}, {"name", "顾清辞"}, {"score", 0}}}};
    // A side without killData is a boss still standing, so the key is left out altogether for one
    // that is not beaten.
    if (isKilled) side.set("killData", killed(killer));
    return side;
}

}

// The cost of the n-th revive sits at index n - 1. Pairs may come in any order: 2 for 5 and then 1
// for 2 gives {2, 5}. A lone pair for the third revive gives {0, 0, 10}, a pair for revive 0 is
// dropped, and a null list reads like an empty one.
TEST(DesertBossRules, ReviveCostsTakeTheLastPairOfEachCountAndLeaveGapsAtZero) {
    const struct {
        Json pairs;
        std::vector<Count> costs;
    } cases[] = {
        {Json::array({{{"reviveTimes", 2}, {"consumeGold", 5}}, {{"reviveTimes", 1}, {"consumeGold", 2}}}), {2, 5}},
        {Json::array({{{"reviveTimes", 3}, {"consumeGold", 10}}}), {0, 0, 10}},
        {Json::array({{{"reviveTimes", 1}, {"consumeGold", 2}},
                      {{"reviveTimes", 1}, {"consumeGold", 7}},
                      {{"reviveTimes", 0}, {"consumeGold", 99}}}),
         {7}},
        {Json::array(), {}},
        {Json(), {}},
    };
    for (const auto& [pairs, costs] : cases) EXPECT_EQ(readReviveCosts(pairs), costs) << pairs.dump();
}

// The rolls checked are both ends of each band: 1 to 60 scores 1, 61 to 90 scores 3 and 91 to 100
// scores 10, which makes the weights 60, 30 and 10.
TEST(DesertBossRules, ATapScoresOneThreeOrTenByItsWeights) {
    for (const auto& [r, score] : {std::pair{1, 1}, {60, 1}, {61, 3}, {90, 3}, {91, 10}, {100, 10}})
        EXPECT_EQ(getRandomScore(r), score) << r;
}

// Entries play strictly in queue order. 14 is resolved from the start but stands behind the
// waiting 13, so only 11 and 12 land at first: 100,000 - 1,000 - 2,000 = 97,000, shown as 9.7万,
// with two left in the queue.
TEST(DesertBoss, ResolvedHeadsPlayInBatchesAndAWaitingOneHoldsBackThoseBehindIt) {
    Client game = Client::inMainCity();
    game.server().replyNext("DesertBoss.Enter",
                            enterReply(Json::array({entry(11, true, 1000), entry(12, true, 2000),
                                                    entry(13, false, 4000), entry(14, true, 8000)})));
    // Holding the poll keeps 13 waiting until the test itself answers with it resolved.
    const auto refresh = game.server().hold("DesertBoss.Refresh");
    openBoss(game, openFields());
    game.expect("沙盗统领");
    game.wait(800);
    EXPECT_TRUE(game.sees("血量 : 9.7万")) << "two hits of 1000 and 2000 have landed";
    EXPECT_TRUE(game.sees("队列人数 : 2"));

    // The reply asked for an interval of 2 seconds, so by now the first poll has gone out.
    game.wait(2000);
    ASSERT_TRUE(refresh.isWaiting());
    // The poll reports the last entry played, not the highest one known, which would be 14.
    EXPECT_EQ(game.server().lastSent("DesertBoss.Refresh")["clientFoughtQueueId"], 12);
    refresh.answer({{"ministerQueue", {entry(13, true, 4000), entry(14, true, 8000)}}, {"curQueueMinisterNum", 2}});
    game.wait(800);
    // Both 13 and 14 have now played: 97,000 - 4,000 - 8,000 = 85,000.
    EXPECT_TRUE(game.sees("血量 : 8.5万"));
    EXPECT_TRUE(game.sees("队列人数 : 0"));
}

// At most six attacks land together. Six of 1,000 bring 100,000 down to 94,000, and the two left
// over make a second batch that ends at 92,000.
TEST(DesertBoss, EightResolvedHeadsPlaySixThenTwo) {
    Client game = Client::inMainCity();
    Json queue = Json::array();
    for (Count id = 1; id <= 8; ++id) queue.push(entry(id, true, 1000));
    game.server().replyNext("DesertBoss.Enter", enterReply(queue));
    game.server().hold("DesertBoss.Refresh");
    openBoss(game, openFields());
    game.expect("沙盗统领");
    // This moment has to fall after the first batch has landed and before the second does; a
    // longer wait would already show 9.2万.
    game.wait(450);
    EXPECT_TRUE(game.sees("血量 : 9.4万")) << "the first batch of six has landed, the other two wait";
    game.wait(800);
    EXPECT_TRUE(game.sees("血量 : 9.2万"));
}

TEST(DesertBoss, OneKeyDispatchAsksTheOrderAndSendsNothingWithoutAFreeMinister) {
    Client game = Client::inMainCity();
    game.server().replyNext("DesertBoss.Enter",
                            enterReply(Json::array(), Json::array({minister(1, 5000), minister(2, 9000)})));
    game.server().hold("DesertBoss.Refresh");
    openBoss(game, openFields());
    game.tap(oneKey);
    game.expect("请圣上选择一键派遣顺序");
    game.tap(weakFirst);
    game.wait(300);
    const Json send = game.server().lastSent("DesertBoss.Send");
    EXPECT_EQ(send["isOneKey"], true);
    // Weakest first is sent as an ascending order, and the server is left to do the sorting.
    EXPECT_EQ(send["isAscendingDispatch"], true);
    EXPECT_FALSE(send.has("UserGuid"));
    EXPECT_TRUE(game.sees("minister_all_dispatch_tip")) << "every minister is in the queue";

    // Clearing the log makes the last check judge the second attempt alone, since the first one
    // did send a command.
    game.server().forgetSent();
    game.tap(oneKey);
    game.tap(weakFirst);
    game.expect("无可出战大臣");
    EXPECT_TRUE(game.server().sent("DesertBoss.Send").empty());
}

// Minister 1 begins in the queue with one revive behind him. Only after his attack has played does
// the panel offer the next revive, at the second price.
TEST(DesertBoss, AnOwnMinisterComesBackRevivableAndARevivePaysTheNextCost) {
    Client game = Client::inMainCity();
    game.server().replyNext("DesertBoss.Enter", enterReply(Json::array({entry(5, true, 5000, true, 1)}),
                                                           Json::array({minister(1, 5000, 2, 1)})));
    game.server().hold("DesertBoss.Refresh");
    openBoss(game, openFields());
    game.expect("1/2", 3000);
    EXPECT_TRUE(game.sees("50")) << "the second revive costs 50";
    // The new total in the reply replaces the gold shown and stored. 777 is not the old gold less
    // 50, so a client that did the subtraction itself would fail here.
    game.server().replyNext("DesertBoss.Revive", {{"curTotalGold", 777}});
    game.tap("50");
    game.expect("复活？");
    game.tap("确");
    game.expect("777");
    EXPECT_EQ(roleRtUtils::getGoldNum(), 777);
    EXPECT_EQ(game.server().lastSent("DesertBoss.Revive")["ministerId"], 1);
    EXPECT_TRUE(game.sees("2/2"));
}

// Without an Enter reply there is no fight to show, so the pop-up carries the server's message and
// its button leaves the scene.
TEST(DesertBoss, AFailedEnterLeavesForTheHub) {
    Client game = Client::inMainCity();
    game.server().refuseNext("DesertBoss.Enter", "首领未开启");
    openBoss(game, openFields());
    game.expect("首领未开启");
    game.tap("确");
    game.wait(500);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}

// tryAgain tells the client to ask for the ranking again. As the answer never changes, the polls
// go on until the client gives up; at least five must have gone out by then. The fight itself is
// not entered on this path.
TEST(DesertBoss, ARankPollThatNeverFinishesTimesOutToTheHub) {
    Client game = Client::inMainCity();
    game.server().replyAlways("DesertBoss.EnterRank", {{"tryAgain", true}});
    openBoss(game, openFields(false, true));
    game.expect("请求超时,请稍后重试!", 7000);
    EXPECT_TRUE(game.server().sent("DesertBoss.Enter").empty());
    EXPECT_GE(game.server().sent("DesertBoss.EnterRank").size(), 5u);
    game.tap("确");
    game.wait(500);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}

// The fight's end opens the ranking first. Closing it with the local boss beaten and the
// cross-server one still standing starts a countdown, after which the scene enters the second
// fight by itself.
TEST(DesertBoss, TheLocalBossBeatenLeadsThroughACountdownIntoTheCrossServerFight) {
    Client game = Client::inMainCity();
    game.server().replyNext("DesertBoss.EnterRank",
                            {{"localBossData", rankSide(true)}, {"crossBossData", rankSide(false)}});
    openBoss(game, openFields(false, true));
    game.expect("未上榜");
    EXPECT_FALSE(game.sees("区服")) << "the cross-server ranking is left out once the local boss is beaten";
    game.server().forgetSent();
    game.tap(closeButton);
    // Both images are measured before time moves on, while the countdown still shows its first
    // digit, 3.
    const Rect plaque = game.locate("go_cross_boss_tip");
    const Rect digit = game.locate("red5/3");
    EXPECT_GE(digit.height, plaque.height * 0.6) << "the countdown reads from arm's length under its plaque";
    EXPECT_GT(digit.top(), plaque.bottom());
    // Slightly more than the three seconds of the countdown, so that the scene has moved on to the
    // next fight.
    game.wait(3100);
    game.expect("眼镜蛇王", 3000);
    const Json enter = game.server().lastSent("DesertBoss.Enter");
    EXPECT_EQ(enter["isCrossBoss"], true);
    // A new fight has no entry played yet, so the request carries no id from the one before.
    EXPECT_FALSE(enter.has("clientFoughtQueueId"));
}

TEST(DesertBoss, WithTheCrossServerBossClosedTheRankingCloseGoesHome) {
    Client game = Client::inMainCity();
    game.server().replyNext("DesertBoss.EnterRank", {{"localBossData", rankSide(true)}});
    openBoss(game, openFields(false, true, false));
    game.expect("未上榜");
    game.tap(closeButton);
    game.wait(500);
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}

// The first score among the rewards becomes a line of its own and leaves the item list; any later
// score stays there as an icon. A score of zero gives no line and no icon.
TEST(DesertBoss, TheLastResultThatTheRankingBringsPaysAsItShowsAndTellsTheFirstScoreGainedApart) {
    // The last number of a reward is its amount: the 40 of the gold is what the player's total
    // rises by.
    const Json score = {1, 66, 0, 300}, noScore = {1, 66, 0, 0}, moreScore = {1, 66, 0, 80}, gold = {1, 4, 0, 40};
    const struct {
        Json rewards;
        const char* scoreLine;  ///< none when no line is told
        bool isScoreIconShown;
    } cases[] = {
        {Json::array({score, gold}), "+300", false},
        {Json::array({noScore, gold}), nullptr, false},
        {Json::array({gold, score, moreScore}), "+300", true},
    };
    // Each case starts with a new client, so neither gold nor scripted replies carry over from the
    // one before.
    for (const auto& [rewards, scoreLine, isScoreIconShown] : cases) {
        Client game = Client::inMainCity();
        const Count goldBefore = roleRtUtils::getGoldNum();
        Json local = rankSide(true);
        // The damage heading is made from this score: 5,000,000 reads as 500万.
        local.set("myRankData", {{"rank", 4}, {"areaId", 1}, {"name", "顾清辞"}, {"score", 5'000'000}});
        game.server().replyNext(
            "DesertBoss.EnterRank",
            {{"localBossData", local}, {"myBossRankData", {{"rewards", rewards}, {"bossIconId", 2}}}});
        openBoss(game, openFields(false, true, false));
        game.expect("对沙盗统领造成500万伤害");
        EXPECT_TRUE(game.sees("排名 : 4")) << rewards.dump();
        EXPECT_EQ(game.sees("积分 : "), scoreLine != nullptr) << rewards.dump();
        if (scoreLine) {
            EXPECT_TRUE(game.sees(scoreLine)) << rewards.dump();
        }
        EXPECT_EQ(game.sees(scoreIcon), isScoreIconShown) << rewards.dump();
        // The gold is already in the store while the reward still shows. The same check after the
        // dismissal proves that closing it does not pay a second time.
        EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 40) << rewards.dump();
        dismissRewards(game);
        EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 40) << rewards.dump();
    }
}

// With the switch at 1 the killer plays a tapping game in the cave, submits the score and gets
// boxes for it. After that the ranking brings a list of shared boxes, of which the player opens
// one.
TEST(DesertBoss, TheKillerPlaysTheCaveOnceAndEveryoneOpensTheBoxes) {
    Client game = Client::inMainCity();
    game.setSwitch("desertBossKillerCave", 1);
    // The killer's name is the player's own, and isMyBoss is what lets him into the cave.
    Json cross = rankSide(true, "顾清辞");
    cross.set("isMyBoss", true).set("killerOpenEndCd", 100);
    game.server().replyNext("DesertBoss.EnterRank", {{"localBossData", rankSide(true)}, {"crossBossData", cross}});
    game.server().replyNext(
        "DesertBoss.EnterKillerPlayCaves",
        {{"boxScoreCfg",
          {{{"needScore", 0}, {"boxIconId", 67113994}}, {{"needScore", 5000}, {"boxIconId", 67113995}}}}});
    openBoss(game, openFields(true, true));
    game.expect(cave);
    game.tap(cave);
    game.expect("快速点击进行探索，");
    // The hint for the game goes away once he has begun to tap.
    for (int tap = 0; tap < 3; ++tap) game.tap(Point{375, 680});
    EXPECT_FALSE(game.sees("快速点击进行探索，"));
    game.tap("btn_close");
    game.expect("是否提前离开秘境，以当前探索度开启宝");
    // The reply is scripted before the confirming tap, as that tap is what submits the score.
    game.server().replyNext("DesertBoss.SubmitScore", {{"openBoxList", {{{"boxIconId", 67113994}, {"boxNum", 1}}}},
                                                       {"awardList", {{1, 4, 0, 30}}}});
    game.tap("确");
    game.expect("开启1个宝箱");
    EXPECT_EQ(game.server().sent("DesertBoss.SubmitScore").size(), 1u);
    // A tap scores at least 1, so three taps make at least 3, whatever the rolls were.
    EXPECT_GE(game.server().lastSent("DesertBoss.SubmitScore")["score"].count(), 3);

    // One kind has a box left and the other has none, so a single view shows both the count and
    // the caption for a kind that is used up.
    Json boxes = {{{"boxIconId", 67113994}, {"isOpen", false}, {"cdTime", 60}, {"leftNum", 1}, {"totalNum", 2}},
                  {{"boxIconId", 67113995}, {"isOpen", false}, {"cdTime", 60}, {"leftNum", 0}, {"totalNum", 2}}};
    // The next ranking request brings the boxes, and they take the place of the cave.
    game.server().replyNext("DesertBoss.EnterRank", {{"crossBossData", {{"boxList", boxes}}}});
    game.wait(700);
    game.tap(Point{375, 1300});
    game.expect("剩余数量:1/2");
    EXPECT_TRUE(game.sees("已全部领取完"));
    EXPECT_FALSE(game.sees(cave));

    // leftNumList gives the boxes left per kind in the order of the list, so its first number
    // turns 1/2 into 0/2.
    game.server().replyNext("DesertBoss.OpenBox",
                            {{"name", "银色秘境宝箱"}, {"awardList", {{1, 4, 0, 10}}}, {"leftNumList", {0}}});
    game.tap("box1.png");
    game.expect("开启了银色秘境宝箱");
    // Box ids count from 1, so the first kind in the list is box 1.
    EXPECT_EQ(game.server().lastSent("DesertBoss.OpenBox")["boxId"], 1);
    dismissRewards(game, "开启了银色秘境宝箱");
    EXPECT_TRUE(game.sees("剩余数量:0/2"));
    // A second tap on the opened box tells the player that he has had his.
    game.tap("box1_open");
    game.expect("圣上已领取过宝箱！");
}

// A reply without a body and one with another Stat end alike: the game closes and the waiting page
// is back, so the player is not stuck in the cave with his score.
TEST(DesertBoss, ACaveGameWhoseSubmissionBringsNoBoxesClosesTheCave) {
    for (const Json& envelope : {Json{{"Stat", 1}}, Json{{"Stat", 870702}, {"uiType", 2}}}) {
        SCOPED_TRACE(envelope.dump());
        Client game = Client::inMainCity();
        game.setSwitch("desertBossKillerCave", 1);
        Json cross = rankSide(true, "顾清辞");
        cross.set("isMyBoss", true).set("killerOpenEndCd", 100);
        game.server().replyNext("DesertBoss.EnterRank", {{"localBossData", rankSide(true)}, {"crossBossData", cross}});
        game.server().replyNext("DesertBoss.EnterKillerPlayCaves",
                                {{"boxScoreCfg", {{{"needScore", 0}, {"boxIconId", 67113994}}}}});
        openBoss(game, openFields(true, true));
        game.tap(cave);
        game.expect("快速点击进行探索，");
        game.tap(Point{375, 680});
        game.tap("btn_close");
        // This scripts the outer envelope, Stat included, where replyNext sets only the body
        // inside it.
        game.server().replyNextEnvelope("DesertBoss.SubmitScore", envelope);
        game.tap("确");
        game.wait(500);
        EXPECT_FALSE(game.sees("当前探索度 : 1"));
        EXPECT_TRUE(game.sees("击败者可进入秘境探宝"));
    }
}

// With the switch at 0 the ranking comes from DamageRank, and a single box, in boxData, takes the
// place of the list of kinds. A player who is not the killer keeps polling until that box arrives.
TEST(DesertBoss, OthersWaitForTheKillerAndTheOlderFormDrawsOneBoxByLuck) {
    Client game = Client::inMainCity();
    game.setSwitch("desertBossKillerCave", 0);
    game.server().replyAlways("DesertBoss.DamageRank",
                              {{"localBossData", rankSide(true)}, {"crossBossData", rankSide(true, "陆青崖")}});
    openBoss(game, openFields(true, true));
    game.expect("探宝中...");
    EXPECT_TRUE(game.sees("陆青崖"));
    game.tap(cave);
    EXPECT_FALSE(game.sees("快速点击神灯，")) << "only the killer enters the cave";

    Json cross = rankSide(true, "陆青崖");
    cross.set("boxData", {{"boxIconId", 67113757}, {"isOpen", false}, {"cdTime", 30}, {"leftNum", 3}, {"totalNum", 5}});
    // This replaces the standing reply, so the next poll finds the box and ends the waiting.
    game.server().replyAlways("DesertBoss.DamageRank", {{"localBossData", rankSide(true)}, {"crossBossData", cross}});
    game.expect("剩余数量:3/5", 3000);
    // The reply names the box but holds no award, which the client tells as having come too late.
    game.server().replyNext("DesertBoss.RecieveTreasureBox", {{"name", "幸运宝箱"}});
    game.tap("box2.png");
    game.expect("来晚一步，宝箱已被抢光");
    EXPECT_TRUE(game.sees("剩余数量:0/5")) << "a reply without leftNum leaves none";
    // With one box to draw from there is nothing to choose, so the request names none.
    EXPECT_FALSE(game.server().lastSent("DesertBoss.RecieveTreasureBox").has("boxId"));
}

TEST(DesertBoss, TheStandInLetsAPlayerFightTheLocalBossToItsFall) {
    Client game = Client::inMainCity();
    // In the afternoon, a while before the others of his area fell it.
    game.suspendFor(3 * 3'600'000 + 10 * 60'000);
    openBoss(game, openFields());
    game.expect(oneKey);
    game.tap(oneKey);
    game.tap("强臣先行");
    const Count goldBefore = roleRtUtils::getGoldNum();
    game.expect("输出伤害", 40 * 60'000);
    EXPECT_TRUE(seesALocalRival(game)) << "the stand-in's killer";
    EXPECT_FALSE(game.sees("区服")) << "one ranking, the local one";
    EXPECT_GE(game.server().sent("DesertBoss.Refresh").size(), 3u);

    // The fight's result comes with the ranking and pays as it shows.
    const int todaysBoss = server::desertBoss::localBossIcon(game.server().world().now());
    EXPECT_TRUE(game.sees("对" + desertDungeon::component::bossName(todaysBoss) + "造成"))
        << "the boss of the day, as the hub names it";
    // It pays the row of the reward page that his place reaches.
    Count rank = 0;
    // The rank is read off the screen: the size of the prefix is in bytes, as substr needs for
    // this text, so "排名 : 12" leaves "12". When no such text shows, rank stays 0 and the next
    // check stops the test.
    for (const std::string& shown : game.texts())
        if (shown.starts_with("排名 : ")) rank = std::stoll(shown.substr(std::string_view("排名 : ").size()));
    ASSERT_GT(rank, 0);
    // The false picks the local boss's rewards. In the row, entry 0 is the desert score and entry
    // 1 the gold, each with its amount at index 3.
    const Json row = server::desertBoss::rankReward(false, rank);
    ASSERT_FALSE(row.empty()) << rank;
    EXPECT_TRUE(game.sees(text::cat("+", row[0][3].count()))) << "the desert score of his row";
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + row[1][3].count());
    dismissRewards(game);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + row[1][3].count());
}

// The reward page has two forms, picked by the switch, with different commands for the ranking and
// for the rewards. Both must tell the score as text: 500 for ranks 1 to 3, and 0 for ranks 4 to
// 10, whose award holds no score.
TEST(DesertBoss, TheRewardWindowShowsScoresApartAndTheBoxKindsInTheFormOfTheSwitch) {
    const Json rows = {{{"firstRank", 1}, {"lastRank", 3}, {"award", {{1, 66, 0, 500}, {1, 4, 0, 100}}}},
                       {{"firstRank", 4}, {"lastRank", 10}, {"award", {{1, 4, 0, 50}}}}};
    // The same box serves both runs, so it carries its items under awardList as well as award.
    const Json boxes = {{{"name", "金色秘境宝箱"},
                         {"awardList", {{1, 4, 0, 9}}},
                         {"award", {{1, 4, 0, 9}}},
                         {"boxIconId", 67113995},
                         {"isRandomAward", true},
                         {"minScore", 0}}};
    for (const int killerCave : {1, 0}) {
        Client game = Client::inMainCity();
        game.setSwitch("desertBossKillerCave", killerCave);
        const char* rankCmd = killerCave == 1 ? "DesertBoss.EnterRank" : "DesertBoss.DamageRank";
        game.server().replyNext(rankCmd, {{"localBossData", rankSide(false)}});
        game.server().replyNext(
            killerCave == 1 ? "DesertBoss.RewardInfo" : "DesertBoss.RewardResponse",
            {{"localReward", {{"myRank", 0}, {"myScore", 0}, {"rankReward", rows}, {"crossBoxReward", boxes}}}});
        openBoss(game, openFields(false, true));
        game.expect("未上榜");
        game.tap(awardButton);
        game.expect("活动奖励");
        EXPECT_FALSE(game.sees("跨服首领")) << "no cross-server block, one tab";
        EXPECT_TRUE(game.sees("无"));
        EXPECT_TRUE(game.sees("积分 : 500"));
        EXPECT_TRUE(game.sees("积分 : 0"));
        EXPECT_FALSE(game.sees(scoreIcon));
        game.tap("秘境宝箱");
        game.expect("金色秘境宝箱");
        // The note that one item is drawn at random belongs to the cave form, and the caption
        // checked next to the older one.
        EXPECT_EQ(game.sees("（开启后随机获得1种道具）"), killerCave == 1);
        EXPECT_EQ(game.sees("保底宝箱"), killerCave != 1);
    }
}

// The first visit shows the fight still open. The player then leaves the scene before the six
// hours pass, so the boss falls without his having sent a minister.
TEST(DesertBoss, WhileHeIsAwayTillTheEveningTheOthersOfHisAreaFellTheBoss) {
    Client game = Client::inMainCity();
    openBoss(game, openFields());
    game.expect(oneKey);
    game.open(Scene::SCENE_MAIN_CITY);
    game.suspendFor(6 * 3'600'000);
    game.server().forgetSent();
    openBoss(game, openFields());
    game.expect("击败者");
    EXPECT_TRUE(seesALocalRival(game)) << "the boss fell to the others of his area while the player was away";
    EXPECT_FALSE(game.sees("苏听雪")) << "who plays on another server";
    EXPECT_LT(game.count("head_bg_enemy"), 30);
}

TEST(DesertBoss, TheHubsBossCardLeadsIntoTheFightAndItsCloseLeadsBack) {
    Client game = Client::inMainCity();
    // Both bosses share this state: open, not killed and not gone.
    const Json side = {{"isOpenFunction", true}, {"isKilled", false}, {"isDisappear", false}, {"bossIconId", 2}};
    game.server().replyNext("Desert.Enter", {{"arabData", {{"dailyBeginOn", 0}, {"dailyEndOn", 1440}}},
                                             {"gobiData", {{"dailyBeginOn", 0}, {"dailyEndOn", 1440}}},
                                             {"bossData",
                                              {{"localBossData", side},
                                               {"crossBossData", side},
                                               {"todayBossStartCd", -60},
                                               {"todayBossEndCd", 3600},
                                               {"dailyBeginedOn", 0},
                                               {"dailyEndedOn", 1440}}}});
    // A start countdown below zero with an end countdown above it puts the hub inside the boss's
    // hours, so the card leads to the fight.
    game.open(Scene::SCENE_DESERT_DUNGEON);
    game.expect("main/img_boss");
    game.tap("main/img_boss");
    game.expect(oneKey);
    EXPECT_FALSE(game.server().lastSent("DesertBoss.Enter").has("clientFoughtQueueId"));
    game.tap(closeButton);
    game.expect("阿拉伯沙漠开启时间");
    EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
}

// A resume builds a new view from a new Enter, but the last entry played is remembered across
// views. The second reply lists 21 again; only 22 may play: 100,000 - 2,000 = 98,000. Playing 21
// once more would show 9.7万.
TEST(DesertBoss, AResumeDuringTheFightEntersAgainAndReplaysNoAttackTwice) {
    Client game = Client::inMainCity();
    Json enter = enterReply(Json::array({entry(21, true, 1000), entry(22, false, 2000)}));
    // The id lies just below the first entry, so 21 counts as not yet fought and plays.
    enter.set("serverFoughtQueueId", 20);
    game.server().replyNext("DesertBoss.Enter", enter);
    game.server().hold("DesertBoss.Refresh");
    openBoss(game, openFields());
    game.expect("沙盗统领");
    game.wait(800);
    EXPECT_TRUE(game.sees("血量 : 9.9万"));

    Json again = enterReply(Json::array({entry(21, true, 1000), entry(22, true, 2000)}));
    game.server().replyNext("DesertBoss.Enter", again);
    game.server().forgetSent();
    game.suspendFor(10'000);
    game.expect("沙盗统领");
    game.wait(800);
    // Although the client remembers what it has played, it does not say so when it enters.
    EXPECT_FALSE(game.server().lastSent("DesertBoss.Enter").has("clientFoughtQueueId"));
    EXPECT_TRUE(game.sees("血量 : 9.8万")) << "the new view starts from the server's blood and replays only entry 22";
}

// In the older form the killer rubs a lamp. He enters without a command to the server, and the
// drawn box comes in the reply to ChooseTreasureBox.
TEST(DesertBoss, TheOlderKillerRubsTheLampWithoutAskingAndSeesTheDrawnBoxOpen) {
    Client game = Client::inMainCity();
    game.setSwitch("desertBossKillerCave", 0);
    Json cross = rankSide(true, "顾清辞");
    cross.set("isMyBoss", true).set("killerOpenEndCd", 0);
    game.server().replyNext("DesertBoss.DamageRank", {{"localBossData", rankSide(true)}, {"crossBossData", cross}});
    openBoss(game, openFields(true, true));
    game.expect(cave);
    game.wait(2500);
    EXPECT_EQ(game.server().sent("DesertBoss.DamageRank").size(), 1u) << "no poll for the older killer";
    game.tap(cave);
    game.expect("快速点击神灯，");
    EXPECT_TRUE(game.server().sent("DesertBoss.EnterKillerPlayCaves").empty());
    game.tap(Point{375, 640});
    game.tap("btn_close");
    game.expect("是否提前离开秘境，以当前幸运值抽取");
    // This one reply holds the award and the box's own numbers, so the box can be shown without
    // asking for the ranking again.
    game.server().replyNext("DesertBoss.ChooseTreasureBox", {{"name", "幸运宝箱"},
                                                             {"award", {{1, 4, 0, 60}}},
                                                             {"leftNum", 9},
                                                             {"totalNum", 10},
                                                             {"boxIconId", 67113758},
                                                             {"cdTime", 90}});
    game.tap("确");
    game.expect("开到了幸运宝箱");
    EXPECT_GE(game.server().lastSent("DesertBoss.ChooseTreasureBox")["score"].count(), 1);
    game.wait(700);
    game.tap(Point{375, 1300});
    game.expect("剩余数量:9/10");
    // The box he drew already counts as opened by him, so a tap only tells him that he has had it.
    game.tap("box3_open");
    game.expect("圣上已领取过宝箱！");
}

// Two ministers wait at the first price, one for the revive that ticks the box and one for the
// revive that must skip the question.
TEST(DesertBoss, TickingNoReminderRevivesWithoutTheCostBoxForTheRestOfTheDay) {
    Client game = Client::inMainCity();
    game.server().replyNext("DesertBoss.Enter",
                            enterReply(Json::array(), Json::array({minister(1, 5000, 3, 0), minister(2, 4000, 3, 0)})));
    game.server().hold("DesertBoss.Refresh");
    openBoss(game, openFields());
    game.expect("0/2", 3000);
    // One reply is used up by each revive, so two are scripted. They bring no new gold total, and
    // the revives must still go through.
    game.server().replyNext("DesertBoss.Revive", Json::object());
    game.server().replyNext("DesertBoss.Revive", Json::object());
    game.tap("20");
    game.expect("复活？");
    game.tap("今日不再提醒");
    game.tap("确");
    game.wait(300);
    ASSERT_EQ(game.server().sent("DesertBoss.Revive").size(), 1u);
    // The tick is also reported to the server, not only kept in the scene.
    EXPECT_EQ(game.server().lastSent("Old.SetUserOneKeyRecord")["IsOpen"], 1);
    // The first minister has used his cheap revive, while the other still offers his for 20.
    game.tap("20");
    game.wait(300);
    EXPECT_FALSE(game.sees("复活？")) << "no reminder today";
    EXPECT_EQ(game.server().sent("DesertBoss.Revive").size(), 2u);
}

// The view that sent the poll is gone by the time its reply comes. Handling that reply would play
// a foreign attack in the new view and start a second chain of polls next to the new one.
TEST(DesertBoss, ARefreshStillUnderWayAtAResumeIsDroppedWithTheOldView) {
    Client game = Client::inMainCity();
    game.server().replyNext("DesertBoss.Enter", enterReply(Json::array({entry(21, true, 1000)})));
    const HeldReply stale = game.server().hold("DesertBoss.Refresh");
    openBoss(game, openFields());
    game.expect("血量 : 9.9万", 3000);
    // The interval is 2 seconds, so the old view's poll is out and unanswered when the game is
    // suspended.
    game.wait(2500);
    ASSERT_TRUE(stale.isWaiting());

    // The new view starts at 99,000 with nothing to play, so any change of blood could only come
    // from the stale reply.
    game.server().replyNext("DesertBoss.Enter", enterReply(Json::array(), Json::array({minister(1, 5000)}), 99'000));
    game.server().hold("DesertBoss.Refresh");
    game.server().forgetSent();
    game.suspendFor(10'000);
    game.expect("沙盗统领");
    game.wait(300);
    // enterReply serves here only to build the queue. Its attack of 5,000 would bring the blood to
    // 9.4万 if it were played.
    Json queue = enterReply(Json::array({entry(30, true, 5000)}));
    stale.answer({{"ministerQueue", queue["ministerQueue"]}, {"curQueueMinisterNum", 1}});
    // Three seconds leave room for one poll of the new view, which is held. A second Refresh in
    // the log would come from a chain the old view had kept alive.
    game.wait(3000);
    EXPECT_TRUE(game.sees("血量 : 9.9万")) << "the old view's reply plays no attack in the new one";
    EXPECT_EQ(game.server().sent("DesertBoss.Refresh").size(), 1u) << "one poll chain";
}

// The store is updated by the reply itself, not by the screen, so the gold is right even though
// the scene is closed before the reply arrives.
TEST(DesertBoss, ARevivePaidAfterThePlayerHasLeftStillReachesTheStore) {
    Client game = Client::inMainCity();
    game.server().replyNext("DesertBoss.Enter", enterReply(Json::array({entry(5, true, 5000, true, 1)}),
                                                           Json::array({minister(1, 5000, 2, 1)})));
    game.server().hold("DesertBoss.Refresh");
    openBoss(game, openFields());
    game.expect("1/2", 3000);
    const auto revive = game.server().hold("DesertBoss.Revive");
    game.tap("50");
    game.expect("复活？");
    game.tap("确");
    game.wait(300);
    game.open(Scene::SCENE_MAIN_CITY);
    revive.answer({{"curTotalGold", 777}});
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getGoldNum(), 777);
}

// The number of display objects may not grow with the data: the same screen is opened with 30 and
// with 3,000 entries and ministers, and the counts are compared.
TEST(DesertBoss, ALongQueueAndALongPanelMakeWhatTheirRowsShowAndStillPlayEveryAttack) {
    const auto openWith = [](Client& game, int count) {
        Json queue = Json::array(), ministers = Json::array();
        for (int id = 1; id <= count; ++id) {
            queue.push(entry(id, true, 1000));
            ministers.push(minister(id, 5000 + id));
        }
        // Ten million blood outlasts the whole long queue, as 3,000 attacks of 1,000 take only
        // three million.
        game.server().replyNext("DesertBoss.Enter", enterReply(queue, ministers, 10'000'000));
        game.server().hold("DesertBoss.Refresh");
        openBoss(game, openFields());
        game.expect("沙盗统领");
    };
    int fewObjects = 0;
    {
        Client game = Client::inMainCity();
        openWith(game, 30);
        // The count is taken while the short screen is still open, and its client is gone before
        // the long one starts, so the two do not add up.
        fewObjects = display::objectCount();
    }
    Client game = Client::inMainCity();
    openWith(game, 3000);
    EXPECT_LT(display::objectCount(), fewObjects + 300) << "only the heads and items that can be seen";

    // The heads behind those shown come in as the batches play.
    game.wait(6000);
    // 48 attacks of 1,000 leave 9,952,000 blood, and 3,000 - 48 leaves 2,952 in the queue.
    EXPECT_TRUE(game.sees("血量 : 995.2万")) << "eight batches of six have landed, more than the rows held";
    EXPECT_TRUE(game.sees("队列人数 : 2952"));
}

/// An interval of nothing, below nothing or of a moment asks for the queue once a second, not every frame.
TEST(DesertBoss, AWrongIntervalPollsOnceASecond) {
    for (const double interval : {0.0, -3.0, 0.001}) {
        SCOPED_TRACE(interval);
        Client game = Client::inMainCity();
        Json reply = enterReply(Json::array());
        reply.set("requestInterval", interval);
        game.server().replyNext("DesertBoss.Enter", reply);
        game.server().replyAlways("DesertBoss.Refresh", {{"ministerQueue", Json::array()}, {"curQueueMinisterNum", 0}});
        openBoss(game, openFields());
        game.expect("沙盗统领");
        // Polls sent while the scene was opening are dropped, so the count covers the next three
        // seconds alone.
        game.server().forgetSent();
        game.wait(3000);
        // The lower bound shows that the poll goes on, the upper one that a bad interval does not
        // make it run away.
        EXPECT_THAT(game.server().sent("DesertBoss.Refresh").size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
    }
}

// The scripted envelope answers the first poll ahead of the standing reply. It holds no body, and
// the next poll has to be scheduled all the same.
TEST(DesertBoss, ARefreshWithoutBodyStillLetsTheFightPollGoOn) {
    Client game = Client::inMainCity();
    Json reply = enterReply(Json::array());
    reply.set("requestInterval", 1);
    game.server().replyNext("DesertBoss.Enter", reply);
    game.server().replyAlways("DesertBoss.Refresh", {{"ministerQueue", Json::array()}, {"curQueueMinisterNum", 0}});
    game.server().replyNextEnvelope("DesertBoss.Refresh", {{"Stat", 1}});
    openBoss(game, openFields());
    game.expect("沙盗统领");
    game.wait(1500);
    // With an interval of 1 second exactly one poll has gone out by now, the one without a body,
    // so any later one proves that the chain went on.
    ASSERT_EQ(game.server().sent("DesertBoss.Refresh").size(), 1u);
    game.wait(2000);
    EXPECT_GE(game.server().sent("DesertBoss.Refresh").size(), 2u);
}

// A refused or lost Refresh ends the fight screen: nothing more is asked while its pop-up waits, however long, so that
// the refusals do not add up to the count that ends the session, and its button leads to the hub.
TEST(DesertBoss, ARefreshWhosePopUpWaitsAsksNothingMoreAndItsButtonLeadsToTheHub) {
    for (const bool isLost : {false, true}) {
        SCOPED_TRACE(isLost ? "lost" : "refused");
        Client game = Client::inMainCity();
        Json reply = enterReply(Json::array());
        reply.set("requestInterval", 1);
        game.server().replyNext("DesertBoss.Enter", reply);
        // Every request passes through here. Those other than Refresh are carried out as usual, so
        // the scene can open and the hub can load afterwards.
        game.server().meddle([isLost](Delivery& delivery) {
            if (delivery.posted->fields["cmd"].string() != "DesertBoss.Refresh")
                return delivery.answer(delivery.execute());
            // A lost request gets no reply at all, while a refused one gets Stat 0 with a message,
            // which the pop-up shows.
            if (isLost) return delivery.fail("reset");
            delivery.answer({{"Stat", 0}, {"Message", "首领休整中"}});
        });
        openBoss(game, openFields());
        game.expect(isLost ? "服务器连接失败，请稍后再试" : "首领休整中", 3000);
        // At one poll a second, fifteen seconds would add about fifteen more if the chain were
        // still running behind the pop-up.
        game.wait(15'000);
        EXPECT_EQ(game.server().sent("DesertBoss.Refresh").size(), 1u);
        game.tap("确");
        game.wait(500);
        EXPECT_TRUE(game.isIn(Scene::SCENE_DESERT_DUNGEON));
    }
}

// The fight queue gathers entries poll after poll while its fights play; each keeps of its owner's name no more than
// a row draws.
TEST(DesertBoss, AQueueEntryKeepsOfItsOwnersNameWhatItDraws) {
    const std::string huge = longText("沙", 100'000);
    const desertDungeon::boss::QueueEntry entry =
        desertDungeon::boss::readQueueEntry({{"queueId", 1}, {"userName", huge}, {"areaId", 1}});
    // Comparing inside EXPECT_TRUE keeps both texts out of a failure's output, which then gives
    // only the size kept.
    EXPECT_TRUE(entry.userName == common::clipped(huge, common::longestRowText))
        << entry.userName.size() << " bytes kept";
}
