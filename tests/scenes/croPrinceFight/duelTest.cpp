/*
 * Plays the crown prince duel through a simulated client and a test server: a test queues or edits
 * replies, opens the scene, taps what is drawn, then checks the screen against the requests that
 * were sent. Some tests call the model, the notice sort or the line draw directly, without the
 * scene. The arrays from my and enemy set what the client is told, while the server keeps a duel
 * record of its own under "royalWar", so a test whose result the server decides may have to write
 * both. A reply must be queued or held before the tap or opening that asks for it.
 */
#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "launch/screen.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/routeRtUtils.hpp"
#include "scenes/croPrinceFight/scene.hpp"
#include "store/items.hpp"
#include "store/minister.hpp"
#include "store/prince.hpp"
#include "store/role.hpp"
#include "support/cityDoors.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"

namespace {

namespace duel = croPrinceFight;

constexpr auto askingWords = "儿臣请求出使";
constexpr auto restingWords = "儿臣正在休息中";
constexpr auto fightButton = "开  战";
constexpr auto skipButton = "跳  过";
constexpr auto card = "box/base_new";

// Seconds on the scale in which the duel's record keeps its last return of sorties, so that a test
// can place that moment in the past by subtraction.
Count since2010() { return timelib::getServer2010Stamp().seconds; }

/// The player's record with those sorties, last given back that long ago, and a pending award.
Json my(Count fightTimes, Count secondsAgo, Json award = Json::array(), Count arrows = 3) {
    // Meaning goes by position: 0 is the attack streak, 3 the arrows, 4 the defence streak, 5 the
    // sorties left, 6 the moment they were last given back and 7 the pending award, empty for
    // none. The 5819 is what the model reports as blood. Tests overwrite position 0 and read
    // position 5 by number, so the order has to stay.
    return Json::array({0, 5819, 5819, arrows, 2, fightTimes, since2010() - secondsAgo, award, 0});
}

// One opponent inside an outer array; an empty outer array means that there is none. With state 0
// the prince asks to be sent out, with 1 the main view offers "挑战中" and with 2 "出使中". Each hit
// counts for a tenth: 3 hits on his 1000 blood show as 30%, and a fourth leaves 600.
Json enemy(int state = 0, int hits = 0) {
    return Json::array(
        {1000, hits, 3, Json::array({150, 172, 160, 179}), "清辞", 10101, "顾氏承乾", 0, 20, 1001, state});
}

void enterDuel(Client& game, const Json& mine, const Json& rival = enemy()) {
    // Only this one enter reply is replaced. Requests after it are answered from the server's own
    // duel, which knows nothing of the arrays passed here.
    game.server().replyNext("RoyalWar.Enter", {{"My", mine}, {"Enemy", rival}, {"Notice", Json::array()}});
    game.open(std::string(duel::scenePath));
    game.wait(500);
}

/// The player's prince in the pre-fight view, whose tap shoots.
void tapOurPrince(Client& game) { game.tap({170, screenH() - 560}); }

// Takes the whole path from the main view to the end of a fight: the request to go, its approval,
// the pre-fight view, then the fight cut short. It needs an opponent in state 0 and a sortie left.
// The long wait lets the fight begin, since the skip button is tapped without waiting for it to
// appear.
void fightAgainstTheMatchedPrince(Client& game) {
    game.tap(askingWords);
    game.tap("准奏");
    game.tap(fightButton);
    game.wait(3500);
    game.tap(skipButton);
    game.wait(300);
}

}

