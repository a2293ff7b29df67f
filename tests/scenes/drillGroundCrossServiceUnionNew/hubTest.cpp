/*
 * Plays the hub scene as a user would, by tapping captions and pictures, and checks the boxes it
 * opens and the commands it sends. Most tests enter through one helper that alters the server's
 * regular entry reply; the polling tests queue whole replies, used up one per request. State,
 * cooldown and dates in that reply decide what the battle button does and which strip or poster is
 * shown. The last tests give the hub very long lists and bound what it draws.
 */
#include <gtest/gtest.h>

#include "engine/display/inspect.hpp"
#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/scene.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"

namespace {

// Found by its picture, because the caption on the button changes with the state of the contest.
constexpr auto battleButton = "btn_content";

// Merges the changes into the regular reply, so a test names only the fields it cares about, and
// an empty value leaves the reply as it is. The edit is queued before the scene opens, since
// opening sends the entry, and it holds for that one reply. The lambda keeps its own copy of the
// changes because it runs later.
void openHub(Client& game, const Json& changes = {}) {
    game.server().editNext("JiaoChangUnion.Enter", [changes](Json& reply) { reply.edit("Body").merge(changes); });
    game.open(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND);
    game.expect("跨服联盟积分榜单");
    game.wait(500);
}

}

TEST(DrillGroundHub, TheBattleButtonMatchesAFreeSendAndTheOpponentSpeaksInColumns) {
    Client game = Client::inMainCity();
    openHub(game);
    game.expect("免费出使：1");
    game.tap(battleButton);
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.MatchCompetitor")["nType"], 1);
    game.expect("即刻应战");
    game.expect("苏听雪");
    // The speech is set in columns, so a single character is looked up instead of a phrase.
    EXPECT_TRUE(game.sees("但"));
    game.tap("即刻应战");
    game.expect("推荐大臣");
}

TEST(DrillGroundHub, WithoutASendTheRestoreBoxOffersTheOptions) {
    Client game = Client::inMainCity();
    // State -1 means that no send is left, which makes the battle button open the restore box
    // instead of looking for an opponent.
    openHub(game, {{"fightMinister", {{"state", -1}, {"extraNum", 0}, {"extraMaxNum", 2}}}});
    game.tap(battleButton);
    game.expect("道具出使:");
    game.expect("消耗100元宝");
    // Read before the purchase, so that the difference is the option's price of 100 alone.
    const auto goldBefore = roleRtUtils::getGoldNum();
    game.tapNth("使 用", 2);
    game.wait(500);
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.Restore")["nType"], 2);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100);
    game.expect("即刻应战");
}

