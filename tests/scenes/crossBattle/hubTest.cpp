/*
 * Checks the expedition's main view: scores, sortie button, notice pages, award period, reports,
 * countdowns and layout. openHub lays a test's changes over the server's enter reply, so a case
 * names only the fields it is about, and returns the merged body for comparison with the screen.
 * Helpers that catch a later reply have to be called before the tap that asks for it, as they fill
 * their result only when it passes. The layout tests compare the rectangles of drawn things, and
 * one test uses the model alone to see what it keeps of long texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "launch/screen.hpp"
#include "lib/common/characters.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/crossBattle/views/enter/model.hpp"
#include "server/feature.hpp"
#include "server/periods.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"

namespace {

constexpr auto sortieButton = "btn_gofight";
constexpr auto confirm = "确  定";
/// A taunt is written downwards, a character a line.
struct Taunt {
    const char* firstLine;
    const char* lastLine;
};
// The screen picks one of these by chance, so a test has to find out which one is showing.
constexpr Taunt taunts[] = {{"无", "儿!"}, {"你", "了?"}, {"谁", "战?"}, {"来", "人?"}};

/// `changes` are laid over the server's own enter reply; the hub's body as the client has it.
Json openHub(Client& game, const Json& changes = {}, CrossBattleHubParams params = {}) {
    // The edit runs after this function has registered it, so the body is shared between the two
    // and read only once the hub is drawn.
    auto body = std::make_shared<Json>();
    game.server().editNext("Anabasis.Enter", [changes, body](Json& reply) {
        reply.edit("Body").merge(changes);
        *body = reply["Body"];
    });
    game.open(crossBattleHubPath, SceneParams(params));
    game.expect("远征分数");
    game.wait(1500);
    return *body;
}

/// A notice's moment as its row tells it, in the servers' zone.
std::string shownTime(const Json& notice) {
    return server::inServersZone(notice["noteTime"].count(), "%Y-%m-%d %H:%M");
}

/// The next page of notices that the stand-in gives, once the client has asked for it.
std::shared_ptr<Json> nextNoticePage(Client& game) {
    // Empty until the reply passes; the caller must look into it only after the request has been
    // made.
    auto page = std::make_shared<Json>();
    game.server().editNext("Anabasis.GetNotices", [page](Json& reply) { *page = reply["Body"]["notices"]; });
    return page;
}

void showEndOfList(Client& game) {
    // Three drags of 700 each move the list by up to 2100, enough for the page lengths used here.
    for (int i = 0; i < 3; ++i) game.drag({375, 1200}, {375, 500});
}

// Strict comparisons: rectangles that only touch do not meet, such as one that ends at 100 and one
// that starts at 100.
bool meet(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

// Prices go by how many sorties were already bought: none makes the next cost 10, one makes it 20,
// and past the end of the list the last price holds, so 7 still gives 50.
Json sorties(Count fightNum, Count freeNum, Count hasBuy = 0) {
    return {
        {"fightPrice", Json::array({10, 20, 50})}, {"hasBuy", hasBuy}, {"fightNum", fightNum}, {"freeNum", freeNum}};
}

}

TEST(ExpeditionHub, ShowsBothAreasTheirScoresTheNoticeAndThePhase) {
    Client game = Client::inMainCity();
    const Json hub = openHub(game);
    EXPECT_EQ(game.server().lastSent("Anabasis.Enter")["enterType"], 1);
    game.expect("活动剩余时间:");
    ASSERT_EQ(hub["notices"].size(), 1u);
    game.expect(hub["notices"][0]["name"].string());
    game.expect(shownTime(hub["notices"][0]));
}

// Each row changes only what decides its case. A running challenge, ministers who are all spent,
// no sorties left and a battle not yet begun end in a message, while no free sortie with some left
// to buy ends in the price.
TEST(ExpeditionHub, TheSortieButtonDecidesByTheStatesAndCounts) {
    const struct {
        Json changes;
        std::string shown;
    } cases[] = {
        {{{"challengeState", 1}}, "正在挑战中不能出战"},
        {{{"fightState", 2}}, "没有可以出战的大臣"},
        {{{"fightState", -1}, {"fightNumInfo", sorties(0, 0)}}, "没有可出战次数"},
        {{{"fightState", 0}, {"fightNumInfo", sorties(3, 0, 0)}}, "10"},
        {{{"fightState", 0}, {"fightNumInfo", sorties(3, 0, 1)}}, "20"},
        {{{"fightState", 0}, {"fightNumInfo", sorties(3, 0, 7)}}, "50"},
        {{{"joinEndCd", -10}, {"startCd", 100}}, "活动还未开启"},
    };
    for (const auto& [changes, shown] : cases) {
        Client game = Client::inMainCity();
        openHub(game, changes);
        game.tap(sortieButton);
        game.expect(shown);
    }
}

TEST(ExpeditionHub, ABoughtSortieIsPaidWhateverTheSignAndThenMarchesOut) {
    for (const Count sign : {1, -1}) {
        Client game = Client::inMainCity();
        const Json hub = openHub(game, {{"fightState", 0}, {"fightNumInfo", sorties(3, 0)}});
        const auto goldBefore = roleRtUtils::getGoldNum();
        // The server may report the cost as 10 or as -10; the gold must fall by 10 for both.
        game.server().editNext("Anabasis.BuyFightCount", [sign](Json& reply) {
            reply.edit("Body").set("consume", {1, 4, 0, sign * 10});
        });
        game.tap(sortieButton);
        game.tap(confirm);
        EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 10) << sign;
        // The first tap only bought the sortie. The same button now starts the march, as there is
        // one to use.
        game.tap(sortieButton);
        game.wait(300);
        EXPECT_FALSE(game.sees(shownTime(hub["notices"][0]))) << "the billboard leaves with the march";
    }
}

TEST(ExpeditionHub, NoticesArePagedAndAFailedPageIsAskedAgain) {
    Client game = Client::inMainCity();
    // On the battle's last day, when all of its notices have been told.
    server::World& world = game.server().world();
    // Puts the server's time one hour before the round ends, since the offset grows by exactly the
    // distance from now to that point. Done before the hub opens, so that its notice is the newest
    // of the full set.
    world.clockOffset +=
        server::calendar::roundOf(server::calendar::expedition, world.now()).end - server::calendar::hour - world.now();
    const Json hub = openHub(game);
    const auto first = nextNoticePage(game);
    game.tap(hub["notices"][0]["name"].string());
    game.expect("2026");
    // The first page is asked for without an index; pages after it carry one.
    EXPECT_FALSE(game.server().lastSent("Anabasis.GetNotices").has("pageIndex"));
    ASSERT_EQ(first->size(), 10u);
    EXPECT_EQ((*first)[0], hub["notices"][0]) << "the newest first";
    // The page number must not advance on a failure: the second and third requests both ask for
    // page 2. If it did, ten notices would be skipped without a sign.
    game.server().refuseNext("Anabasis.GetNotices", "稍后再试");
    showEndOfList(game);
    game.tap("加载更多");
    game.tap(confirm);
    const auto second = nextNoticePage(game);
    game.tap("加载更多");
    const auto sent = game.server().sent("Anabasis.GetNotices");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1]["pageIndex"], 2);
    EXPECT_EQ(sent[2]["pageIndex"], 2);
    showEndOfList(game);
    // Checked before the last item is read, as an empty page has none.
    ASSERT_EQ(second->size(), 10u);
    game.expect(shownTime(second->items().back()));
    const auto third = nextNoticePage(game);
    game.tap("加载更多");
    showEndOfList(game);
    // 10 + 10 + 3 make the 23, and with the short last page the button for more disappears.
    ASSERT_EQ(third->size(), 3u) << "23 in all";
    game.expect(shownTime(third->items().back()));
    EXPECT_FALSE(game.sees("加载更多"));
}

// On a device in another zone the notices tell the servers' time, as chat does.
TEST(ExpeditionHub, NoticesTellTheServersTimeWhateverTheDevicesZone) {
    Client game = Client::inMainCity();
    game.clock().zone = {.offset = 0};
    // The zone is changed on a client that is already running, so it is started again and logged
    // in to work under the new one.
    game.relaunch();
    game.logIn();
    const Json hub = openHub(game);
    game.tap(hub["notices"][0]["name"].string());
    const Count moment = hub["notices"][0]["noteTime"].count();
    game.expect(shownTime(hub["notices"][0]));
    // The servers' zone is 8 hours ahead of the device's here. A notice of 20:00 would read 12:00
    // if the device's zone were used, and that is the text which must not show.
    EXPECT_FALSE(game.sees(server::inServersZone(moment - 8 * server::calendar::hour, "%Y-%m-%d %H:%M")));
}

// One who takes no part, or has not yet signed up, watches the battle: he may not sortie, challenge or set his line-up.
TEST(ExpeditionHub, OneWhoTakesNoPartHasNoSortieChallengeOrBattleInfo) {
    // Only 1 means that he takes part. Both other values lose all three buttons, yet the scores
    // are still drawn.
    for (const int isJoin : {-1, 2}) {
        Client game = Client::inMainCity();
        openHub(game, {{"isJoin", isJoin}});
        for (const char* button : {sortieButton, "btn_challenge", "btn_battle_info"}) {
            EXPECT_FALSE(game.sees(button)) << isJoin << " " << button;
        }
        game.expect("远征分数");
    }
    Client game = Client::inMainCity();
    openHub(game, {{"isJoin", 1}});
    for (const char* button : {sortieButton, "btn_challenge", "btn_battle_info"}) EXPECT_TRUE(game.sees(button));
}

TEST(ExpeditionHub, TheAwardPeriodSettlesUntilTheMvpArrives) {
    Client game = Client::inMainCity();
    // The battle ended 10 seconds ago and the award period has an hour left, but there is no
    // mvpInfo, which keeps the view at settling.
    const Json awardPeriod = {
        {"activityState", 1}, {"startCd", -100}, {"endCd", -10}, {"awardEndCd", 3600}, {"isWin", 1}};
    game.server().replyAlways("Anabasis.Enter", awardPeriod);
    game.open(crossBattleHubPath);
    game.expect("圣上请稍后,正在结算中...");
    EXPECT_FALSE(game.sees(sortieButton));
    // Replaces the standing reply, which has to be one for all requests because the view keeps
    // asking while it settles. The copy leaves the first body as it was.
    game.server().replyAlways("Anabasis.Enter",
                              Json(awardPeriod).merge({{"mvpInfo", {{"strArea", "APP1区"}, {"name", "远征魁首"}}}}));
    game.wait(6100);
    game.expect("远征魁首");
    game.expect("领奖剩余倒计时:");
    const auto enters = game.server().sent("Anabasis.Enter").size();
    // About twice the time in which the view asked again before, so a poll still running would
    // show up as a further request.
    game.wait(12'500);
    EXPECT_EQ(game.server().sent("Anabasis.Enter").size(), enters) << "the poll has stopped";
}

TEST(ExpeditionHub, AMinistersReportComesBeforeTheGradeChange) {
    Client game = Client::inMainCity();
    const Json grade = {{"gradeInfo", {{"strCurrent", "远征校尉"}, {"changeType", 1}}}};
    // The type and the minister's id come with the scene's parameters, as after a fight, while the
    // grade comes with the enter reply. Both dialogs are due at once, and the report has to go
    // first.
    openHub(game, grade, {.dialogType = 2, .ministerId = 1});
    game.expect("微臣出师不利，有负圣恩，还请皇上降罪！");
    EXPECT_FALSE(game.sees("远征校尉"));
    game.tap("朕要你何用？退下！");
    game.expect("高歌猛进，捷报连连！");
    game.expect("远征校尉");
}

TEST(ExpeditionHub, WithoutAReportTheGradeChangeShowsAtOnce) {
    // A changeType of 0 brings the words for a fall, and 1 those for a rise.
    Client game = Client::inMainCity();
    openHub(game, {{"gradeInfo", {{"strCurrent", "远征小兵"}, {"changeType", 0}, {"strTip", "再接再厉"}}}});
    game.expect("敌军大肆进犯！");
    game.expect("远征小兵");
}

TEST(ExpeditionHub, ACountdownThatRunsOutAsksAgainAndAnEndedCycleLeadsOut) {
    Client game = Client::inMainCity();
    openHub(game, {{"endCd", 2}, {"awardEndCd", 2}});
    // Queued after openHub so that it answers the second enter request, the one sent when the
    // countdown ends. openHub already waits for 1.5 of the 2 seconds, so nothing slow may come
    // before this line.
    game.server().replyNext("Anabasis.Enter", {{"activityState", -1}});
    game.wait(3000);
    game.expect("领奖期已结束！");
    game.tap(confirm);
    game.wait(1000);
    // With the whole cycle over, confirming leads out of the expedition instead of back to its
    // main view.
    EXPECT_TRUE(game.isIn(Scene::SCENE_WAR));
}

TEST(ExpeditionHub, TheDoorOpensTheHubOnceSignedUp) {
    Client game = Client::inMainCity();
    openDoor(game, "盛典", "跨服远征");
    game.expect("远征分数");
    EXPECT_EQ(game.server().lastSent("Anabasis.Enter")["enterType"], 1);
}

TEST(ExpeditionHub, TheTauntAndTheButtonsLeaveTheAreasAndOneAnotherClear) {
    // Different seeds make for different taunts, whose lengths differ, so that more than one
    // bubble is measured.
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Client game = Client::inMainCity({.seed = seed});
        openHub(game);
        game.wait(3500);
        // Sought by its last line, which also means that the taunt has been written to its end.
        const auto taunt = std::ranges::find_if(taunts, [&game](const Taunt& t) { return game.sees(t.lastLine); });
        // Fatal, because the iterator is read on the next line.
        ASSERT_NE(taunt, std::end(taunts)) << seed;
        const Rect top = game.locate(taunt->firstLine), bottom = game.locate(taunt->lastLine);
        // Joined from the first character's top and sides and the last line's bottom, as the lines
        // in between are separate texts.
        const Rect bubble = Rect::fromEdges(top.left(), top.top(), top.right(), bottom.bottom());
        for (const auto* label : {"远征分数", "【APP1区】", "【谷歌8区】"})
            for (const Rect& place : game.placesOf(label)) EXPECT_FALSE(meet(bubble, place)) << label;
        EXPECT_FALSE(meet(game.locate("btn_challenge"), game.locate(sortieButton)));
    }
}

TEST(ExpeditionHub, TheFightingMinistersFigureStaysOnTheScreen) {
    for (const auto& [state, tip] : {std::pair{"challengeState", "go_challenge"}, {"fightState", "go_fighting"}}) {
        Client game = Client::inMainCity();
        openHub(game, {{state, 1}, {"fightId", 1}});
        const Rect shown = game.locate(tip);
        // Whole, and not cut by the screen's edge.
        EXPECT_LT(shown.right(), SCREEN_W()) << tip;
        const std::vector<Rect> figures = game.placesOf("minister_half");
        ASSERT_EQ(figures.size(), 1u) << tip;
        EXPECT_LT(figures[0].right(), SCREEN_W()) << tip;
        // A sortie leaves the challenge button beside the figure, clear of it and of the battle-info button.
        if (!game.sees("btn_challenge")) continue;
        const Rect challenge = game.locate("btn_challenge");
        for (const Rect& other : {figures[0], shown, game.locate("btn_battle_info")})
            EXPECT_FALSE(meet(challenge, other)) << tip;
    }
}

// The notice pages pile up as the player reads back; each row keeps of its texts no more than it draws.
TEST(ExpeditionHub, ANoticeRowKeepsOfItsTextsWhatItDraws) {
    Client game = Client::inMainCity();
    // Three bytes for the character in UTF-8, so about 300,000 bytes in each of the four texts.
    const std::string huge = longText("征", 100'000);
    game.server().replyNext(
        "Anabasis.GetNotices",
        {{"totalPage", 2},
         {"currentPage", 1},
         {"notices", Json::array({{{"name", huge}, {"strArea", huge}, {"name2", huge}, {"strArea2", huge}}})}});
    const auto model = std::make_shared<crossBattle::enter::Model>();
    crossBattle::enter::NoticePage page;
    model->request_getNotices({.onSuccess = [&page](const crossBattle::enter::NoticePage& got) { page = got; }});
    game.wait(100);
    ASSERT_EQ(page.notices.size(), 1u);
    // The same cut that the model is expected to make when it reads a notice, so the comparison
    // follows the limit if that is changed.
    const std::string cut = common::clipped(huge, common::longestRowText);
    const auto& row = page.notices[0];
    for (const std::string& kept : {row.name, row.strArea, row.name2, row.strArea2})
        EXPECT_TRUE(kept == cut) << kept.size() << " bytes kept";
}