// The hour must be exceeded, not just reached: 3600 seconds give nothing and 3601 give one. The
// last row starts with 3 sorties and three full hours, yet ends at the cap of 4, while the stored
// moment still moves by all 10800 seconds, so hours beyond the cap are used up and not saved. The
// remainder, 5 seconds there, stays on the clock for the next sortie.
TEST(Duel, SortiesComeBackByTheFullHourUpToTheCap) {
    const struct {
        Count fightTimes, secondsAgo;
        Count sorties;
        Count lastTimeMoved;
    } cases[] = {{0, 3600, 0, 0}, {0, 3601, 1, 3600}, {0, 7201, 2, 7200}, {3, 3 * 3600 + 5, 4, 10800}};
    for (const auto& [fightTimes, secondsAgo, sorties, lastTimeMoved] : cases) {
        Client game = Client::inMainCity();
        game.server().replyNext("RoyalWar.Enter", {{"My", my(fightTimes, secondsAgo)}, {"Enemy", enemy()}});
        const auto model = std::make_shared<duel::Model>();
        model->requireEnterFight({});
        game.wait(300);
        // Read before the call, because addFightTimes moves this moment and the test wants the
        // distance.
        const Stamp2010 before = model->getData().my->lastTime;
        model->addFightTimes();
        EXPECT_EQ(model->getData().my->fightTimes, sorties) << secondsAgo;
        EXPECT_EQ(model->getData().my->lastTime - before, lastTimeMoved) << secondsAgo;
    }
}

// Higher streak first, then the later date, then the later time. So d leads with 6 although its
// date is the oldest, c beats b by the hour on the same day, and a and e, equal in all three, stay
// in the order they were given, which takes a stable sort.
TEST(Duel, NoticesGoByStreakThenDateThenTimeAndTiesKeepTheirOrder) {
    std::vector<duel::Notice> notices = {{.holderName = "a", .date = "2026-01-01", .time = "09:00", .streak = 3},
                                         {.holderName = "b", .date = "2026-01-02", .time = "08:00", .streak = 3},
                                         {.holderName = "c", .date = "2026-01-02", .time = "10:00", .streak = 3},
                                         {.holderName = "d", .date = "2025-12-01", .time = "10:00", .streak = 6},
                                         {.holderName = "e", .date = "2026-01-01", .time = "09:00", .streak = 3}};
    std::string order;
    for (const duel::Notice& notice : duel::sortNoticeItem(notices)) order += notice.holderName;
    EXPECT_EQ(order, "dcbae");
}

// The client is told of a streak of 0, so one win leaves 4 of the 5 that earn a draw. The server
// counts on its own record, where the same win is the fifth, and so the draw opens after the
// result view all the same.
TEST(Duel, ASortieFoughtAndWonRaisesTheStreakAndComesBackToTheMainView) {
    Client game = Client::inMainCity();
    enterDuel(game, my(2, 600));
    EXPECT_TRUE(game.sees("出使次数: 2/4"));
    fightAgainstTheMatchedPrince(game);
    game.expect("进攻连胜数：");
    EXPECT_TRUE(game.sees("再连胜4场获得抽奖机会"));
    // A tap on an empty part closes the result view; only then are the cards in reach.
    game.tap({375, 300});
    EXPECT_TRUE(game.sees("请翻选以下任一牌子")) << "the server's fifth straight win brought an award";
    game.tapNth(card, 1);
    // Time for the cards to finish turning, so that the next tap closes the draw.
    game.wait(2500);
    game.tap({375, 200});
    game.expect("当前进攻");
    EXPECT_EQ(game.server().sent("RoyalWar.ChangeReward").size(), 1u);
    EXPECT_TRUE(game.sees("出使次数: 1/4")) << "a sortie was used";
    EXPECT_TRUE(game.sees("green1/1")) << "the streak of one win";
    EXPECT_EQ(game.server().sent("RoyalWar.Fight").size(), 1u);
}

