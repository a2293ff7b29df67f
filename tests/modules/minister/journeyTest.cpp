/*
 * Plays one session against a test server: minister 31 is recruited, a halo reply raises his
 * attributes, and another player then logs in. The attribute total and the strength saved before
 * the halo are the baselines for later checks, so the stages depend on their order.
 */
#include <gtest/gtest.h>

#include "config/haloInfo.hpp"
#include "engine/core/text.hpp"
#include "lib/ui/awards.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/ministerMod.hpp"
#include "modules/minister/talents.hpp"
#include "net/dataNetMod.hpp"
#include "support/client.hpp"

namespace {

// Queues the answer before the call goes out, then waits, because callers read state right after
// this returns.
void exchange(Client& game, std::string_view cmd, std::string_view body) {
    bool isAnswered = false;
    game.server().replyNext(cmd, Json::parse(body).value());
    dataNetMod::callNewServer(
        {.data = roleCommand(cmd), .isSend = true, .funcCallBack = [&](const Json&) { isAnswered = true; }});
    ASSERT_TRUE(game.waitUntil([&] { return isAnswered; }));
}

}

TEST(Recruiting, AMinisterAndHisHaloReachTheServerAsStrengthButNotTheNextAccount) {
    constexpr int recruit = 31;
    Client game = Client::inMainCity();
    ASSERT_FALSE(ministerMod::chkMinisterIsOwn(recruit));

    dataNetMod::callNewServer({.data = roleCommand("hanlin.recruit", {{"ministerId", recruit}}), .isSend = true});
    game.wait(200);
    ASSERT_TRUE(ministerMod::chkMinisterIsOwn(recruit));
    const double attributes = ministerMod::getMnisterAttributes(recruit).total;
    game.tap(ui::newAwardItem({}, {.params = AwardTuple{AwardKind::minister, recruit}}).at(100, 300).position());
    game.expect("综合属性");
    game.expect(text::number(attributes));
    for (const Attribute attribute : allAttributes) {
        game.expect(text::number(ministerMod::getMinisterAttr(recruit, attribute).totalValue));
    }
    const double strength = globalFunction::getMilitaryValue();

    exchange(game, "hanlin.enter", R"({"haloInfo": [{"combineId": 1, "combineList": [31], "details": [
        {"conditionType": 1, "level": 1, "configure": [{"level": 1, "addition": 50}]}]}]})");
    // Level 1 of the halo adds 50 to each of the four attributes, 200 in total.
    EXPECT_EQ(ministerMod::getMnisterAttributes(recruit).total, attributes + 4 * 50);
    // The panel is closed and seen gone first, so the new total can only be found on the reopened
    // one.
    game.tap("assets/kit/close.png");
    game.expectGone("综合属性");
    game.tap(ui::newAwardItem({}, {.params = AwardTuple{AwardKind::minister, recruit}}).at(100, 300).position());
    game.expect(text::number(attributes + 4 * 50));
    const double raisedStrength = globalFunction::getMilitaryValue();
    EXPECT_GT(raisedStrength, strength);

    // The empty reply is irrelevant here; what counts is that the request's "SM" carries the
    // strength after the halo.
    exchange(game, "hanlin.enter", "{}");
    EXPECT_EQ(game.server().lastSent("hanlin.enter")["SM"].number(), raisedStrength);

    convertMod::gotoLoginScene();
    game.logIn(login::PlayerKind::newPlayer);
    EXPECT_FALSE(ministerMod::chkMinisterIsOwn(recruit));
    EXPECT_EQ(haloInfo::getHaloCfg(recruit), nullptr);
}
