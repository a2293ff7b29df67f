/*
 * Plays the expedition's pre-fight screen from the march to the settlement: choosing a minister,
 * buying buffs, duelling, the one-key fight and the enemy's taunts. Most tests open it through
 * openPreFight, then call chooseFirstMinister, which leaves the buff box open; closeBox clears it
 * where the test needs the enemy figures without a purchase. Requests recorded by the server show
 * whether a tap really led to a fight. Two tests also call the model directly, where limits and
 * outcomes can be read without a screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/display/inspect.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/crossBattle/views/preFight/model.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/longLists.hpp"
#include "support/outcomeCounts.hpp"

namespace {

constexpr auto confirm = "确  定";
constexpr auto goOut = "出  战";
constexpr auto buy = "购 买";
/// Shows the enemy's general whom the stand-in puts forward for the next march.
void expectTheEnemy(Client& game, const std::function<void()>& march, Millis limit = 5000) {
    // Shared with the callback, which stores the name when the reply is made, after march has sent
    // the request.
    auto enemy = std::make_shared<std::string>();
    game.server().editNext("Anabasis.GoToFight",
                           [enemy](Json& reply) { *enemy = reply["Body"]["enemy"]["name"].string(); });
    march();
    game.expect("大臣数量:", limit);
    // An empty name would make the next check say nothing. A failed ASSERT leaves this helper but
    // not the test that called it.
    ASSERT_FALSE(enemy->empty());
    game.expect(*enemy);
}

/// Where the test lays its own changes over the reply, the screen is only awaited.
void openPreFight(Client& game, bool isReplyAsGiven = true) {
    if (isReplyAsGiven) return expectTheEnemy(game, [&game] { game.open(crossBattlePreFightPath); });
    game.open(crossBattlePreFightPath);
    game.expect("大臣数量:");
}

/// The first minister of the line-up goes out; the buff pop-up opens by itself.
void chooseFirstMinister(Client& game) {
    // The tap opens the list of ministers, and the first 出战 button in it belongs to the first of
    // the line-up.
    game.tap("点击选择大臣");
    game.tapNth(goOut, 1);
    game.expect("临时属性加成");
}

void closeBox(Client& game) { game.tap("kit/close.png"); }

}

TEST(ExpeditionPreFight, ASortieMarchesFromTheHubAndComesBackWithItsReport) {
    Client game = Client::inMainCity();
    game.open(crossBattleHubPath);
    game.expect("远征分数");
    expectTheEnemy(
        game, [&game] { game.tap("btn_gofight"); }, 3000);
    EXPECT_TRUE(game.server().lastSent("Anabasis.GoToFight").has("UserGuid"));
    // The march from the hub names the player but no id.
    EXPECT_FALSE(game.server().lastSent("Anabasis.GoToFight").has("id"));

    chooseFirstMinister(game);

    EXPECT_EQ(game.server().lastSent("Anabasis.ChooseLineUp")["id"], 1);
    // Read just before the purchase, so that the difference of 20 is the price of the first buff
    // alone.
    const auto goldBefore = roleRtUtils::getGoldNum();
    game.tapNth(buy, 1);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 20);
    game.wait(400);
    EXPECT_FALSE(game.sees("临时属性加成")) << "the pop-up closes after a purchase";

    // No question about unbought buffs comes up here, since one has just been bought.
    game.tapNth("minister_half", 1);
    // The replay runs before the result shows, hence the long limit. The check below confirms that
    // the quick fight was not used.
    game.expect("连胜", 15000);
    EXPECT_TRUE(game.server().sent("Anabasis.QuicklyFight").empty());
    dismissRewards(game);
    // After a won duel and its rewards the buff box opens again for the next one. Tests that go on
    // from here have to close it first.
    game.expect("临时属性加成");
}

TEST(ExpeditionPreFight, WithoutAMinisterDuelsAndTheOneKeyFightAskForOne) {
    Client game = Client::inMainCity();
    openPreFight(game);
    game.tapNth("minister_half", 1);
    game.expect("请先选择出战大臣");
    // The first message has to be closed, or the second check could be met by the one still
    // standing.
    game.tap(confirm);
    game.tap("一键挑战");
    game.expect("请先选择出战大臣");
    EXPECT_TRUE(game.server().sent("Anabasis.Fight").empty());
    EXPECT_TRUE(game.server().sent("Anabasis.OneKeyFight").empty());
}

TEST(ExpeditionPreFight, AnUnboughtBuffIsQuestionedAndTheQuickFightSkipsTheReplay) {
    Client game = Client::inMainCity();
    openPreFight(game);
    chooseFirstMinister(game);
    // Closing the box without buying is what brings up the question at the next duel.
    closeBox(game);
    game.tap("跳过战斗动画");
    game.tapNth("minister_half", 1);
    game.expect("尚有临时属性未购买,是否继续开始战斗？");
    game.tap(confirm);
    game.expect("连胜");
    const Json sent = game.server().lastSent("Anabasis.QuicklyFight");
    // On a quick fight both keys carry the same enemy minister's id.
    EXPECT_EQ(sent["id"], sent["enemyMinisterId"]);
    EXPECT_FALSE(game.isIn(Scene::OVERLAY_PVP));
}

TEST(ExpeditionPreFight, ABloodBuffIsCheckedAgainstTheBlood) {
    const struct {
        double currentBlood;
        std::string shown;
        std::size_t purchases;
    } cases[] = {{1000, "血量已满，无需购买", 0}, {600, "最大血量值只能回复100%", 0}, {400, "", 1}};
    for (const auto& [blood, shown, purchases] : cases) {
        Client game = Client::inMainCity();
        openPreFight(game);
        game.server().editNext("Anabasis.ChooseLineUp", [blood](Json& reply) {
            reply.edit("Body").edit("fightMinister").set("currentBlood", blood).set("maxBlood", 1000);
        });
        chooseFirstMinister(game);
        // The third buy button is the one for blood; the first test buys with the first button,
        // which has no such check.
        game.tapNth(buy, 3);
        if (!shown.empty()) game.expect(shown);
        EXPECT_EQ(game.server().sent("Anabasis.BuyTemporaryBuff").size(), purchases) << blood;
    }
}

TEST(ExpeditionPreFight, AOneKeyFightShowsOnlyItsOwnSettlementAndReportsToTheHub) {
    Client game = Client::inMainCity();
    openPreFight(game);
    // A whole duel is fought first, so that there is an earlier result which the one-key fight
    // could wrongly show again.
    chooseFirstMinister(game);
    closeBox(game);
    game.tap("跳过战斗动画");
    game.tapNth("minister_half", 1);
    game.tap(confirm);
    dismissRewards(game);
    // This is the buff box that came back after the duel's rewards.
    closeBox(game);
    game.tap("一键挑战");
    game.tap(confirm);
    game.expect("战斗结算");
    EXPECT_FALSE(game.sees("连胜,再连胜")) << "no earlier duel shows again";
    // Both payments must have reached the client: those of the duel and that of the settlement.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldHeldByServer(game)) << "what every duel and the sortie's end paid";
    game.tap("战斗结算");
    game.expect("远征分数");
    game.expect("启禀皇上");
}

TEST(ExpeditionPreFight, TauntsComeOnlyFromTheEnemyMinistersOnShow) {
    // The head of each taunt, which a bubble keeps on its first line.
    const std::vector<std::string> taunts = {"纳命来", "无知小", "你也就", "蛮夷之", "我有三", "可敢一", "战斗才"};
    for (const std::size_t onShow : {std::size_t{3}, std::size_t{2}, std::size_t{0}}) {
        Client game = Client::inMainCity();
        game.server().editNext("Anabasis.GoToFight", [onShow](Json& reply) {
            // The enemy's ministers are cut to the wanted number before the client sees the reply.
            reply.edit("Body").edit("enemy").edit("ministers").editItems().resize(onShow);
        });
        game.open(crossBattlePreFightPath);
        game.expect("大臣数量:");
        std::vector<Rect> figures;
        if (onShow > 0) figures = game.placesOf("minister_half");
        ASSERT_EQ(figures.size(), onShow);
        // The 24 waits of 2500 give the taunts time to move between the figures, so one lucky
        // place does not pass the test.
        for (int tick = 0; tick < 24; ++tick) {
            game.wait(2500);
            std::vector<Rect> bubbles;
            for (const std::string& taunt : taunts) {
                // The count is checked first, so locate is asked only for a taunt that is on the
                // screen.
                if (game.count(taunt) > 0) bubbles.push_back(game.locate(taunt));
            }
            if (onShow == 0) {
                EXPECT_TRUE(bubbles.empty()) << "nobody on show speaks";
                continue;
            }
            // Exactly one bubble at a time. This must be an ASSERT, because front() on an empty
            // vector is undefined.
            ASSERT_EQ(bubbles.size(), 1u) << onShow << " on show, tick " << tick;
            const double x = bubbles.front().left();
            // The bubble's left edge must fall within the width of one figure, which fails when a
            // minister who is not on show speaks.
            const bool isOverOne = std::ranges::any_of(
                figures, [x](const Rect& figure) { return figure.left() <= x && x <= figure.right(); });
            EXPECT_TRUE(isOverOne) << onShow << " on show, tick " << tick << ": a bubble at " << x;
        }
    }
}

TEST(ExpeditionPreFight, ARefreshConfirmedAfterTheScreenHasGoneDoesNothing) {
    Client game = Client::inMainCity();
    openPreFight(game);
    game.tap("btn_change");
    game.expect("刷新敌方大臣?");
    game.open(Scene::SCENE_MAIN_CITY);
    // The question may or may not outlive its screen. If it does, confirming it must still send
    // nothing.
    if (game.sees("刷新敌方大臣?")) game.tap(confirm);
    game.wait(300);
    EXPECT_TRUE(game.server().sent("Anabasis.RefreshMinisters").empty());
}

TEST(ExpeditionPreFight, ALongReplyKeepsWhatTheBattlefieldHoldsAndTheBuffBoxDrawsWhatFitsInIt) {
    Client game = Client::inMainCity();
    // Kept as a named callback because each editNext serves one reply, and this test needs two:
    // one for the model alone, one for the screen.
    const auto lengthen = [](Json& reply) {
        Json& body = reply.edit("Body");
        for (Json* list :
             {&body.edit("my").edit("ministers"), &body.edit("enemy").edit("ministers"), &body.edit("tempAttr")})
            repeatRows(*list, 20'000);
    };
    game.server().editNext("Anabasis.GoToFight", lengthen);
    const auto model = std::make_shared<crossBattle::preFight::Model>();
    model->request_preFight(std::nullopt, {});
    game.wait(500);
    // Both sides are dereferenced below, so the test has to stop here if either is missing.
    ASSERT_TRUE(model->preFightData.my && model->preFightData.enemy);
    EXPECT_EQ(model->preFightData.my->ministers.size(), 20u) << "the slots of a line-up";
    EXPECT_EQ(model->preFightData.enemy->ministers.size(), 3u) << "the slots of the enemy";
    EXPECT_EQ(model->preFightData.tempAttr.size(), 100u) << "far more buffs than their box can show";

    game.server().editNext("Anabasis.GoToFight", lengthen);
    openPreFight(game, false);
    // Counted once the screen is up, so the growth measured below comes from choosing a minister
    // and opening the buff box.
    const int before = display::objectCount();
    chooseFirstMinister(game);
    EXPECT_LT(display::objectCount(), before + 500) << "no row below the box, which does not scroll";
}

/// Without a minister to fight, the one-key challenge sends nothing, and fails and ends at once.
TEST(CrossBattlePreFight, AOneKeyFightWithoutAMinisterFailsAndEndsUnsent) {
    Client game = Client::inMainCity();
    const auto model = std::make_shared<crossBattle::preFight::Model>();
    EndCounts counts;
    model->request_oneKeyFight(1, counts.outcome<crossBattle::preFight::Settlements>());
    // Gives a late request or a second outcome time to arrive before the counts are read.
    game.wait(300);
    EXPECT_EQ(counts, (EndCounts{0, 1, 1}));
    EXPECT_TRUE(game.server().sent("Anabasis.OneKeyFight").empty());
}
