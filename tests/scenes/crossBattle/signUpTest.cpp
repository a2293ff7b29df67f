#include <gtest/gtest.h>

#include "modules/navigation/params/crossBattle.hpp"
#include "support/client.hpp"

namespace {

constexpr auto confirm = "确  定";
// Sign-up opened 60 ago and closes in 3600, ahead of the start at 7200, the end at 90000 and the
// awards' end at 180000. A test that moves one moment has to keep this order.
const Json signUpPhase = {
    {"activityState", 1}, {"joinStartCd", -60},    {"joinEndCd", 3600}, {"startCd", 7200},
    {"endCd", 90'000},    {"awardEndCd", 180'000}, {"isJoin", 2},       {"weekActivePointsRequired", 1000}};

// The edit must be in place before the view opens. The lambda holds its own copy of the changes,
// as it runs later, when the reply is made. Without changes the server's own reply stands.
void openSignUp(Client& game, const Json& changes = {}) {
    game.server().editNext("Anabasis.Enter", [changes](Json& reply) { reply.edit("Body").merge(changes); });
    game.open(crossBattleSignUpPath);
    game.wait(800);
}

}

TEST(ExpeditionSignUp, DuringSignUpTheMainButtonLeadsToTheLineUp) {
    Client game = Client::inMainCity();
    openSignUp(game, signUpPhase);
    EXPECT_FALSE(game.server().lastSent("Anabasis.Enter").has("enterType"));
    game.expect("报名剩余时间:");
    game.expect("报名限制：上周活跃值≥1000");
    game.tap("btn_signup");
    game.expect("阵容设置");
    game.tap("kit/close.png");
    game.expect("活动开启时间：");
}

TEST(ExpeditionSignUp, BeforeSignUpTheGreyButtonStillAnswers) {
    Client game = Client::inMainCity();
    openSignUp(game, Json(signUpPhase).merge({{"joinStartCd", 600}}));
    game.expect("报名开始倒计时:");
    game.tap("btn_signup");
    game.expect("报名还未开始");
}

TEST(ExpeditionSignUp, AfterSignUpTheBattlefieldLeadsToTheHub) {
    Client game = Client::inMainCity();
    openSignUp(game);
    game.expect("活动剩余时间:");
    game.tap("btn_gofield");
    game.expect("远征分数");
    EXPECT_EQ(game.server().lastSent("Anabasis.Enter")["enterType"], 1);
}

TEST(ExpeditionSignUp, AWaitingPlayerIsAskedAboutEverySecond) {
    Client game = Client::inMainCity();
    // The view keeps asking, so this reply has to hold for every request and not just for the next
    // one.
    game.server().replyAlways("Anabasis.Enter", {{"activityState", 1},
                                                 {"joinEndCd", -10},
                                                 {"startCd", -5},
                                                 {"endCd", 9000},
                                                 {"awardEndCd", 90'000},
                                                 {"isJoin", 4}});
    game.open(crossBattleSignUpPath);
    game.wait(500);
    const auto before = game.server().sent("Anabasis.Enter").size();
    game.wait(3100);
    // About three requests fall due in 3100 ms; asking for two leaves room for one that lands just
    // outside the wait.
    EXPECT_GE(game.server().sent("Anabasis.Enter").size(), before + 2);
    EXPECT_TRUE(game.sees("tip4"));
}

TEST(ExpeditionSignUp, AnExcludedPlayerSeesOnlyTheNotice) {
    Client game = Client::inMainCity();
    openSignUp(game, {{"isJoin", 3}});
    EXPECT_TRUE(game.sees("tip3"));
    EXPECT_FALSE(game.sees("霸榜"));
}

TEST(ExpeditionSignUp, TheSleepingSoldierTellsHisLinesInTurn) {
    Client game = Client::inMainCity();
    openSignUp(game, {{"activityState", -1}});
    game.expect("未开启");
    game.tap("solider_sleep");
    game.expect("啊？圣上！");
    // Taps 1 and 24 show the same line, so the lines come round after 23 taps.
    for (int i = 0; i < 23; ++i) game.tap("solider_sleep");
    game.expect("啊？圣上！");
    game.wait(2400);
    EXPECT_FALSE(game.sees("啊？圣上！"));
}

// The login's window of the expedition is sent in Unix seconds, as the sign-up's own: on a device in UTC, eight in the
// evening there is four in the morning of the next day on the servers' clock.
TEST(ExpeditionSignUp, TheLoginsWindowShowsTheServersDatesOnADeviceInAnyZone) {
    Client game = Client::inMainCity();
    game.clock().zone = {.offset = 0};
    game.relaunch();
    game.server().editNext("Old.Enter", [](Json& reply) {
        // The window runs from 20:00 UTC on 1 January 2026 to 20:00 UTC on 8 January. Read in the
        // device's zone it would show as 01.01~01.08; eight hours further on it is the 2nd and the
        // 9th.
        reply.edit("Body").edit("crossBattle").merge({{"startTime", 1'767'297'600}, {"endTime", 1'767'902'400}});
    });
    game.logIn();
    game.server().editNext("Anabasis.Enter", [](Json& reply) {
        // With these two fields gone, the view can take its dates only from the login's reply.
        reply.edit("Body").merge(signUpPhase).erase("startTime").erase("endTime");
    });
    game.open(crossBattleSignUpPath);
    game.expect("2026.01.02~2026.01.09");
}

// The opposing area's name, the limit banner, the flag and what stands below them leave one another clear, in the
// sign-up view and while the player waits for his battle.
TEST(ExpeditionSignUp, TheLimitBannerAndTheAreaNameStandClearOfTheFlagAndEachOther) {
    const auto meet = [](const Rect& a, const Rect& b) {
        // The comparisons are strict, so two boxes that merely share an edge do not meet.
        return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
    };
    const Json waiting = {{"activityState", 1},   {"joinEndCd", -10}, {"startCd", -5},     {"endCd", 9000},
                          {"awardEndCd", 90'000}, {"isJoin", 4},      {"enemyAreaId", 208}};
    for (const auto& [changes, below] :
         {std::pair{Json(signUpPhase).merge({{"enemyAreaId", 208}}), "btn_signup"}, std::pair{waiting, "tip4"}}) {
        Client game = Client::inMainCity();
        openSignUp(game, changes);
        const std::vector<Rect> shown = {game.locate("【谷歌8区】"), game.locate("fight_tip"),
                                         game.locate("battle_flag"), game.locate(below)};
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(meet(shown[a], shown[b])) << below << a << b;
    }
}