TEST(Duel, ALostFightEndsTheStreakAndAChallengeUsesNoSortie) {
    Client game = Client::inMainCity();
    // Nothing but the strikes at position 3 of AttackStr is replaced, and the rest of the server's
    // reply stays. With these two the screen has a defeat to tell.
    game.server().editNext("RoyalWar.Fight", [](Json& reply) {
        Json& attack = reply.edit("Body").edit("AttackStr");
        attack.editItems()[3] = Json::array({Json::array({1, 0, 100}), Json::array({2, 0, 200})});
    });
    Json mine = my(2, 600);
    // A streak of 4, so that its fall to zero is a real change.
    mine.editItems()[0] = 4;
    // The server holds the challenge that the duel shows under way.
    server::World& world = game.server().world();
    // Set before the scene opens and with the same arrays that the client gets, so that the fight
    // request meets a server that also sees a challenge in state 1.
    world.players[world.latestPlayerKey].set(
        "royalWar", {{"my", mine}, {"enemy", enemy(1)}, {"rivalIndex", 0}, {"messages", Json::array()}});
    enterDuel(game, mine, enemy(1));
    game.tap("挑战中");
    game.tap(fightButton);
    game.wait(3500);
    game.tap(skipButton);
    game.expect("进攻连胜数归零");
    game.wait(300);
    game.tap({375, 300});
    game.expect("当前进攻");
    // Still the 2 that he came with: a challenge is not paid for with a sortie, unlike the fight
    // against a matched prince, which takes 2 to 1.
    EXPECT_TRUE(game.sees("出使次数: 2/4"));
}

// The second row has both reasons to refuse, no arrows and 9 hits, and expects the toast about the
// hits: room is checked before arrows. A refused shot must not reach the server either.
TEST(Duel, ArrowsAreShotOnlyWhileThereAreAnyAndTheOtherPrinceHasRoom) {
    const struct {
        Count arrows;
        int hits;
        const char* toast;
    } cases[] = {{0, 0, "今日太子没带弓箭，不能射他啊！"},
                 {0, 9, "不能再射了，再射真变刺猬了！"},
                 {2, 9, "不能再射了，再射真变刺猬了！"}};
    for (const auto& [arrows, hits, toast] : cases) {
        Client game = Client::inMainCity();
        enterDuel(game, my(1, 600, Json::array(), arrows), enemy(2, hits));
        game.tap("出使中");
        game.wait(1200);
        tapOurPrince(game);
        EXPECT_TRUE(game.sees(toast)) << arrows << " " << hits;
        EXPECT_TRUE(game.server().sent("RoyalWar.UsingArrow").empty());
    }
    Client game = Client::inMainCity();
    // One arrow and 3 hits, so a single shot is allowed and the next one is not.
    enterDuel(game, my(1, 600, Json::array(), 1), enemy(2, 3));
    game.tap("出使中");
    game.wait(1200);
    EXPECT_TRUE(game.sees("30%"));
    tapOurPrince(game);
    // The shot is sent only after it has been confirmed.
    game.tap("确");
    game.wait(2000);
    EXPECT_EQ(game.server().lastSent("RoyalWar.UsingArrow")["Number"], 1);
    EXPECT_TRUE(game.sees("40%"));
    EXPECT_TRUE(game.sees("血量：600"));
    tapOurPrince(game);
    // Once the last arrow has been shot during the visit the toast differs from the one for a
    // prince who came without any.
    EXPECT_TRUE(game.sees("弓箭数量不足！"));
}

TEST(Duel, APendingAwardIsDrawnFromSixCardsAndTheTurnedOneIsCredited) {
    Client game = Client::inMainCity();
    const Count before = valueOr(gConfigure::treasure(), 20).number;
    game.server().replyNext("RoyalWar.ChangeReward", Json::object());
    // In the award, position 1 is the item's id, 20, and position 3 its count, 1. With an award
    // pending the draw opens by itself on entering.
    enterDuel(game, my(2, 600, Json::array({2, 20, 0, 1})));
    EXPECT_EQ(game.count(card), 6);
    game.tapNth(card, 2);
    game.wait(500);
    EXPECT_EQ(game.server().sent("RoyalWar.ChangeReward").size(), 1u);
    // The model's store of items is credited by the client from the award it already holds, as the
    // claim's reply here is an empty object.
    EXPECT_EQ(valueOr(gConfigure::treasure(), 20).number, before + 1);
    game.tap({375, 200});
    // The first tap beside the cards turns the remaining ones face up, so no card back is left; it
    // takes the second tap to close the draw.
    EXPECT_EQ(game.count(card), 0) << "a tap before all are open shows them all";
    game.tap({375, 200});
    game.wait(300);
    EXPECT_TRUE(game.sees("当前进攻"));
    EXPECT_EQ(game.count(card), 0);
}

