/*
 * Plays the dragon boat overlay through a scripted client and checks both the texts on the screen
 * and the commands that reach the server. Each test builds its own client, and most then go
 * through openWithTeam, since the race, the requests and the refresh belong to a team. Scores are
 * written into the server's player before the overlay opens, and refusals, edits or held replies
 * are set up before the tap or opening that sends their command. What counts as proof is mostly a
 * pair: a visible text, and the last or only message sent under a numbered command.
 */
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/dragon.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/joinRequests.hpp"

namespace {

// The two spaces are part of the label, as in "接  受" and "跳  过", while "兑 换" has one.
constexpr auto confirm = "确  定";

// Needs a player who has no team yet, because it taps the button that creates one. It returns only
// when the list of teammates is up, so callers can tap the team's controls at once. After a
// reopening with the team already made, tests open the scene directly instead.
void openWithTeam(Client& game) {
    game.open(Scene::OVERLAY_DRANGONBOAT);
    game.tap("创建队伍");
    game.tap(confirm);
    game.expect("队友名单");
}

}

TEST(DragonBoatOverlay, ItTakesItsWindowFromTheStoreAndRacesOverNumericCommands) {
    Client game = Client::inMainCity();
    openWithTeam(game);
    EXPECT_TRUE(game.isIn(Scene::OVERLAY_DRANGONBOAT));
    EXPECT_EQ(game.server().lastSent("4541")["TeamName"], "承天大帝的队伍");
    EXPECT_TRUE(game.sees("12月29日至1月4日")) << "the week of the tests' day, from the store";

    game.tap("进入比赛");
    game.expect("预计成绩");
    EXPECT_FALSE(game.server().sent("4548").empty());
    game.tapNear("kit/plus", "0/20");
    game.tap("开始比赛");
    game.tap(confirm);
    game.tap("跳  过");
    game.expect("划船已结束");
    // ShenqiNum travels as a string that itself holds JSON, so it is parsed a second time here.
    // The assertion guards the dereferences below.
    const auto pairs = Json::parse(game.server().lastSent("45415")["ShenqiNum"].string());
    ASSERT_TRUE(pairs);
    EXPECT_THAT(pairs->items(), testing::Contains(Json::array({6, 1})));
    EXPECT_THAT(pairs->items(), testing::Contains(Json::array({7, 60})));
    // Contains ignores order and extra entries; the size pins the list to four pairs, so two more
    // travel beside those named above.
    EXPECT_EQ(pairs->size(), 4u);
    game.tap("划船已结束");
    game.expect("(2/3)");
    EXPECT_FALSE(game.sees("预计成绩"));
}

// The score of 9000 is past 8000 metres already, and still that row stays hidden: a row waits for
// the claim of another tier, not for the score alone. Claiming tier 1 brings up the 15000 metre
// row, which the score has not reached, while the 8000 metre row goes on waiting for tier 2.
TEST(DragonBoatOverlay, AClaimRevealsOnlyTheTiersThatItUnlocks) {
    Client game = Client::inMainCity();
    game.server().player().edit("dragonBoat").set("score", 9000);
    openWithTeam(game);
    game.tap("btn_activity_award_new");
    game.expect("成绩达1000米奖励 : ");
    EXPECT_FALSE(game.sees("成绩达8000米奖励 : "));   // waits for tier 2
    EXPECT_FALSE(game.sees("成绩达1.5万米奖励 : "));  // waits for tier 1

    game.tapNth("领取奖励", 1);
    EXPECT_EQ(game.server().lastSent("45416")["ListIndex"], 1);
    // The rewards shown for the claim are dismissed first; the line about the unlocked tier is
    // looked for after them.
    dismissRewards(game);
    game.expect("恭喜圣上解锁新一档奖励！");
    EXPECT_TRUE(game.sees("成绩达1.5万米奖励 : "));
    EXPECT_FALSE(game.sees("成绩达8000米奖励 : "));
}

TEST(DragonBoatOverlay, ARewardOrExchangeAnsweredAfterThePlayerHasLeftStillArrives) {
    const struct {
        const char* cmd;
        const char* tab;  ///< null for the first
        const char* button;
        int nth;
        // A function and not a value, because the holding is read twice: before the request, and
        // after the late reply.
        std::function<Count()> held;
        Count change;
    } cases[] = {
        {"45416", nullptr, "领取奖励", 1, [] { return roleRtUtils::getGoldNum(); }, 20},
        {"45411", "积分兑换", "兑 换", 2, [] { return propMod::getPropNumber(2).value_or(0); }, 1},
    };
    for (const auto& [cmd, tab, button, nth, held, change] : cases) {
        SCOPED_TRACE(cmd);
        Client game = Client::inMainCity();
        // One player serves both cases: 1200 metres reach the first tier for the claim, and 35
        // points pay for the exchange, which costs 20.
        game.server().player().edit("dragonBoat").set("score", 1200).set("dragonBoatScore", 35);
        openWithTeam(game);
        game.tap("btn_activity_award_new");
        game.expect("成绩达1000米奖励 : ");
        if (tab) game.tap(tab);
        const Count before = held();
        const auto reply = game.server().hold(cmd);
        game.tapNth(button, nth);
        // Without a request on its way the release below would deliver nothing, and the comparison
        // would say nothing about late replies.
        ASSERT_TRUE(reply.isWaiting());
        game.open(Scene::SCENE_MAIN_CITY);
        reply.release();
        EXPECT_EQ(held(), before + change);
    }
}

