/*
 * Checks the final battle of the tripods, which the scene learns from one Throne.EnterFinal reply
 * and then from repeated Throne.Refresh polls. battle builds the body of both, seat builds a
 * holder, and openBattle queues the replies before opening the scene. A test moves the battle on
 * by queuing another poll reply and waiting a little over the interval of one second. Purchases,
 * cures and skills are checked by the requests they send and by the player's purse and props. One
 * test plays a battle through against the server's own world instead of scripted bodies.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/text.hpp"
#include "launch/screen.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "support/client.hpp"
#include "support/tripodFinal.hpp"

namespace {

constexpr auto hegemonyPath = "scenes.championChinaNew1.hegemony.scene";
constexpr auto mapPath = "scenes.championChinaNew1.map.scene";
constexpr Millis countDownAndPreparation = 20'000;

// The name is built from the tripod's id, so a test can find any holder on screen as 鼎主 with his
// number. Aura and cures are set for the player's own seat alone: 1000 aura to spend, and one cure
// of which none is used.
Json seat(int tripodId, Count blood, int isMe = 0) {
    Json role = {
        {"headId", 2000 + tripodId}, {"isMe", isMe}, {"name", text::cat("鼎主", tripodId)}, {"curBlood", blood}};
    if (isMe == 1) {
        role.set("aura", 1000);
        role.set("limitCureNums", 1);
        role.set("curCureNums", 0);
    }
    return {{"tripodId", tripodId}, {"roleInfo", role}};
}

/// Four holders, the player at tripod 4, and nobody at tripod 1.
Json battle(Json changes = Json::object()) {
    // The defaults describe a running battle, readyState 3, in its decision stage, stageState 1.
    // The player has 250 blood and the other holders 300, so his figure can be told from theirs.
    Json body = {
        {"readyState", 3},
        {"stageState", 1},
        {"cdTime", 8},
        {"curRound", 2},
        {"remainDisasterRound", 1},
        {"finalActiveCd", 100},
        {"unitBlood", 100},
        {"isAudience", 0},
        {"isCanRecover", 1},
        {"requestInterval", 1},
        {"mapInfo", Json::array({{{"tripodId", 1}, {"roleInfo", Json::object()}},
                                 seat(2, 300),
                                 seat(3, 300),
                                 seat(4, 250, 1),
                                 seat(5, 300)})},
        {"skillList", Json::array({{{"skillStyle", 1},
                                    {"skillName", "响雷"},
                                    {"details", "造成%s-%s的伤害"},
                                    {"isAppoint", 1},
                                    {"targetType", 2},
                                    {"targetValue", 1},
                                    {"minDamage", 50000},
                                    {"maxDamage", 150000},
                                    {"maxCd", 2},
                                    {"damageMultiple",
                                     Json::array({{{"multiples", 1}, {"describe", "释放"}, {"costValue", 500}}})}}})},
        {"auraCfg", Json::array()},
        {"disasterCfg", Json::array({{{"round", 5}, {"damage", 10}}})}};
    // A change replaces the whole value under its key and is not merged into it: a test that
    // passes mapInfo must list every seat it wants.
    for (const auto& [key, value] : changes.members()) body.set(key, value);
    return body;
}

/// Every poll repeats the body.
void openBattle(Client& game, const Json& body) {
    // The entry is answered once and the polls without end, so the battle stands still until a
    // test queues something else. A test that makes the scene enter again has to supply that reply
    // too.
    game.server().replyNext("Throne.EnterFinal", body);
    game.server().replyAlways("Throne.Refresh", body);
    game.open(hegemonyPath);
    game.wait(300);
}

}

TEST(TripodFinalBattle, AnEndedBattleShowsItsWinnerAndNeverPolls) {
    Client game = Client::inMainCity();
    openBattle(
        game,
        battle(
            {{"readyState", 4},
             {"winRoleInfo",
              {{"name", "鼎主3"}, {"areaId", 2}, {"headMark", "2003_0_0_0_0"}, {"fightRounds", 7}, {"tripodId", 3}}}}));
    game.expect("最终获胜者");
    EXPECT_TRUE(game.sees("鼎主3"));
    // At one poll a second, three would have been due in this time.
    game.wait(3000);
    EXPECT_TRUE(game.server().sent("Throne.Refresh").empty());
}

TEST(TripodFinalBattle, AChangeOfStateAsksForTheRecordOnceMoreAndTheEndStopsPolling) {
    Client game = Client::inMainCity();
    openBattle(game, battle({{"readyState", 1}}));
    game.expect("争霸倒计时");
    // The poll repeats the state already shown, so the scene must not enter again and the count
    // stays at 1.
    game.server().replyNext("Throne.Refresh", battle({{"readyState", 1}}));
    game.wait(1100);
    EXPECT_EQ(game.server().sent("Throne.EnterFinal").size(), 1u);
    // The changed state in the poll is what triggers the second entry. Both replies are queued
    // before the wait, because the two requests follow each other within it.
    game.server().replyNext("Throne.Refresh", battle({{"readyState", 2}}));
    game.server().replyNext("Throne.EnterFinal", battle({{"readyState", 2}}));
    game.wait(1100);
    EXPECT_EQ(game.server().sent("Throne.EnterFinal").size(), 2u);
    game.expect("准备期");
    game.server().replyNext("Throne.Refresh", battle({{"readyState", 4}, {"winRoleInfo", {{"name", ""}}}}));
    game.wait(1100);
    game.expect("无人成为九鼎至尊");
    const auto polls = game.server().sent("Throne.Refresh").size();
    game.wait(3000);
    EXPECT_EQ(game.server().sent("Throne.Refresh").size(), polls);
    // The end arrives in a poll and needs no third entry, although it is a change of state too.
    EXPECT_EQ(game.server().sent("Throne.EnterFinal").size(), 2u);
}

TEST(TripodFinalBattle, TheRoundPlaysPastAnEmptySeatAndTheDeathBoxShowsOnce) {
    Client game = Client::inMainCity();
    // Tripod 3 hits the player for 250, which is all his blood, and the player's own entry then
    // carries dieInfo for the death box. Tripods 2 and 5 have no entry, and tripod 1 has no
    // holder, yet the playback must get through.
    const Json result = Json::array(
        {{{"tripodId", 3},
          {"skillStyle", 1},
          {"targetType", 2},
          {"targetValue", 1},
          {"curBlood", 300},
          {"requence",
           Json::array({{{"defenderTripodId", 4}, {"defender", "鼎主4"}, {"damage", 250}, {"remainBlood", 0}}})}},
         {{"tripodId", 4},
          {"curBlood", 0},
          {"requence", Json::array()},
          {"dieInfo", {{"fightRounds", 2}, {"causeDamage", 30000}, {"takeDamage", 250}}}}});
    openBattle(game, battle({{"stageState", 2}, {"curRoundResult", result}}));
    game.expect("技能施放期");
    game.expect("存活回合：");
    // The 30000 damage caused is shown in units of ten thousand.
    EXPECT_TRUE(game.sees("3万"));
    game.wait(400);
    game.tap("点击屏幕继续游戏");
    game.expectGone("存活回合：");
    // A return within the same release phase plays nothing again.
    openBattle(game, battle({{"stageState", 2}, {"curRoundResult", result}}));
    game.wait(3000);
    EXPECT_FALSE(game.sees("存活回合："));
}

TEST(TripodFinalBattle, AnEndWithoutAPlaybackShowsTheWinnerFromTheRecord) {
    Client game = Client::inMainCity();
    openBattle(game, battle());
    game.expect("请选择技能和施放对象");
    // The battle ends while the record still says decision: the round result cannot be played.
    const Json hit = {{"defenderTripodId", 3}, {"defender", "鼎主3"}, {"damage", 300}, {"remainBlood", 0}};
    // stageState keeps its default of 1 here, so the round result arrives outside the release
    // phase and only the winner can be shown from it.
    game.server().replyAlways(
        "Throne.Refresh",
        battle(
            {{"readyState", 4},
             {"curRoundResult", Json::array({{{"tripodId", 2},
                                              {"skillStyle", 1},
                                              {"targetType", 2},
                                              {"targetValue", 1},
                                              {"requence", Json::array({hit})}}})},
             {"winRoleInfo",
              {{"name", "鼎主2"}, {"areaId", 2}, {"headMark", "2002_0_0_0_0"}, {"fightRounds", 3}, {"tripodId", 2}}}}));
    // The time allowed has to cover the wait for the next poll, which brings the end.
    game.expect("最终获胜者", 2000);
    EXPECT_FALSE(game.sees("施放响雷"));
    EXPECT_FALSE(game.sees("请选择技能和施放对象"));
    const auto polls = game.server().sent("Throne.Refresh").size();
    game.wait(3000);
    EXPECT_EQ(game.server().sent("Throne.Refresh").size(), polls);
}

TEST(TripodFinalBattle, TheDisasterSetsTheRoundsBloodAndLeavesARoleWithoutAnEntryAlone) {
    Client game = Client::inMainCity();
    // The disaster takes 40 from 300, which leaves tripods 2 and 5 at 260, while the player's
    // entry brings him to 0.
    const Json result = Json::array(
        {{{"tripodId", 2}, {"isDisaster", 1}, {"disasterDamage", 40}, {"curBlood", 260}, {"requence", Json::array()}},
         {{"tripodId", 4},
          {"curBlood", 0},
          {"requence", Json::array()},
          {"dieInfo", {{"fightRounds", 2}, {"causeDamage", 0}, {"takeDamage", 250}}}},
         {{"tripodId", 5}, {"curBlood", 260}, {"requence", Json::array()}}});
    openBattle(game, battle({{"stageState", 2}, {"curRoundResult", result}}));
    // Taken before the result is played: tripods 2, 3 and 5 show 300 and the player 250. Waiting
    // first would let the round change these figures.
    EXPECT_EQ(game.count("300"), 3);
    game.expect("存活回合：");
    EXPECT_EQ(game.count("260"), 2);
    EXPECT_EQ(game.count("300"), 1) << "tripod 3 has no entry and keeps its blood";
    // Only the player at tripod 4 has died.
    EXPECT_EQ(game.count("icon_fail"), 1);
}

TEST(TripodFinalBattle, TheDetailBoxShowsWhatTheDecisionAllows) {
    // Two of its three rounds of cool-down are left, which is the number the box must name.
    const Json cooling = {
        {"skillStyle", 2},
        {"skillName", "天谴"},
        {"targetType", 3},
        {"maxCd", 3},
        {"curCd", 2},
        {"damageMultiple", Json::array({{{"multiples", 1}, {"describe", "全体释放"}, {"costValue", 100}}})}};
    // It has neither maxCd nor curCd, and the missing fields must not count as a cool-down.
    const Json free = {
        {"skillStyle", 3},
        {"skillName", "跳雷"},
        {"targetType", 1},
        {"targetValue", 3},
        {"damageMultiple", Json::array({{{"multiples", 2}, {"describe", "双倍释放"}, {"costValue", 100}}})}};
    // chosen is the skillStyle the player has already picked, 0 for none. The last case opens
    // skill 3 after skill 1 was picked, and its buttons must still be there.
    struct Case {
        int chosen;
        const char* skill;
        const char* shows;
    };
    for (const Case& one :
         {Case{0, "skill_2", "冷却中：剩余2回合"}, Case{0, "skill_3", "双倍释放"}, Case{1, "skill_3", "双倍释放"}}) {
        Client game = Client::inMainCity();
        Json body = battle();
        body.edit("skillList").push(cooling);
        body.edit("skillList").push(free);
        // Index 3 is tripod 4, the player's seat, since the list begins with tripod 1.
        body.edit("mapInfo").editItems()[3].edit("roleInfo").set("curSkillStyle", one.chosen);
        openBattle(game, body);
        game.tap(one.skill);
        game.expect("技能详情");
        EXPECT_TRUE(game.sees(one.shows)) << one.skill << " chosen " << one.chosen;
        EXPECT_FALSE(game.sees("当前阶段无法使用")) << "a kind without a cool-down keeps its buttons";
    }
}

TEST(TripodFinalBattle, AnAppointedSkillAsksForATargetAndFillsItsTemplateWordForWord) {
    Client game = Client::inMainCity();
    Json body = battle();
    // The two %s take the least and the greatest damage, 50000 and 150000, as 5万 and 15万. The
    // added %d has no value of its own and must stay as plain text, which a real format call would
    // not grant.
    body.edit("skillList").editItems().front().set("details", "造成%s-%s的伤害%d");
    openBattle(game, body);
    game.tap("skill_1");
    game.expect("请选择技能施放对象");
    EXPECT_TRUE(game.sees("效果：造成5万-15万的伤害%d"));
    // Confirming with no target chosen must only prompt and leave the choice open; the same button
    // sends the skill once 鼎主5 is tapped.
    game.tap("确  定");
    game.expect("请选择一名玩家");
    game.tap("鼎主5");
    game.tap("确  定");
    game.wait(300);
    const Json sent = game.server().lastSent("Throne.UseSkill");
    EXPECT_EQ(sent["tripodId"], 5);
    EXPECT_EQ(sent["skillStyle"], 1);
    // The round comes from curRound in the body.
    EXPECT_EQ(sent["roundIndex"], 2);
    // 1000 aura less the skill's cost of 500.
    EXPECT_TRUE(game.sees("500")) << "the aura left";
}

TEST(TripodFinalBattle, TheCureIsRefusedInTheLastSecondsOfADecision) {
    // These are the values on both sides of the limit: at 2 the cure is refused, at 3 its box
    // still opens.
    for (const int cdTime : {2, 3}) {
        Client game = Client::inMainCity();
        openBattle(game, battle({{"cdTime", cdTime}}));
        game.tap("九霄玉露");
        if (cdTime <= 2) {
            game.expect("决策期最后三秒无法使用该道具");
        } else {
            game.expect("治  疗");
        }
    }
}

TEST(TripodFinalBattle, APollWithoutAUnitHidesTheBarCount) {
    Client game = Client::inMainCity();
    openBattle(game, battle());
    // The player's 250 blood at 100 a bar makes two full bars.
    game.expect("血条数：2");
    // Blood cannot be divided into bars of 0, so both the count and the unit disappear. Only this
    // one poll says so; the next repeats the opening body with its unit of 100, so the checks must
    // follow closely.
    game.server().replyNext("Throne.Refresh", battle({{"unitBlood", 0}}));
    game.wait(1100);
    game.expectGone("血条数");
    EXPECT_FALSE(game.sees("单位血条"));
}

TEST(TripodFinalBattle, AWholeBattleAgainstTheStandIn) {
    Client game = Client::inMainCity();
    toTheFinal(game.server().world(), -10);  // ten seconds of its count-down left
    game.open(hegemonyPath);
    game.expect("活动说明");
    game.tapNth("btn_close7", 2);
    game.expect("争霸倒计时");
    // This waits 12 seconds: past the ten left of the count-down and about two into the
    // preparation. The 8 seconds held back are waited out further down, after the purchase and the
    // cure.
    game.wait(countDownAndPreparation - 8000);
    game.expect("准备期");
    game.tap("+");
    game.expect("购  买");
    const Count gold = roleRtUtils::getGoldNum();
    // The price on the row of the pack, whatever else in sight names the figure.
    const Rect pack = game.locate("增加500灵气");
    // Measures how far a place is from the pack's row. Anything not wholly to the right of the
    // pack gets infinity, so the smallest value belongs to the price beside it.
    const auto onItsRow = [&pack](const Rect& place) {
        return place.left() > pack.right() ? std::abs(place.center().y - pack.center().y) : INFINITY;
    };
    // std::ranges::min needs at least one element, so the figure 100 has to be in sight by now.
    game.tap(std::ranges::min(game.placesOf("100"), {}, onItsRow).center());
    game.tap("确  定");
    game.expect("获得500点灵气");
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 100);
    EXPECT_TRUE(game.server().lastSent("Throne.BuyAura").exists());
    game.tap("assets/kit/close");
    game.expectGone("购  买");
    // Prop 261 is the one a cure uses up. A missing entry counts as 0, and the number is read
    // before the cure so that the loss of one can be seen.
    const Count cures = propMod::getPropNumber(261).value_or(0);
    game.tap("九霄玉露");
    game.expect("治  疗");
    game.tap("确定");
    game.expect("使用九霄玉露");
    // The prompt must lie inside a screen 750 wide and 1334 high.
    const Rect words = game.locate("血量+");
    EXPECT_TRUE(words.left() > 0 && words.right() < 750 && words.bottom() < 1334)
        << "the prompt's words stay on screen";
    EXPECT_EQ(propMod::getPropNumber(261).value_or(0), cures - 1);
    game.tap("assets/kit/close");
    // The rest of the preparation runs out here, and the first decision begins.
    game.wait(8000);
    game.expect("决策期");
    game.tap("雷鸣");
    game.expect("技能详情");
    game.tap("单倍释放");
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Throne.UseSkill")["skillStyle"], 1);
    game.expect("即将对");
    game.expect("技能施放期", 12000);
    game.wait(150'000);
    // Nobody scripts the outcome, so the test accepts either the winner or the player's own death
    // box, and then demands that polling has ended.
    EXPECT_TRUE(game.sees("最终获胜者") || game.sees("存活回合："));
    const auto polls = game.server().sent("Throne.Refresh").size();
    game.wait(3000);
    EXPECT_EQ(game.server().sent("Throne.Refresh").size(), polls);
}

TEST(TripodFinalBattle, AnOfferIsSoldOutByItsLimitUnlessSomeOfferIsUnlimited) {
    // Ten of ten are bought, so this offer is spent; the next has 3 of 10, and the third is
    // unlimited through its -1.
    const Json full = {{"index", 1},          {"title", "灵气"}, {"nextCost", 100},
                       {"nextAddValue", 500}, {"buyNums", 10},   {"limitBuyNums", 10}};
    const Json open = {{"index", 2},           {"title", "大量灵气"}, {"nextCost", 400},
                       {"nextAddValue", 2000}, {"buyNums", 3},        {"limitBuyNums", 10}};
    const Json unlimited = {{"index", 3},          {"title", "灵气礼包"}, {"nextCost", 333},
                            {"nextAddValue", 300}, {"limitBuyNums", -1},  {"continuedRounds", 5}};
    {
        Client game = Client::inMainCity();
        openBattle(game, battle({{"readyState", 2}, {"auraCfg", Json::array({full, open})}}));
        game.tap("+");
        game.expect("购  买");
        // Only the spent offer is marked; the one at 3 of 10 is still for sale.
        EXPECT_EQ(game.count("售罄"), 1);
        EXPECT_FALSE(game.sees("已达上限"));
    }
    Client game = Client::inMainCity();
    openBattle(game, battle({{"readyState", 2}, {"auraCfg", Json::array({full, open, unlimited})}}));
    game.tap("+");
    game.expect("购  买");
    // With an unlimited offer in the list, the spent one reads 已达上限 instead of 售罄. It can still be
    // tapped, but that only prompts and sends no purchase.
    EXPECT_EQ(game.count("售罄"), 0);
    EXPECT_FALSE(game.sees("剩余回合")) << "it belongs to the limit line, which an unlimited offer lacks";
    game.tap("已达上限");
    game.expect("已达购买上限");
    EXPECT_TRUE(game.server().sent("Throne.BuyAura").empty());
    game.server().replyNext("Throne.BuyAura", {{"curGold", 700}, {"buyNums", 1}});
    // The price identifies the unlimited offer, since no other costs 333.
    game.tap("333");
    game.tap("确  定");
    game.expect("每回合增加300点灵气");
    EXPECT_EQ(game.server().lastSent("Throne.BuyAura")["index"], 3);
}

// The purse is what the reply says he has left; a reply that says nothing of it leaves the purse as it was.
TEST(TripodFinalBattle, AnAuraBoughtWithoutTheGoldLeftKeepsThePurse) {
    const Json offer = {
        {"index", 1}, {"title", "灵气"}, {"nextCost", 100}, {"nextAddValue", 500}, {"limitBuyNums", -1}};
    Client game = Client::inMainCity();
    openBattle(game, battle({{"readyState", 2}, {"auraCfg", Json::array({offer})}}));
    // Sets a known purse after the opening, large enough for both purchases.
    roleRtUtils::setGoldNum(5000);
    for (const Json& reply : {Json{{"buyNums", 1}}, Json{{"curGold", 4900}, {"buyNums", 2}}}) {
        game.server().replyNext("Throne.BuyAura", reply);
        game.tap("+");
        game.expect("购  买");
        game.tap("100");
        game.tap("确  定");
        game.wait(1000);
        // count falls back to 5000 for the first reply, which has no curGold; the second names
        // 4900. The order matters, because the first pass expects the purse still untouched.
        EXPECT_EQ(roleRtUtils::getGoldNum(), reply["curGold"].count(5000));
    }
}

// Each price is 1000 plus the index, so an offer can be found on screen by a figure of its own:
// the twelfth is 1012. None has a limit, so each stays for sale.
Json auraOffers(int count) {
    Json offers = Json::array();
    for (int index = 1; index <= count; ++index) {
        offers.push({{"index", index},
                     {"title", text::cat("灵气", index)},
                     {"nextCost", 1000 + index},
                     {"nextAddValue", 100},
                     {"limitBuyNums", -1}});
    }
    return offers;
}

// The offers are the server's: however many come, with the enter or with a later poll while the box is open, each
// can be reached on the screen and bought.
TEST(TripodFinalBattle, MoreAuraOffersThanTheBoxHoldsScrollAboveItsNote) {
    for (const bool comeLater : {false, true}) {
        SCOPED_TRACE(comeLater ? "with a poll" : "with the enter");
        Client game = Client::inMainCity();
        // Two offers at first leave ten to arrive while the box is open; the other pass has all
        // twelve from the start.
        openBattle(game, battle({{"readyState", 2}, {"auraCfg", auraOffers(comeLater ? 2 : 12)}}));
        game.tap("+");
        game.expect("购  买");
        if (comeLater) {
            // The rounds begin, and the enter that follows brings more offers.
            const Json rounds = battle({{"readyState", 3}, {"stageState", 1}, {"auraCfg", auraOffers(12)}});
            // The poll moves readyState from 2 to 3, which makes the scene enter again, so both
            // requests must answer with the longer list.
            game.server().replyAlways("Throne.EnterFinal", rounds);
            game.server().replyAlways("Throne.Refresh", rounds);
            game.expect("1003", 5000);
        }
        const Rect note = game.locate("*灵气在活动结束后");
        EXPECT_LT(game.locate("1001").bottom(), note.top());
        // Each drag moves 400 upwards, eight of them 3200 in all, to bring the end of the list
        // into view.
        for (int drag = 0; drag < 8; ++drag) game.drag({screenMW(), screenMH() + 200}, {screenMW(), screenMH() - 200});
        // The list must have come to rest before the place of its last price is read and tapped.
        game.wait(2000);
        const Rect last = game.locate("1012");
        EXPECT_GT(last.top(), 0);
        EXPECT_LT(last.bottom(), note.top());
        game.server().replyNext("Throne.BuyAura", {{"curGold", 700}, {"buyNums", 1}});
        game.tap("1012");
        game.tap("确  定");
        game.wait(300);
        // The index sent proves that the tap reached the twelfth offer and not a row scrolled
        // under it.
        EXPECT_EQ(game.server().lastSent("Throne.BuyAura")["index"], 12);
    }
}

TEST(TripodFinalBattle, AnAuraAndACureBoughtBeforeThePlayerLeftStillReachTheStore) {
    const Json full = {{"index", 1},          {"title", "灵气"}, {"nextCost", 100},
                       {"nextAddValue", 500}, {"buyNums", 10},   {"limitBuyNums", 10}};
    const Json open = {{"index", 2},           {"title", "大量灵气"}, {"nextCost", 400},
                       {"nextAddValue", 2000}, {"buyNums", 3},        {"limitBuyNums", 10}};
    Client game = Client::inMainCity();
    openBattle(game, battle({{"readyState", 2}, {"auraCfg", Json::array({full, open})}}));
    game.tap("+");
    game.expect("购  买");
    // The reply is held until the player is back in the main city. The purse must then take the
    // 777 although the scene that asked for it has been left.
    const auto aura = game.server().hold("Throne.BuyAura");
    game.tap("400");
    game.tap("确  定");
    game.wait(300);
    game.open(Scene::SCENE_MAIN_CITY);
    aura.answer({{"curGold", 777}, {"buyNums", 4}});
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getGoldNum(), 777);

    openBattle(game, battle({{"readyState", 2}}));
    const Count cures = propMod::getPropNumber(261).value_or(0);
    // Without a cure to spend, the rest would prove nothing, so the test stops here.
    ASSERT_GT(cures, 0);
    const auto cure = game.server().hold("Throne.BuyShield");
    game.tap("九霄玉露");
    game.tap("确定");
    game.wait(300);
    game.open(Scene::SCENE_MAIN_CITY);
    cure.answer({{"effectValue", 100}});
    game.wait(300);
    // The reply gives only the effect and no number left, so the store has to take off the one
    // cure itself.
    EXPECT_EQ(propMod::getPropNumber(261).value_or(0), cures - 1);
}

TEST(TripodFinalBattle, ACastLabelFliesBelowTheCountDownsFromEverySeat) {
    Client game = Client::inMainCity();
    Json seats = Json::array(), rounds = Json::array();
    for (int tripodId = 1; tripodId <= 9; ++tripodId) {
        seats.push(seat(tripodId, 300, tripodId == 4 ? 1 : 0));
        // Each holder aims at the next and the ninth at the first (9 % 9 + 1 = 1), so every seat
        // casts once and is aimed at once.
        const int target = tripodId % 9 + 1;
        rounds.push({{"tripodId", tripodId},
                     {"skillStyle", 1},
                     {"targetType", 2},
                     {"targetValue", 1},
                     {"curBlood", 300},
                     {"requence", Json::array({{{"defenderTripodId", target},
                                                {"defender", text::cat("鼎主", target)},
                                                {"damage", 1},
                                                {"remainBlood", 299}}})}});
    }
    openBattle(game, battle({{"stageState", 2}, {"mapInfo", seats}, {"curRoundResult", rounds}}));
    game.expect("技能施放期");
    const Rect clock = game.locate("icon_clock");
    std::set<std::string> seen;
    // A label is in sight only for a while, so the screen is sampled every 100 ms, for 30 seconds
    // at most, and the loop ends early once all nine targets have been seen.
    for (int step = 0; step < 300 && seen.size() < 9; ++step) {
        for (int target = 1; target <= 9; ++target) {
            const std::string words = text::cat("对鼎主", target);
            if (!game.sees(words)) continue;
            seen.insert(words);
            EXPECT_GT(game.locate(words).top(), clock.bottom()) << words;
        }
        game.wait(100);
    }
    // Without this a label that never appeared would go unnoticed, since its position is checked
    // only when it is seen.
    EXPECT_EQ(seen.size(), 9u);
}

/// An interval of nothing, below nothing or of a moment polls once a second, not every frame.
TEST(TripodFinalBattle, AWrongIntervalPollsOnceASecond) {
    for (const double interval : {0.0, -3.0, 0.001}) {
        SCOPED_TRACE(interval);
        Client game = Client::inMainCity();
        openBattle(game, battle({{"requestInterval", interval}}));
        // Drops the requests of the opening, so that only those of the next three seconds are
        // counted. Two or three are accepted, because the wait need not begin at a poll.
        game.server().forgetSent();
        game.wait(3000);
        EXPECT_THAT(game.server().sent("Throne.Refresh").size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
    }
}

// On a short phone as on a tall one, an empty seat's picture keeps off the name and the blood bar of the seat above
// it, and no seat's name or bar touches another's, whether the rows below are held or empty.
TEST(TripodFinalBattle, TheSeatsStandClearOfEachOtherOnEveryPhone) {
    // The sets name the empty seats: a block of five in the middle, the first alone, and none.
    const std::vector<std::set<int>> fields = {{3, 4, 5, 6, 7}, {1}, {}};
    for (const ClientOptions& options :
         {ClientOptions{}, ClientOptions{.device = {.pixelHeight = 1624}},
          ClientOptions{.device = {.pixelHeight = 1624, .insets = {.top = 88, .bottom = 68}}}}) {
        for (const std::set<int>& empty : fields) {
            SCOPED_TRACE(text::cat(options.device.pixelHeight, " high, empty seats: ", empty.size()));
            Client game = Client::inMainCity(options);
            Json seats = Json::array();
            for (int tripodId = 1; tripodId <= 9; ++tripodId) {
                if (empty.contains(tripodId)) {
                    seats.push({{"tripodId", tripodId}, {"roleInfo", Json::object()}});
                } else {
                    seats.push(seat(tripodId, 6'000'000, tripodId == 4 ? 1 : 0));
                }
            }
            openBattle(game, battle({{"readyState", 1}, {"unitBlood", 1'000'000}, {"mapInfo", seats}}));
            std::vector<Rect> held;
            // Each bar is located by the number at its centre: a box of 169 by 21 is laid around
            // the middle of every 600万.
            for (const Rect& number : game.placesOf("600万")) {
                const Point centre = {number.x + number.width / 2, number.y + number.height / 2};
                held.push_back(Rect::fromEdges(centre.x - 169 / 2.0, centre.y - 21 / 2.0, centre.x + 169 / 2.0,
                                               centre.y + 21 / 2.0));
            }
            for (int tripodId = 1; tripodId <= 9; ++tripodId)
                if (!empty.contains(tripodId)) held.push_back(game.locate(text::cat("鼎主", tripodId)));
            // Every held seat adds a bar and a name, so five empty seats leave 2 * 4 = 8 places. A
            // missing one must stop the test, or the overlap loops would pass without having
            // looked at it.
            ASSERT_EQ(held.size(), 2 * (9 - empty.size()));
            const std::vector<Rect> cards = empty.empty() ? std::vector<Rect>() : game.placesOf("no_role");
            ASSERT_EQ(cards.size(), empty.size());
            for (const Rect& card : cards)
                for (const Rect& shown : held) EXPECT_FALSE(card.overlaps(shown)) << "an empty seat over a held one";
            // Starting j after i compares each pair once and no place with itself; a full field of
            // 18 places makes 153 pairs.
            for (std::size_t i = 0; i < held.size(); ++i)
                for (std::size_t j = i + 1; j < held.size(); ++j)
                    EXPECT_FALSE(held[i].overlaps(held[j])) << i << " " << j;
        }
    }
}