// The credit must not hang on the view that sent the claim: that view is gone when the reply
// comes, and an award that the server has given would otherwise be missing from the player's items
// until they are loaded anew.
TEST(Duel, ACardWhoseClaimIsAnsweredAfterThePlayerHasLeftIsStillCredited) {
    Client game = Client::inMainCity();
    const Count before = valueOr(gConfigure::treasure(), 20).number;
    enterDuel(game, my(2, 600, Json::array({2, 20, 0, 1})));
    // Held before the tap, so that the claim is still open when the scene changes.
    const auto claim = game.server().hold("RoyalWar.ChangeReward");
    game.tapNth(card, 2);
    game.open(Scene::SCENE_MAIN_CITY);
    claim.answer(Json::object());
    EXPECT_EQ(valueOr(gConfigure::treasure(), 20).number, before + 1);
}

TEST(Duel, ARestingPrinceCountsDownAndAsksForTheNextOpponentAtTheEnd) {
    Client game = Client::inMainCity();
    // 3570 seconds have passed since the last return, which leaves 30 of the hour, and there is
    // neither a sortie nor an opponent.
    enterDuel(game, my(0, 3600 - 30), Json::array());
    // The server's own duel stands where the screen's does: its sortie comes back with the hour.
    game.server().player().edit("royalWar").set("my", my(0, 3600 - 30));
    EXPECT_FALSE(game.sees(restingWords)) << "hidden until the prince is tapped";
    game.tap("crown_prince");
    EXPECT_TRUE(game.sees(restingWords));
    // The last digit is left open because a second may have gone by, or be added, between the
    // entry and this look.
    EXPECT_TRUE(game.sees("（倒计时：00:00:3"));
    // Longer than the 30 seconds that are left, so the countdown runs out and asks for an opponent
    // by itself. Exactly one request shows that reaching the end does not ask again on later
    // ticks.
    game.wait(40'000);
    EXPECT_EQ(game.server().sent("RoyalWar.GetEnemy").size(), 1u);
    game.expect(askingWords);
}

TEST(Duel, SortiesThatCameBackWhileHeWasAwayAreTheServersToo) {
    // He left with none and comes back hours later: the screen counts the hours' sorties, and so does the server, so
    // that the sortie that the screen offers is granted rather than answered "太子正在出使中！" for ever.
    Client game = Client::inMainCity();
    game.open(std::string(duel::scenePath));
    game.wait(500);
    game.open(Scene::SCENE_MAIN_CITY);
    // Two and a half hours: two full ones count and the half hour is left over.
    game.server().player().edit("royalWar").set("my", my(0, 2 * 3600 + 1800));
    game.open(std::string(duel::scenePath));
    game.wait(500);
    game.tap(askingWords);
    game.tap("准奏");
    EXPECT_FALSE(game.sees("太子正在出使中！"));
    game.expect(fightButton);
    game.tap(fightButton);
    game.wait(3500);
    // Position 5 of the server's own record. Had the server not counted the returned sorties,
    // there would be none to take this one from.
    EXPECT_EQ(game.server().player()["royalWar"]["my"][5].count(), 1) << "two came back, the fight took one";
}

// Arrows go from 3 to 4 with a single claim and to 5 with the claim for all that remain. A single
// row's claim carried Type 1, the one for all carries 0, so the two must not be mixed up.
TEST(Duel, DefenceMessagesTellEachVisitAndTheirArrowsAreClaimedOnceOrAllAtOnce) {
    Client game = Client::inMainCity();
    enterDuel(game, my(2, 600));
    game.tap("来访");
    game.expect("来访消息");
    EXPECT_TRUE(game.sees("派遣皇太子前来挑衅，我方皇太子连中2箭含恨告"));
    EXPECT_TRUE(game.sees("被我方皇太子数落而回，我"));
    EXPECT_TRUE(game.sees("我的弓箭数量: 3"));
    game.tapNth("领 取", 1);
    EXPECT_EQ(game.server().lastSent("RoyalWar.OneKeyToDraw")["Type"], 1);
    EXPECT_TRUE(game.sees("我的弓箭数量: 4"));
    // A claimed row loses its button, so the second of the two rows is the only one left to claim.
    EXPECT_EQ(game.count("领 取"), 1);

    game.tap("一键领取");
    EXPECT_EQ(game.count("stamp/geted"), 2) << "stamped before the reply";
    EXPECT_EQ(game.server().lastSent("RoyalWar.OneKeyToDraw")["Type"], 0);
    EXPECT_TRUE(game.sees("我的弓箭数量: 5"));
}

// The model is used without a scene. A reply that lacks a field it needs must neither change the
// data nor call back, for a caller would go on to draw from data that is not there.
TEST(Duel, RepliesWithoutTheirFieldsLeaveTheDuelAsItWas) {
    Client game = Client::inMainCity();
    const auto model = std::make_shared<duel::Model>();
    int called = 0;
    game.server().replyNext("RoyalWar.Enter", {{"Enemy", enemy()}});
    model->requireEnterFight({[&] { ++called; }});
    game.wait(300);
    EXPECT_FALSE(model->getData().my) << "an enter reply without My changes nothing";
    EXPECT_FALSE(model->getData().enemy);
    EXPECT_EQ(called, 0);

    game.server().replyNext("RoyalWar.Enter", {{"My", my(2, 600)}, {"Enemy", enemy()}});
    model->requireEnterFight({[&] { ++called; }});
    game.wait(300);
    // Fatal on purpose: the checks below read through my, which is set only if this reply was
    // taken in.
    ASSERT_EQ(called, 1);
    // Each body has one of the two fields that a fight reply needs and lacks the other, so each is
    // tested as missing by itself.
    for (const Json& body : {Json{{"AttackStr", Json::array({1, 1, 1, Json::array()})}},
                             Json{{"My", Json::array({10, Json::array(), 0, 0})}}}) {
        game.server().replyNext("RoyalWar.Fight", body);
        model->requireToFight({[&](const duel::FightReply&) { ++called; }}, false);
        game.wait(300);
    }
    EXPECT_EQ(called, 1) << "a fight reply without My or AttackStr calls nothing back";
    EXPECT_EQ(model->getData().my->fightTimes, 2) << "and uses no sortie";
    EXPECT_EQ(model->getData().my->blood, 5819);

    game.server().replyNext("RoyalWar.Leaderboard", Json::object());
    game.server().replyNext("RoyalWar.Allow", {{"Status", 1}});
    model->requireRankData({[&](const std::vector<duel::Board>&) { ++called; }});
    model->requireAllowFight({[&](int) { ++called; }});
    game.wait(500);
    // One from entering, one from the empty leaderboard and one from the allowance: these two
    // replies do call back with fields missing, unlike the fight's.
    EXPECT_EQ(called, 3);
    EXPECT_EQ(model->getData().my->defendWin, 2) << "a missing DN leaves the defence streak";
    EXPECT_TRUE(model->getData().enemy) << "a missing Enemy leaves the opponent";
}

TEST(Duel, AnAcceptedChallengeTakesThePlaceOfTheViewItCameFrom) {
    Client game = Client::inMainCity();
    // The item that pays for a challenge. Two are given so that the fall to 1 can be told from
    // having none.
    gConfigure::treasure()[82].number = 2;
    // One notice by position: 2 is the streak's holder, 3 and 4 date and time, 5 his id, 7 his
    // area, 8 the kind, 0 for a running streak and 1 for an ended one, and 10 the length of the
    // streak.
    const Json notice = Json::array({"", 0, "长风", "2026-01-01", "09:15:00", 30102, 0, 10102, 0, 1, 6});
    game.server().replyNext("RoyalWar.Enter", {{"My", my(2, 600)}, {"Enemy", Json::array()}, {"Notice", notice}});
    game.open(std::string(duel::scenePath));
    game.tap("成功抵御");
    game.tapNth("挑  战", 1);
    game.tap("确");
    game.expect("暗箭数量");
    EXPECT_EQ(game.server().sent("RoyalWar.Challenge").size(), 1u);
    EXPECT_FALSE(game.sees("当前进攻")) << "the main view is gone";
    EXPECT_EQ(valueOr(gConfigure::treasure(), 82).number, 1);
    game.tap("close");
    game.expect("当前进攻");
    // Closing the pre-fight view builds the main view again. If the old one had merely been
    // covered there would be two now, each with a countdown running.
    EXPECT_EQ(game.count("当前进攻"), 1) << "one main view, one countdown";
}

/// The visit log and a challenge answer after the player has left: nothing is drawn, and nothing breaks.
TEST(Duel, AReplyThatComesAfterTheDuelIsLeftIsLetGo) {
    const struct {
        const char* cmd;
        Fn<void(Client&)> ask;
    } cases[] = {{"RoyalWar.DefendMessage", [](Client& game) { game.tap("btn_visit_new"); }},
                 {"RoyalWar.Challenge", [](Client& game) {
                      game.tap("成功抵御");
                      game.tapNth("挑  战", 1);
                      game.tap("确");
                  }}};
    for (const auto& [cmd, ask] : cases) {
        SCOPED_TRACE(cmd);
        Client game = Client::inMainCity();
        gConfigure::treasure()[82].number = 2;
        const Json notice = Json::array({"", 0, "长风", "2026-01-01", "09:15:00", 30102, 0, 10102, 0, 1, 6});
        game.server().replyNext("RoyalWar.Enter", {{"My", my(2, 600)}, {"Enemy", Json::array()}, {"Notice", notice}});
        game.open(std::string(duel::scenePath));
        // Held only once the scene is open and before the taps of the case, so that it catches the
        // request that these make.
        const auto reply = game.server().hold(cmd);
        ask(game);
        // Without this the test could pass because no request was ever sent.
        ASSERT_TRUE(reply.isWaiting());
        game.open(Scene::SCENE_STRENGTH);
        reply.release();
        game.wait(500);
        EXPECT_TRUE(game.isIn(Scene::SCENE_STRENGTH));
        EXPECT_FALSE(game.sees("暗箭数量"));
    }
}

TEST(Duel, AFailedClaimFreesItsCardAndAnEmptyPoolTurnsTheChosenOneAlone) {
    // A claim that ends unrevealed, with a pop-up or quietly, frees its card.
    for (const bool isQuiet : {false, true}) {
        Client game = Client::inMainCity();
        // With an empty pool there is nothing to put on the cards that were not chosen.
        gConfigure::princeFight().awardT.clear();
        if (isQuiet) {
            // This failure shows no pop-up, while the refusal in the other branch does and has to
            // be confirmed before the cards can be tapped again.
            game.server().replyNextEnvelope("RoyalWar.ChangeReward", {{"Stat", 870702}, {"uiType", 2}});
        } else {
            game.server().refuseNext("RoyalWar.ChangeReward", "暂无连胜奖励");
        }
        enterDuel(game, my(2, 600, Json::array({2, 20, 0, 1})));
        game.tapNth(card, 2);
        game.wait(500);
        if (!isQuiet) game.tap("确  定");
        game.server().replyNext("RoyalWar.ChangeReward", Json::object());
        game.tapNth(card, 2);
        game.wait(500);
        EXPECT_EQ(game.server().sent("RoyalWar.ChangeReward").size(), 2u)
            << "the failed card takes a tap again " << isQuiet;
        game.wait(2500);
        // Six cards less the one that was turned.
        EXPECT_EQ(game.count(card), 5) << "without decoys the others stay face down";
        game.tap({375, 200});
        game.wait(300);
        EXPECT_EQ(game.count(card), 0) << "and the draw closes as usual";
        EXPECT_TRUE(game.sees("当前进攻"));
    }
}

TEST(Duel, ADoublingPoolShowsTheCountAndThenTwiceIt) {
    Client game = Client::inMainCity();
    // The award's count is 3, so the card first shows +3 and then 2 × 3 = +6. The look for a
    // missing +6 has to stand between the two, or it would say nothing about their order.
    gConfigure::princeFight().isDouble = 1;
    game.server().replyNext("RoyalWar.ChangeReward", Json::object());
    enterDuel(game, my(2, 600, Json::array({2, 20, 0, 3})));
    game.tapNth(card, 1);
    game.expect("+3", 1500);
    EXPECT_FALSE(game.sees("+6"));
    game.expect("+6", 200);
    EXPECT_TRUE(game.sees("award_double"));
}

TEST(Duel, TheDoorOpensTheDuelOnlyForAPlayerWithACrownPrince) {
    Client game = Client::inMainCity();
    const auto prince = gConfigure::crownPrince();
    // Taken away only in the client's store, and put back further down from the copy made above.
    // The refusal is the client's own, as no enter request goes out.
    gConfigure::crownPrince().reset();
    openDoor(game, "盛典", "太子出使");
    EXPECT_TRUE(game.sees("圣上尚未册立太子"));
    EXPECT_TRUE(game.server().sent("RoyalWar.Enter").empty());
    gConfigure::crownPrince() = prince;
    game.wait(2500);
    game.tap("太子出使");
    game.expect("当前进攻");
    EXPECT_EQ(game.server().sent("RoyalWar.Enter").size(), 1u);
}

// The first argument is the attribute, the second how many lines it has; the index returned counts
// from 1. With two lines and one attribute the draws must alternate.
TEST(Duel, ALineIsNotDrawnTwiceInARowUnlessItIsTheOnlyOne) {
    duel::LineDraw single;
    EXPECT_EQ(single.getTaskIndex(2, 1), 1);
    EXPECT_EQ(single.getTaskIndex(2, 1), 1) << "one line: drawn once, again";
    duel::LineDraw pair;
    int previous = pair.getTaskIndex(3, 2);
    for (int strike = 0; strike < 20; ++strike) {
        const int index = pair.getTaskIndex(3, 2);
        EXPECT_NE(index, previous);
        previous = index;
    }
    bool isRepeated = false;
    // The draw is random, so it is tried up to 40 times; one repeat is enough. Only the draw just
    // before is remembered, so attribute 4 in between clears the way for the same line.
    for (int strike = 0; strike < 40 && !isRepeated; ++strike) {
        const int first = pair.getTaskIndex(1, 2);
        pair.getTaskIndex(4, 2);
        isRepeated = pair.getTaskIndex(1, 2) == first;
    }
    EXPECT_TRUE(isRepeated) << "another attribute in between lets a line come again";
}

TEST(Duel, NeitherTheOwnNorAnEndedStreakCanBeChallenged) {
    Client game = Client::inMainCity();
    const Json notice = Json::array({"", 0, "长风", "2026-01-01", "09:15:00", 30102, 0, 10102, 0, 1, 6});
    game.server().replyNext("RoyalWar.Enter", {{"My", my(2, 600)}, {"Enemy", enemy()}, {"Notice", notice}});
    // Own by both the user's id and his current area. The holder's name plays no part in telling
    // whose streak it is.
    const Json own = Json::array({"", 0, "我", "2026-01-01", "09:00:00", text::cat(gConfigure::rank().userId), 0,
                                  routeRtUtils::getCurAreaId(), 0, 0, 3});
    const Json ended = Json::array({"清辞", 0, "疏影", "2026-01-01", "10:40:00", 30103, 10101, 10103, 1, 0, 4});
    game.server().replyNext("RoyalWar.FindNewestNoticeResponses", {{"All", Json::array({own, ended})}});
    game.open(std::string(duel::scenePath));
    game.tap("成功抵御");
    // Waits for a text of the list itself, so that the count of no buttons is not taken from a
    // list that has yet to arrive.
    game.expect("技不如人");
    EXPECT_EQ(game.count("挑  战"), 0);
}

TEST(Duel, TheTurnedCardPulsesAtItsFullWidth) {
    Client game = Client::inMainCity();
    gConfigure::princeFight().awardT.clear();
    game.server().replyNext("RoyalWar.ChangeReward", Json::object());
    enterDuel(game, my(2, 600, Json::array({2, 20, 0, 1})));
    std::vector<Rect> cards = game.placesOf(card);
    // Sorted row by row, then from left to right, to match the order in which tapNth counts. The
    // second card is index 1 here and number 2 there.
    std::ranges::sort(cards, {}, [](const Rect& place) { return std::pair(place.y, place.x); });
    const Point chosen = cards[1].center();
    game.tapNth(card, 2);
    game.wait(1300);
    for (int sample = 0; sample < 16; ++sample) {
        // Starts at 0, so a face that is not found near the chosen place fails the check as well.
        double width = 0;
        for (const Rect& place : game.placesOf("资质果")) {
            // The centre stays put while the width pulses, so nearness to it picks out the turned
            // card.
            if (place.center().distanceTo(chosen) < 80) width = place.width;
        }
        EXPECT_GE(width, 116) << "the face pulses from its full width, " << sample * 100 << " ms after its turn";
        game.wait(100);
    }
}

TEST(Duel, TheNewestNoticeFitsTheBoardsLineWhole) {
    // The board shows its line between the left edge and its arrow, 24 to 674.
    constexpr double lineLeft = 24, lineRight = 674;
    const struct {
        int kind;
        const char* lastWords;
    } cases[] = {{0, "12连胜！"}, {1, "终结！"}};
    for (const auto& [kind, lastWords] : cases) {
        Client game = Client::inMainCity();
        // Long names and a streak of two digits make the line wide. Area 10102 shows as "APP102区",
        // which begins the line, and the last words depend on the kind, so both ends can be
        // measured.
        const Json notice =
            Json::array({"疏影公主", 0, "长风万里", "2026-01-01", "09:15:00", 77, 10103, 10102, kind, 1, 12});
        game.server().replyNext("RoyalWar.Enter", {{"My", my(2, 600)}, {"Enemy", enemy()}, {"Notice", notice}});
        game.open(std::string(duel::scenePath));
        game.wait(500);
        const Rect last = game.locate(lastWords);
        const Rect area = game.locate("APP102区");
        EXPECT_LE(last.right(), lineRight) << "kind " << kind;
        EXPECT_GE(area.x, lineLeft) << "kind " << kind;
        // Keeps the line from being made to fit by shrinking it without limit.
        EXPECT_GE(last.height, 18) << "and it can still be read";
    }
}

TEST(Duel, ThePrinceStandsInTheMiddleOfTheMainViewOnATallPhoneToo) {
    for (const int height : {1334, 1624}) {
        Client game = Client::inMainCity({.device = phoneOfHeight(height)});
        enterDuel(game, my(2, 600));
        // Compares the free space between title and prince with that between his blood and the
        // attack line. A layout fixed to one edge would put the whole extra height of the taller
        // phone on one side.
        const double above = game.locate("crown_prince").y - game.locate("太子出使").bottom();
        const double below = game.locate("当前进攻").y - game.locate("血量：").bottom();
        EXPECT_NEAR(above, below, 60) << "on a phone " << height << " high";
    }
}

TEST(Duel, TheBowStandsWhollyOnTheScreen) {
    Client game = Client::inMainCity();
    enterDuel(game, my(1, 600, Json::array(), 2), enemy(2));
    game.tap("出使中");
    game.wait(1200);
    // 140 by 260, turned by 18 degrees: 213 wide, all of which shows unless the edge cuts it.
    EXPECT_GE(game.locate("east_palace_1/bow").width, 212);
}