// The second purchase is stopped by the client: 35 points less 20 leave 15, which do not cover the
// raised price of 30. So the server hears of one exchange, not two.
TEST(DragonBoatOverlay, ExchangePricesRiseByTheirStep) {
    Client game = Client::inMainCity();
    game.server().player().edit("dragonBoat").set("dragonBoatScore", 35);
    openWithTeam(game);
    game.tap("btn_activity_award_new");
    game.tap("积分兑换");
    game.tapNth("兑 换", 2);  // 20, then 30
    game.expect("30");
    game.tapNth("兑 换", 2);
    game.expect("积分不足");
    EXPECT_EQ(game.server().sent("45411").size(), 1u);
    EXPECT_EQ(game.server().lastSent("45411")["ListIndex"], 2);
}

// The limits are the largest 32-bit signed number and 10^18. Work done once per allowed exchange,
// when the tab opens or a price is shown, would not end in time with either.
TEST(DragonBoatOverlay, AWildExchangeLimitOpensTheMallAtOnce) {
    for (const Count limit : {Count{2147483647}, Count{1'000'000'000'000'000'000}}) {
        Client game = Client::inMainCity();
        game.server().player().edit("dragonBoat").set("dragonBoatScore", 35);
        openWithTeam(game);
        // The offer starts at 20 and rises by 10, so one exchange turns the price into the 30
        // expected below. The list is replaced before the award view opens, and has a single
        // entry, so the plain tap can only mean that one.
        gConfigure::dragon().dragonExchange = Json::array({Json::array({1, 20, 10, limit})});
        game.tap("btn_activity_award_new");
        game.tap("积分兑换");
        game.tap("兑 换");
        game.expect("30");
        EXPECT_EQ(game.server().lastSent("45411")["ListIndex"], 1) << limit;
    }
}

TEST(DragonBoatOverlay, LeavingHidesItAndTheCoolDownsOutliveIt) {
    Client game = Client::inMainCity();
    openWithTeam(game);
    game.tap("刷新信息");
    game.expect("刷新冷却：");
    game.tap("kit/close");
    game.wait(100);
    EXPECT_FALSE(game.isIn(Scene::OVERLAY_DRANGONBOAT));

    game.open(Scene::OVERLAY_DRANGONBOAT);
    game.expect("刷新冷却：");
    // The countdown stands in the place of the button's label, so the two are not seen together.
    EXPECT_FALSE(game.sees("刷新信息"));
}

// The refusal has to be queued before the opening, which is what sends 4540. The overlay stays
// while the message is up, and goes only after the confirmation.
TEST(DragonBoatOverlay, AFailedEnterHidesItOnceTheErrorIsDismissed) {
    Client game = Client::inMainCity();
    game.server().refuseNext("4540", "活动维护中");
    game.open(Scene::OVERLAY_DRANGONBOAT);
    game.expect("活动维护中");
    EXPECT_TRUE(game.isIn(Scene::OVERLAY_DRANGONBOAT));
    game.tap(confirm);
    game.wait(100);
    EXPECT_FALSE(game.isIn(Scene::OVERLAY_DRANGONBOAT));
}

TEST(DragonBoatOverlay, ARefusedAuditShowsTheServersWordsAndDropsTheRow) {
    Client game = Client::inMainCity();
    openWithTeam(game);
    joinRequests::toHisBoat(game.server());
    // The reply to the acceptance is a refusal with its own message. The applicant's row goes all
    // the same: the count falls from 3 to 2, and the ordinary rejection after it brings it to 1.
    game.server().replyNextEnvelope("4544", {{"Stat", 1}, {"State", 2}, {"Message", "该玩家已加入其他队伍"}});
    game.tap("请求列表");
    game.expect("申请人数 : 3");
    game.tapNear("接  受", "渔舟唱晚");
    game.expect("该玩家已加入其他队伍");
    EXPECT_EQ(game.server().lastSent("4544")["Status"], 1);
    game.tap(confirm);
    game.expect("申请人数 : 2");
    game.tapNear("拒  绝", "龙门跃鲤");
    game.expect("申请人数 : 1");
    EXPECT_EQ(game.server().lastSent("4544")["Status"], 2);
}

