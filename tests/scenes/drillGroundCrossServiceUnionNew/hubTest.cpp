#include <gtest/gtest.h>

#include "modules/player/roleRtUtils.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/enter/scene.hpp"
#include "support/client.hpp"

namespace {

constexpr auto battleButton = "btn_content";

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
    game.expect("铁骑校尉");
    EXPECT_TRUE(game.sees("但"));
    game.tap("即刻应战");
    game.expect("推荐大臣");
}

TEST(DrillGroundHub, WithoutASendTheRestoreBoxOffersTheOptions) {
    Client game = Client::inMainCity();
    openHub(game, {{"fightMinister", {{"state", -1}, {"extraNum", 0}, {"extraMaxNum", 2}}}});
    game.tap(battleButton);
    game.expect("道具出使:");
    game.expect("消耗100元宝");
    const auto goldBefore = roleRtUtils::getGoldNum();
    game.tapNth("使 用", 2);
    game.wait(500);
    EXPECT_EQ(game.server().lastSent("JiaoChangUnion.Restore")["nType"], 2);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100);
    game.expect("即刻应战");
}

TEST(DrillGroundHub, OutsideTheDayTheButtonSaysSoAndTakesNoPress) {
    Client game = Client::inMainCity();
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
    game.server().replyNext("JiaoChangUnion.Enter", {{"isStartGame", false}});
    game.server().replyNext("JiaoChangUnion.Enter", {{"isStartGame", false}});
    game.open(Scene::SCENE_CROSSSERVICE_UNION_DRILLGROUND);
    game.wait(4500);
    EXPECT_GE(game.server().sent("JiaoChangUnion.Enter").size(), 3u);
    const auto sent = game.server().sent("JiaoChangUnion.Enter").size();
    game.wait(7000);
    EXPECT_EQ(game.server().sent("JiaoChangUnion.Enter").size(), sent) << "the poll ends once the contest has started";
}

TEST(DrillGroundHub, DuringSignUpThePosterSignsTheUnionUpAndStaysOpen) {
    Client game = Client::inMainCity();
    const Count now = game.server().world().now();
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
    EXPECT_TRUE(game.sees("stamp/signup"));
    game.expect("报名剩余时间：");
}

TEST(DrillGroundHub, AChallengeSpendsALetterAndItsBoxCanBeLeftForNowOrGivenUp) {
    Client game = Client::inMainCity();
    openHub(game);
    game.tap("btn_challenge");
    game.expect("是否确认消耗");
    game.tap("确  定");
    game.expect("圣上可选择一个玩家进行挑战");
    game.expect("校场勇士1");
    game.tap("btn_close7");
    game.expect("是否确认退出挑战？");
    game.tap("暂时离开");
    EXPECT_FALSE(game.sees("圣上可选择一个玩家进行挑战"));
    EXPECT_TRUE(game.sees("text_wait"));
    game.tap(battleButton);
    game.expect("校场勇士1");
    EXPECT_EQ(game.server().sent("JiaoChangUnion.Challenge").size(), 1u) << "the same candidates, no second letter";
    game.tap("btn_close7");
    game.tap("放  弃");
    game.wait(500);
    EXPECT_EQ(game.server().sent("JiaoChangUnion.GiveUp").size(), 1u);
    EXPECT_FALSE(game.sees("圣上可选择一个玩家进行挑战"));
}