TEST(DrillGroundHub, OutsideTheDayTheButtonSaysSoAndTakesNoPress) {
    Client game = Client::inMainCity();
    // By its dates the contest is running, from 1 to 4,000,000,000. Only the daily hours, 0 to 0,
    // leave no open time, so the caption and the dead button must come from the hours.
    openHub(game, {{"drillGroundCrossServiceUnion",
                    {{"picShowTime", 0},
                     {"beginTime", 1},
                     {"endTime", 4'000'000'000},
                     {"picHideTime", 4'000'000'001},
                     {"startHour", 0},
                     {"endHour", 0}}}});
    game.expect("非今日活动时间");
    game.tap(battleButton);
    EXPECT_TRUE(game.server().sent("JiaoChangUnion.MatchCompetitor").empty());
}

TEST(DrillGroundHub, TheStartIsPolledSilentlyUntilTheServerSaysSo) {
    Client game = Client::inMainCity();
    // Two entries say that the contest hasn't started; the third request gets the regular reply.
    // Three requests are therefore the least that can end the poll.
    game.server().replyNext("JiaoChangUnion.Enter", {{"isStartGame", false}});
    game.server().replyNext("JiaoChangUnion.Enter", {{"isStartGame", false}});
    game.open(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND);
    game.wait(4500);
    EXPECT_GE(game.server().sent("JiaoChangUnion.Enter").size(), 3u);
    const auto sent = game.server().sent("JiaoChangUnion.Enter").size();
    // Longer than the 4500 ms in which the earlier requests were made, so a poll still running
    // would show up in the count.
    game.wait(7000);
    EXPECT_EQ(game.server().sent("JiaoChangUnion.Enter").size(), sent) << "the poll ends once the contest has started";
}

TEST(DrillGroundHub, TheStartPollGoesOnAfterAReplyWithoutBodyAndEndsAtARefusal) {
    // Both kinds of refusal are tried, one without a message and one with a text, each on a fresh
    // client so that no queued reply is left over from the first round.
    for (const bool isQuiet : {false, true}) {
        Client game = Client::inMainCity();
        game.server().replyNext("JiaoChangUnion.Enter", {{"isStartGame", false}});
        // An envelope with a status but no Body says nothing about the start, so the poll has to
        // go on.
        game.server().replyNextEnvelope("JiaoChangUnion.Enter", {{"Stat", 1}});
        game.server().replyNext("JiaoChangUnion.Enter", {{"isStartGame", false}});
        if (isQuiet) {
            game.server().replyNextEnvelope("JiaoChangUnion.Enter", {{"Stat", 870702}, {"uiType", 2}});
        } else {
            game.server().refuseNext("JiaoChangUnion.Enter", "活动未开始");
        }
        // Must stay unused: if the poll went on after the refusal, this reply would keep it going
        // and the count would rise above 4.
        game.server().replyNext("JiaoChangUnion.Enter", {{"isStartGame", false}});
        game.open(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND);
        game.wait(5000);
        EXPECT_EQ(game.server().sent("JiaoChangUnion.Enter").size(), 3u) << "a reply without Body asks again";
        game.wait(9000);
        EXPECT_EQ(game.server().sent("JiaoChangUnion.Enter").size(), 4u) << "a refusal ends the poll " << isQuiet;
        // The poll runs in the background, so the refusal's text must not reach the player.
        EXPECT_FALSE(game.sees("活动未开始"));
    }
}

TEST(DrillGroundHub, DuringSignUpThePosterSignsTheUnionUpAndStaysOpen) {
    Client game = Client::inMainCity();
    // Taken from the server's clock, so the dates below stand in a fixed relation to what the
    // server calls now.
    const Count now = game.server().world().now();
    // The poster's time began a minute ago and the contest begins in an hour, which puts now
    // inside the sign-up period. The hours 0 to 24 keep the daily limit out of play.
    openHub(game, {{"isSignUp", false},
                   {"userSignUpState", false},
                   {"drillGroundCrossServiceUnion",
                    {{"picShowTime", now - 60},
                     {"beginTime", now + 3600},
                     {"endTime", now + 90'000},
                     {"picHideTime", now + 99'000},
                     {"startHour", 0},
                     {"endHour", 24}}}});
    game.expect("报名剩余时间：");
    game.expect("*仅限盟主/副盟主报名");
    game.expect("未报名");
    game.wait(1500);
    game.tap("btn_signup");
    EXPECT_EQ(game.server().sent("JiaoChangUnion.Signup").size(), 1u);
    // The stamp appears on the poster that is already open; the remaining time checked next shows
    // that signing up didn't close it.
    EXPECT_TRUE(game.sees("stamp/signup"));
    game.expect("报名剩余时间：");
}

TEST(DrillGroundHub, AChallengeSpendsALetterAndItsBoxCanBeLeftForNowOrGivenUp) {
    Client game = Client::inMainCity();
    openHub(game);
    game.tap("btn_challenge");
    game.expect("是否确认消耗");
    const Rect box = game.locate("assets/kit/panel.png"), confirm = game.locate("确  定");
    EXPECT_LE(confirm.y + confirm.height, box.y + box.height) << "the buttons stand on the box";
    game.tap("确  定");
    game.expect("圣上可选择一个玩家进行挑战");
    game.expect("陆青崖");
    // What shows of a figure is what its window on the card lets through.
    const std::vector<Rect> figures = game.placesOf("role_half/");
    ASSERT_EQ(figures.size(), 3u);
    for (const Rect& figure : figures) EXPECT_GT(figure.height, 300) << "the whole figure stands in its window";
    game.tap("btn_close7");
    game.expect("是否确认退出挑战？");
    // Leaving for now closes the box but keeps the challenge: the button changes to its waiting
    // look and later leads back to the same candidates.
    game.tap("暂时离开");
    EXPECT_FALSE(game.sees("圣上可选择一个玩家进行挑战"));
    EXPECT_TRUE(game.sees("text_wait"));
    game.tap(battleButton);
    game.expect("陆青崖");
    EXPECT_EQ(game.server().sent("JiaoChangUnion.Challenge").size(), 1u) << "the same candidates, no second letter";
    game.tap("btn_close7");
    // Giving up ends the challenge for good, so unlike leaving for now it has to be sent to the
    // server.
    game.tap("放  弃");
    game.wait(500);
    EXPECT_EQ(game.server().sent("JiaoChangUnion.GiveUp").size(), 1u);
    EXPECT_FALSE(game.sees("圣上可选择一个玩家进行挑战"));
}

TEST(DrillGroundHub, TheChallengeBoxsHintStandsClearOfItsCardsAndCloseButtonOnEveryPhone) {
    // The layout depends on the screen's height, so the hint is measured on a short and on a tall
    // phone.
    for (const int height : {1334, 1624}) {
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        openHub(game);
        game.tap("btn_challenge");
        game.tap("确  定");
        const Rect hint = game.locate("圣上可选择一个玩家进行挑战");
        EXPECT_GE(hint.top(), EX_T()) << height;
        EXPECT_FALSE(hint.overlaps(game.locate("btn_close7"))) << height;
        for (const Rect& card : game.placesOf("drillground_match_challenge_box"))
            EXPECT_FALSE(hint.overlaps(card)) << height;
    }
}

TEST(DrillGroundHub, WithTheOlderSwitchAChallengeCardLeadsIntoThePreparationAgainstThatPlayer) {
    Client game = Client::inMainCity();
    // Has to be set before the hub opens. With 0 the matches go out as MatchRival, where the newer
    // way sends MatchCompetitor.
    game.setSwitch("newDrillGroundUnion", 0);
    openHub(game);
    game.tap("btn_challenge");
    game.tap("确  定");
    game.expect("陆明轩");
    game.tapNth("btn_challenge_1", 2);
    game.expect("名臣列表");
    game.tap("出 战");
    game.expect("综合论战");
    EXPECT_TRUE(game.sees("陆明轩")) << "the one challenged is the one fought";
    EXPECT_FALSE(game.sees("苏听雪"));
    // A challenge names both the player and the minister sent against him, and uses nType 2.
    const Json match = game.server().lastSent("JiaoChangUnion.MatchRival");
    EXPECT_EQ(match["nType"], 2);
    EXPECT_TRUE(match.has("roleId"));
    EXPECT_TRUE(match.has("ministerId"));
}

TEST(DrillGroundHub, TheFigureLeadsToTheCatchingScreenDuringTheContest) {
    Client game = Client::inMainCity();
    openHub(game);
    game.tap("state1_default");
    game.expect("校场通缉令");
    EXPECT_EQ(game.server().sent("JiaoChangUnion.wanjiatongji").size(), 1u);
}

TEST(DrillGroundHub, ThePursuitButtonHandsOnTheStateOfTheSend) {
    Client game = Client::inMainCity();
    // A minister is already out, state 1 with id 3. The refusal at the end can only appear if the
    // hub passes this state on to the pursuit screen.
    openHub(game, {{"fightMinister", {{"state", 1}, {"id", 3}}}});
    game.tap("btn_pursuit");
    game.expect("追  击");
    // Picks the button closest to the given line of text, so the tap goes to that one entry of the
    // list.
    game.tapNear("追 击", "(君王等级：40)");
    game.expect("正在出战中，不能追击！");
}

TEST(DrillGroundHub, ACooldownCountsDownUnderTheStatusRulesAndItsEndEntersOnce) {
    {
        // This client ends with its block, before the second one is made.
        Client game = Client::inMainCity();
        openHub(game, {{"isSignUp", false}, {"fightMinister", {{"state", -1}, {"cd", 4}}}});
        EXPECT_FALSE(game.sees("00:00:0")) << "the strip of a union that has not signed up says so from the start";
        EXPECT_TRUE(game.sees("未报名"));
    }
    Client game = Client::inMainCity();
    // Only this first entry is edited; the one sent when the countdown ends gets the server's
    // regular reply.
    openHub(game, {{"fightMinister", {{"state", -1}, {"cd", 4}}}});
    game.expect("00:00:0");
    // Counted while the 4 seconds still run. The wait of 6 seconds passes their end and must add
    // exactly one entry; the next 3 seconds must add none.
    const auto enters = game.server().sent("JiaoChangUnion.Enter").size();
    game.wait(6000);
    EXPECT_EQ(game.server().sent("JiaoChangUnion.Enter").size(), enters + 1);
    game.wait(3000);
    EXPECT_EQ(game.server().sent("JiaoChangUnion.Enter").size(), enters + 1);
}

TEST(DrillGroundHub, TheGradesOfALongListAreMadeAsTheyComeNearTheWindow) {
    Client game = Client::inMainCity();
    Json grades = Json::array();
    // The ids run from 7 down to 1 and start again, while the score rises by 100 a row. Row 1 has
    // grade 6, the player's own, and needs 100, which is the text looked for below.
    for (int i = 0; i < 20'000; ++i) grades.push({{"gradeId", 7 - i % 7}, {"needScore", 100 * i}});
    openHub(game, {{"gradeDetails", grades}, {"myGradeId", 6}});
    const int before = display::objectCount();
    game.tap("rank6_word");
    game.expect("段位说明");
    game.expect("分数要求：100分");
    // Even one object for each of the 20,000 rows would break this limit.
    EXPECT_LT(display::objectCount(), before + 1000) << "only the grades near the window";
}

TEST(DrillGroundHub, TheRestoreBoxHoldsTheOptionsThatFitOnTheScreen) {
    Client game = Client::inMainCity();
    Json options = Json::array();
    // All options are alike, so counting one caption tells how many of them were drawn.
    for (int i = 0; i < 20'000; ++i) options.push({{"id", 2}, {"award", {1, 4, 0, 100}}});
    openHub(game,
            {{"fightMinister", {{"state", -1}, {"extraNum", 0}, {"extraMaxNum", 2}}}, {"recoverTreasure", options}});
    game.tap(battleButton);
    game.expect("道具出使:");
    EXPECT_GE(game.count("消耗100元宝"), 2);
    EXPECT_LE(game.locate("提  示").top(), game.locate("道具出使:").top()) << "the box stands on the screen";
    // At least two options must be offered, but far fewer than the 20,000 sent, since the box has
    // to fit on the screen.
    EXPECT_LT(game.count("消耗100元宝"), 10);
}