TEST(DragonBoatOverlay, AnAcceptedApplicantStandsInTheTeamAfterARefresh) {
    Client game = Client::inMainCity();
    openWithTeam(game);
    joinRequests::toHisBoat(game.server());
    game.tap("请求列表");
    game.tapNear("接  受", "渔舟唱晚");
    game.expect("申请人数 : 2");
    game.tap("kit/close");
    game.expect("(2/5)");
    game.wait(11'000);
    game.tap("刷新信息");
    game.expect("刷新队伍成功！");
    // The same count is checked on both sides of the refresh: first as the acceptance left it,
    // then as the refreshed team has it.
    game.expect("(2/5)");
    EXPECT_TRUE(game.sees("渔舟唱晚"));
}

TEST(DragonBoatOverlay, HidingLetsTheWelfareHallBeneathAskForItsRedDotsAgain) {
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_WELFARE);
    openWithTeam(game);
    // Clears the record, so that a red dot request found below was sent by the closing and not by
    // the welfare hall's own opening.
    game.server().forgetSent();
    game.tap("kit/close");
    game.wait(300);
    EXPECT_TRUE(game.isIn(Scene::SCENE_WELFARE));
    EXPECT_FALSE(game.server().sent("RedDot.NewRedDotEnter").empty());
}

// A score of 1200 reaches the first tier only, so one claim leaves nothing to collect.
TEST(DragonBoatOverlay, TheAwardSignOfTheStandInFollowsTheOverlaysOwnTiers) {
    Client game = Client::inMainCity();
    game.server().player().edit("dragonBoat").set("score", 1200);
    openWithTeam(game);
    EXPECT_TRUE(game.sees("red_dot")) << "the first personal tier is reached";
    game.tap("btn_activity_award_new");
    game.expect("成绩达1000米奖励 : ");
    game.tapNth("领取奖励", 1);
    dismissRewards(game);
    game.tap("kit/close");
    game.wait(300);
    EXPECT_FALSE(game.sees("red_dot")) << "nothing is left to claim";
    // The first close took away the award view; this one closes the overlay itself.
    game.tap("kit/close");
    game.wait(300);
    game.open(Scene::OVERLAY_DRANGONBOAT);
    game.expect("队友名单");
    EXPECT_FALSE(game.sees("red_dot")) << "the next opening agrees";
}

TEST(DragonBoatOverlay, TheAwardButtonsRedMarkSitsOnTheButton) {
    Client game = Client::inMainCity();
    // The mark is switched on in the reply to the entry, so the test needs neither a score nor a
    // team.
    game.server().editNext("4540", [](Json& envelope) { envelope.set("RedDot", 1); });
    game.open(Scene::OVERLAY_DRANGONBOAT);
    game.expect("创建队伍");
    const Rect button = game.locate("btn_activity_award_new"), mark = game.locate("red_dot");
    EXPECT_TRUE(button.contains(mark.center())) << "the mark floats off the button";
    // Together with the next check this puts the mark in the upper right quarter of the button, as
    // y grows downwards.
    EXPECT_GT(mark.center().x, button.center().x);
    EXPECT_LT(mark.center().y, button.center().y);
}

// The race's days are those of its configuration, a new version every week: a session that passes Monday's midnight
// fetches it again with the windows, and the race opens on the week that has begun, before and after a new login.
TEST(DragonBoatOverlay, ASessionThatPassesMondaysMidnightOpensTheNewWeeksRace) {
    constexpr Millis hour = 3600 * 1000;
    constexpr auto lastWeek = "12月29日至1月4日", newWeek = "1月5日至1月11日";
    // The clock is moved before the login, so the session starts in the old week. The advance of
    // three and a half days less ten seconds ends at 23:59:50 on Sunday, which places the clients'
    // start at noon on Thursday 1 January.
    Client game = Client::atLogin();
    // Sunday 4 January, ten seconds before midnight.
    game.clock().advance(3 * 24 * hour + 12 * hour - 10'000);
    game.logIn();
    game.open(Scene::OVERLAY_DRANGONBOAT);
    game.expect(lastWeek);
    game.tap("kit/close");
    game.wait(100);
    game.server().forgetSent();

    // Twelve seconds carry the session about two seconds past midnight with the overlay closed, so
    // the fetch comes without the player opening anything.
    game.wait(12'000);
    EXPECT_EQ(game.server().sent("SendOut.GetConfigs").size(), 1u);
    EXPECT_EQ(game.server().lastSent("SendOut.GetConfigs")["Keys"], Json::array({"PropsDragonStr"}))
        << "only what has changed";
    game.open(Scene::OVERLAY_DRANGONBOAT);
    game.expect(newWeek);
    EXPECT_FALSE(game.sees(lastWeek));
    game.tap("创建队伍");
    game.tap(confirm);
    game.expect("队友名单");
    EXPECT_EQ(game.server().sent("Old.Enter").size(), 1u);

    // The second login checks that the new week also holds when the configuration is not fetched
    // in the middle of a session.
    game.tap("kit/close");
    game.backToLogin();
    game.logIn();
    game.open(Scene::OVERLAY_DRANGONBOAT);
    game.expect(newWeek);
}
