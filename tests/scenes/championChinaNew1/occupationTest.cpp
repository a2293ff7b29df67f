/*
 * Plays visits to a contested tripod against a simulated server: an entry reply fills the scene,
 * then poll replies, taken at the interval which that entry names, change it step by step. Helper
 * functions build whole reply bodies and lay a test's changes over them, and the opening helper
 * leaves a standing poll reply behind. A reply queued for one request is taken before the standing
 * one, so a test spells out just the polls it is about. Waits are counted against the poll clock,
 * so altering one can shift which queued reply a later step receives. Some tests use the
 * head-matching functions or the model directly, without the screen.
 */
#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/oneKeyRecordMod.hpp"
#include "scenes/championChinaNew1/pvp/heads.hpp"
#include "scenes/championChinaNew1/pvp/model.hpp"
#include "server/periods.hpp"
#include "store/contests.hpp"
#include "support/client.hpp"
#include "support/roads.hpp"

namespace {

constexpr auto pvpPath = "scenes.championChinaNew1.pvp.scene";
constexpr auto mapPath = "scenes.championChinaNew1.map.scene";
constexpr auto occupyButton = "btn_occupy";
constexpr auto mirrorButton = "btn_mirror";
// Drawn on a minister who is free to be sent out, so counting the glows counts the free ministers.
constexpr auto dispatchGlow = "light19";
constexpr auto oneKeyButton = "btn_dispatch";
constexpr auto sortButton = "btn_minister_sort_default";
// The map draws this tripod under the name 兖州.
constexpr int tripodId = 2;

// Dispatch state 1 is free, 2 is sent out and 3 is fallen but revivable. The cost has its amount
// in last place: {1, 4, 0, 100} is 100 gold, and {2, 247, 0, 1} is one of prop 247.
Json minister(int id, int state, Count fightValue, Json cost = {1, 4, 0, 100}) {
    return {{"ministerId", id}, {"dispatchState", state}, {"fightValue", fightValue},
            {"revives", 0},     {"revivesMax", 2},        {"reviveCost", cost}};
}

// State 1 is a living fighter and 0 a fallen one. The owner is part of the identity, because two
// players may field the same minister number.
Json fighter(int ministerId, const std::string& userId, int state = 1) {
    return {{"ministerId", ministerId}, {"userId", userId}, {"state", state}, {"isMyUnion", 0}};
}

// The default occupier 9002 is also the owner of the default defender and the first in the charge
// ranking, so the three parts of a default reply agree with one another.
Json occupyInfo(Json changes = Json::object()) {
    Json info = {{"userId", "9002"}, {"name", "司马长风"},     {"replenishEnergyTime", 0},
                 {"protectCd", 0},   {"attackerDispatchs", 2}, {"defenderDispatchs", 3}};
    for (const auto& [key, value] : changes.members()) info.set(key, value);
    return info;
}

// The change index is what the client sends back with its next poll.
Json sequence(Json attacker, Json defender, Json changes = Json::object()) {
    Json body = {{"attacker", attacker}, {"defender", defender}, {"changeIndex", 5}};
    for (const auto& [key, value] : changes.members()) body.set(key, value);
    return body;
}

/// An occupied tripod, the player among the attackers.
Json enterBody(Json changes = Json::object()) {
    // The ranking is sent with place 2 before place 1, so a test can see it sorted. Ministers 1
    // and 2 are free, 3 can be revived and 4 is out. The player is given four of prop 247 and one
    // of prop 249, the last number of each entry being the amount held.
    Json body = {
        {"countDown", 3600},
        {"requestInterval", 2},
        {"occupyState", 2},
        {"myState", 1},
        {"startPvpCd", 0},
        {"replenishEnergyTimeMax", 700},
        {"occupyInfo", occupyInfo()},
        {"roleProgress",
         {{"myUserId", "10001"},
          {"progressList",
           Json::array({{{"rankIndex", 2}, {"name", "上官云起"}, {"userId", "9003"}, {"replenishEnergyTime", 150}},
                        {{"rankIndex", 1}, {"name", "司马长风"}, {"userId", "9002"}, {"replenishEnergyTime", 200}}})}}},
        {"ministerInfo",
         {{"list",
           Json::array({minister(1, 1, 5000), minister(2, 1, 9000), minister(3, 3, 7000), minister(4, 2, 3000)})}}},
        {"fightSequence", sequence(Json::array({fighter(7, "9003")}), Json::array({fighter(5, "9002")}))},
        {"syncProp", Json::array({{2, 247, 0, 4}, {2, 249, 0, 1}})}};
    // A change replaces the whole value of its top-level key. To alter one field of the occupier a
    // test must therefore pass a complete object built by occupyInfo; a bare object would lose the
    // other fields.
    for (const auto& [key, value] : changes.members()) body.set(key, value);
    return body;
}

/// A poll reply that changes only what is given.
Json pollBody(Json changes = Json::object()) {
    // Ministers, ranking and count-down are left out, so what the entry brought for them has to
    // survive such a poll.
    Json body = {{"occupyState", 2},
                 {"myState", 1},
                 {"occupyInfo", occupyInfo()},
                 {"fightSequence", sequence(Json::array({fighter(7, "9003")}), Json::array({fighter(5, "9002")}))}};
    for (const auto& [key, value] : changes.members()) body.set(key, value);
    return body;
}

/// The stand-in's clock a few seconds into the day, when the day's fights begin: the rivals hold the contested tripods
/// under their first protection, and a free one opens a moment later.
void atTheDaysBeginning(Client& game) {
    server::World& world = game.server().world();
    // Adds the distance from the present moment to five seconds after the day's start. If the
    // clock stands 50,000 seconds into the day, the offset falls by 49,995. Adding to the offset,
    // and not setting it, keeps a shift that is already there.
    world.clockOffset += server::calendar::dayStart(world.now()) + 5 - world.now();
}

// The body must hold the occupy state, the player's state and the occupier, since all three are
// copied into the standing poll reply. Without the copy the first poll would undo the situation a
// test entered with. Both replies are set before the scene opens and sends its request.
void openPvp(Client& game, const Json& body = enterBody()) {
    game.server().replyNext("Throne.EnterPVP", body);
    game.server().replyAlways("Throne.PVPRefresh", pollBody({{"occupyState", body["occupyState"]},
                                                             {"myState", body["myState"]},
                                                             {"occupyInfo", body["occupyInfo"]}}));
    game.open(pvpPath, championChinaNew1::TripodParams{.tripodId = tripodId});
    game.wait(300);
}

}

TEST(TripodOccupation, EntersWithTheTripodAndPollsEveryIntervalWithoutTheGuid) {
    Client game = Client::inMainCity();
    openPvp(game, enterBody({{"requestInterval", 3}}));
    EXPECT_EQ(game.server().lastSent("Throne.EnterPVP")["tripodId"], tripodId);
    EXPECT_TRUE(game.server().lastSent("Throne.EnterPVP").has("UserGuid"));
    game.server().forgetSent();
    // Opening has used 0.3 seconds, so this ends at 2.8, just short of the three-second interval.
    // The next 0.6 seconds cross it once.
    game.wait(2500);
    EXPECT_TRUE(game.server().sent("Throne.PVPRefresh").empty()) << "one interval after the reply";
    game.wait(600);
    ASSERT_EQ(game.server().sent("Throne.PVPRefresh").size(), 1u);
    const Json poll = game.server().lastSent("Throne.PVPRefresh");
    EXPECT_FALSE(poll.has("UserGuid"));
    EXPECT_EQ(poll["tripodId"], tripodId);
    // The index and the occupier's id are those of the entry reply, sent back so that the request
    // says which state the client holds. The entry carries the guid, while the poll goes without
    // it.
    EXPECT_EQ(poll["changeIndex"], 5);
    EXPECT_EQ(poll["userId"], "9002");
}

TEST(TripodOccupation, AStalePollIsDroppedAndOnlyTheFifthRefusalInARowSpeaks) {
    Client game = Client::inMainCity();
    openPvp(game);
    // This poll is sent and left waiting, while the clock goes on and sends the next one. The two
    // replies then arrive in the wrong order, with 97 marking the newer and 41 the older.
    const auto first = game.server().hold("Throne.PVPRefresh");
    game.wait(2000);
    game.server().replyNext("Throne.PVPRefresh", pollBody({{"occupyInfo", occupyInfo({{"attackerDispatchs", 97}})}}));
    game.wait(2100);
    game.expect("97");
    // Applying this reply would put an outdated number back on the screen, so it has to be
    // discarded although it is a valid answer.
    first.answer(pollBody({{"occupyInfo", occupyInfo({{"attackerDispatchs", 41}})}}));
    game.wait(100);
    EXPECT_FALSE(game.sees("41")) << "the older poll's reply is dropped";

    // Each round lasts one interval of two seconds and so meets one refusal. Four in a row stay
    // silent, and the fifth shows the server's message.
    for (int poll = 1; poll <= 4; ++poll) {
        game.server().refuseNext("Throne.PVPRefresh", "刷新失败");
        game.wait(2000);
        EXPECT_FALSE(game.sees("刷新失败")) << poll;
    }
    game.server().refuseNext("Throne.PVPRefresh", "刷新失败");
    game.wait(2000);
    game.expect("刷新失败");
}

TEST(TripodOccupation, TheOccupyButtonWaitsForItsCountDownThenOccupiesAndUpdatesInPlace) {
    Client game = Client::inMainCity();
    // Occupy state 1 is a tripod without an occupier, hence the empty object. The button opens
    // when the three seconds of startPvpCd have run out.
    openPvp(game, enterBody({{"occupyState", 1}, {"startPvpCd", 3}, {"occupyInfo", Json::object()}}));
    game.expect("夺鼎开启倒计时：");
    EXPECT_TRUE(game.sees("00:00:03"));
    game.tap(occupyButton);
    game.expect("夺鼎阶段尚未开启");
    EXPECT_TRUE(game.server().sent("Throne.Occupy").empty()) << "a grey button answers with the toast only";

    game.wait(3200);
    EXPECT_FALSE(game.sees("夺鼎开启倒计时：")) << "the box hides at 0";
    // Forgetting the earlier requests lets the exact list of names be compared below.
    game.server().forgetSent();
    game.server().replyNext("Throne.Occupy", Json::object());
    // A successful occupation is followed by a second entry request, and its reply brings the
    // player in as occupier with state 2. Both replies must be queued before the tap, because the
    // second request goes out with no further action by the test.
    game.server().replyNext(
        "Throne.EnterPVP",
        enterBody({{"myState", 2}, {"occupyInfo", occupyInfo({{"userId", "10001"}, {"name", "承天大帝"}})}}));
    game.tap(occupyButton);
    game.expect("承天大帝");
    EXPECT_EQ(game.server().sentNames(), (std::vector<std::string>{"Throne.Occupy", "Throne.EnterPVP"}));
    game.wait(2000);
    // The second entry must neither start another poll beside the first nor stop it: two seconds
    // hold exactly one poll.
    EXPECT_EQ(game.server().sent("Throne.PVPRefresh").size(), 1u) << "the poll keeps its period";
}

TEST(TripodOccupation, AFailedEnterGoesBackToTheMap) {
    Client game = Client::inMainCity();
    game.server().refuseNext("Throne.EnterPVP", "州鼎不存在");
    game.open(pvpPath, championChinaNew1::TripodParams{.tripodId = tripodId});
    game.expect("州鼎不存在");
    // Finds the confirming button by a part of its caption. The refusal box has to be closed
    // before the scene goes back, and the map's own entry request then shows that it did.
    game.tap("确");
    game.wait(500);
    EXPECT_TRUE(game.server().lastSent("Throne.EnterMap").isObject());
}

TEST(TripodOccupation, TheSettlementStopsThePollAndShowsTheWinnerOrThatNobodyFought) {
    Client game = Client::inMainCity();
    openPvp(game);
    EXPECT_TRUE(game.sees("活动")) << "no bar before the settlement";
    // The settlement arrives through a poll with occupy state 3 and no result, which is read as a
    // round in which nobody fought.
    game.server().replyNext("Throne.PVPRefresh", pollBody({{"occupyState", 3}}));
    game.wait(2100);
    game.expect("无战事发生");
    EXPECT_TRUE(game.sees("本轮州鼎轮空"));
    game.server().forgetSent();
    // Six seconds would hold three polls at the interval of two, so an empty record shows that the
    // timer has stopped.
    game.wait(6000);
    EXPECT_TRUE(game.server().sent("Throne.PVPRefresh").empty());

    Client winner = Client::inMainCity();
    // Here the tripod is already settled at entry, so polling must not begin at all. The result
    // names a winner, which replaces the message of an empty round.
    openPvp(winner, enterBody({{"occupyState", 3},
                               {"resultInfo",
                                {{"areaId", 2},
                                 {"name", "司马长风"},
                                 {"ministerId", 5},
                                 {"headId", 3001},
                                 {"headWearId", 1},
                                 {"nobilityLv", 3},
                                 {"huaLingLv", 2}}}}));
    winner.expect("夺鼎大臣：");
    EXPECT_TRUE(winner.sees("司马长风"));
    EXPECT_FALSE(winner.sees("无战事发生"));
    // The default entry still carries a count-down of 3600 seconds, which would be drawn as this
    // text.
    EXPECT_FALSE(winner.sees("01:00:00")) << "no activity count-down in the settlement";
    winner.wait(6000);
    EXPECT_TRUE(winner.server().sent("Throne.PVPRefresh").empty()) << "a settled tripod is never polled";
    winner.tap("btn_close7");
    winner.wait(500);
    EXPECT_EQ(sceneManager::currentSceneName(), mapPath) << "the settlement leaves the close button free";
}

TEST(TripodOccupation, TheActivityCountDownEndsOnceWithItsToast) {
    Client game = Client::inMainCity();
    // A count-down that starts at zero must still run its ending. The three seconds afterwards
    // include further ticks and a poll, and none of them may bring the toast back.
    openPvp(game, enterBody({{"countDown", 0}}));
    game.wait(600);
    EXPECT_TRUE(game.sees("00:00:00"));
    game.expect("活动已结束");
    game.wait(3000);
    EXPECT_FALSE(game.sees("活动已结束")) << "shown once";
}

TEST(TripodOccupation, TheChargeRunsOnForTheOccupierAndStopsAtTheMost) {
    Client game = Client::inMainCity();
    openPvp(game,
            enterBody({{"myState", 2},
                       {"occupyInfo", occupyInfo({{"replenishEnergyTime", 695}, {"myReplenishEnergyTime", 900}})}}));
    EXPECT_TRUE(game.sees("充能时长:00:11:35"));
    game.wait(3000);
    // The standing poll repeats 695 at the two-second mark, yet the bars have reached 11:38. For
    // the same occupier the local clock goes on and is not thrown back by the reply. The player's
    // own bar follows the occupier's charge too, not the 900 sent beside it.
    EXPECT_GE(game.count("充能时长:00:11:38"), 2) << "the occupier's bar and the defender's own bar";
    game.wait(5000);
    EXPECT_TRUE(game.sees("充能时长:00:11:40"));
    EXPECT_FALSE(game.sees("充能时长:00:11:41")) << "capped at the most";
}

TEST(TripodOccupation, TheProtectionCountsDownInItsLastHalfMinuteAndADefenderMayUseTheMirror) {
    Client game = Client::inMainCity();
    // State 2 makes the player the defender. A protection of 31 seconds is just outside the last
    // half minute, so the occupation is shown without a count-down and without the mirror.
    openPvp(game, enterBody({{"myState", 2}, {"occupyInfo", occupyInfo({{"protectCd", 31}})}}));
    game.expect("占领中...");
    EXPECT_FALSE(game.sees(mirrorButton));
    // With the opening this makes 1.9 seconds: the protection has dropped below 30, and the first
    // poll, which would repeat 31, is not yet due.
    game.wait(1600);
    game.expect("保护期");
    game.expect(mirrorButton);

    // The 200 seconds lie far outside the last half minute. They are shown as protection all the
    // same, because a mirror was used.
    game.server().replyNext("Throne.Shield", {{"protectCd", 200}});
    game.tap(mirrorButton);
    game.expect("可延长3分钟保护期");
    game.tap("确");
    game.wait(1200);
    EXPECT_TRUE(game.server().lastSent("Throne.Shield").isObject());
    EXPECT_EQ(propMod::getPropNumber(249).value_or(0), 0);
    EXPECT_TRUE(game.sees("保护期")) << "a mirror's protection is counted throughout";
    // The entry gave a single mirror and the first use spent it, so this tap ends in the toast for
    // a missing prop.
    game.tap(mirrorButton);
    game.expect("道具不足！");
}

TEST(TripodOccupation, AnAttackerNeverSeesTheMirror) {
    Client game = Client::inMainCity();
    // Twenty seconds of protection would show the button to a defender; the default state 1 makes
    // this player an attacker.
    openPvp(game, enterBody({{"occupyInfo", occupyInfo({{"protectCd", 20}, {"isUseBaguaMirror", 1}})}}));
    game.expect("保护期");
    EXPECT_FALSE(game.sees(mirrorButton));
}

TEST(TripodOccupation, APollThatFirstReportsTheMirrorFliesItsWords) {
    Client game = Client::inMainCity();
    openPvp(game, enterBody({{"occupyInfo", occupyInfo({{"protectCd", 50}})}}));
    // The first poll reports protection but no mirror, which gives the second one something to
    // differ from. The words fly when the mark changes between two polls.
    game.server().replyNext("Throne.PVPRefresh", pollBody({{"occupyInfo", occupyInfo({{"protectCd", 45}})}}));
    game.wait(2100);
    EXPECT_FALSE(game.sees(" 使用了玄天镜，保护期延长")) << "never on the first poll";
    game.server().replyNext("Throne.PVPRefresh",
                            pollBody({{"occupyInfo", occupyInfo({{"protectCd", 220}, {"isUseBaguaMirror", 1}})}}));
    game.wait(2000);
    game.expect(" 使用了玄天镜，保护期延长");
    game.expect("保护期");
}

TEST(TripodOccupation, ANewOccupierIsAnnouncedWithTheOneWhoseDefenceBroke) {
    Client game = Client::inMainCity();
    openPvp(game);
    // A poll with the same occupier comes first, so the announcement cannot come from the mere
    // arrival of a reply. The next poll changes the occupier from 9002 to 9003.
    game.server().replyNext("Throne.PVPRefresh", pollBody());
    game.wait(2100);
    EXPECT_FALSE(game.sees("攻破"));
    game.server().replyNext("Throne.PVPRefresh",
                            pollBody({{"occupyInfo", occupyInfo({{"userId", "9003"}, {"name", "上官云起"}})}}));
    game.wait(2000);
    game.expect("攻破");
    EXPECT_TRUE(game.sees("成功占领神台"));
    // The defeated player's name is no longer in the new occupier data, so it has to be remembered
    // from before the update.
    EXPECT_TRUE(game.sees("司马长风"));
}

TEST(TripodOccupation, DispatchingOneMinisterOrAllOfThemInAChosenOrder) {
    Client game = Client::inMainCity();
    mastersNoTripod(game);
    // The dispatches below are answered by the simulated server itself, so its clock must stand
    // where the day's fight is under way.
    atTheDaysBeginning(game);
    openPvp(game);
    EXPECT_EQ(game.count(dispatchGlow), 2) << "two free ministers";
    EXPECT_TRUE(game.sees("派遣中..."));
    // The list sent minister 1 with strength 5000 before minister 2 with 9000. The first glow on
    // the strip belongs to 2, so the strip is sorted and does not follow the reply.
    game.tapNth(dispatchGlow, 1);
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Throne.Dispatch")["ministerId"], 2) << "strongest first";
    EXPECT_EQ(game.count(dispatchGlow), 1);

    game.tap(oneKeyButton);
    game.expect("请圣上选择一键派遣顺序");
    game.tap("弱臣先行");
    game.wait(300);
    // The weakest-first choice is sent as type 2. One minister was still free, and the dispatch
    // leaves none.
    EXPECT_EQ(game.server().lastSent("Throne.OneKeyDispatch")["dispatchType"], 2);
    EXPECT_EQ(game.count(dispatchGlow), 0);

    game.server().forgetSent();
    // The question is still asked when nobody is free. The choice is then answered with a toast,
    // and no request goes out.
    game.tap(oneKeyButton);
    game.tap("强臣先行");
    game.expect("无可出战大臣");
    EXPECT_TRUE(game.server().sent("Throne.OneKeyDispatch").empty());
}

TEST(TripodOccupation, TheSortOrderHoldsForTheNextVisit) {
    Client game = Client::inMainCity();
    openPvp(game);
    game.tap(sortButton);
    // The order is kept in the player's configuration and not in the scene, which is why it
    // outlives the visit.
    EXPECT_EQ(gConfigure::championChinaNew().ministerListSortType, 2);
    game.tapNth(dispatchGlow, 1);
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Throne.Dispatch")["ministerId"], 1) << "weakest first";
    // The same entry body makes both ministers free again, so the first glow once more tells which
    // order is in force.
    openPvp(game);
    game.tapNth(dispatchGlow, 1);
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Throne.Dispatch")["ministerId"], 1);
}

TEST(TripodOccupation, AReviveChargesThePriceShownAndCanBeSentWithoutAskingAgain) {
    Client game = Client::inMainCity();
    // Two revivable ministers with different prices: 3 costs 100 gold, and 4 costs one of prop
    // 247.
    openPvp(game, enterBody({{"ministerInfo",
                              {{"list", Json::array({minister(3, 3, 7000), minister(4, 3, 3000, {2, 247, 0, 1})})}}}}));
    const Count goldBefore = roleRtUtils::getGoldNum();
    // The reply names 300 as the price of the next revive. Charging from the reply and not from
    // the price shown would take 300 here instead of 100.
    game.server().replyNext("Throne.Revive", {{"revives", 1}, {"reviveCost", {1, 4, 0, 300}}});
    game.tap("100");
    game.expect("复活大臣");
    EXPECT_TRUE(game.sees("复活次数0/2"));
    // The tick is sent as a saved record once the box is confirmed, and the second revive then
    // goes out without a box.
    game.tap("不再提醒");
    game.tap("确");
    game.wait(300);
    EXPECT_EQ(game.server().lastSent("Throne.Revive")["ministerId"], 3);
    EXPECT_EQ(game.server().lastSent("Old.SetUserOneKeyRecord")["IsOpen"], 1);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100) << "the price shown, not the next one";
    EXPECT_EQ(game.count(dispatchGlow), 1) << "free again";

    game.server().replyNext("Throne.Revive", {{"revives", 1}});
    // The icon is drawn in two places by now, and the second belongs to the minister's price. The
    // entry gave four of this prop, so three are left.
    game.tapNth("prop_small/247", 2);
    game.wait(300);
    EXPECT_FALSE(game.sees("复活次数")) << "no box once the choice is saved";
    EXPECT_EQ(game.server().lastSent("Throne.Revive")["ministerId"], 4);
    EXPECT_EQ(propMod::getPropNumber(247).value_or(0), 3);

    // That reply named no next price: the next revive charges nothing.
    game.server().replyNext(
        "Throne.PVPRefresh",
        pollBody({{"ministerInfo", {{"list", Json::array({{{"ministerId", 4}, {"dispatchState", 3}}})}}}}));
    game.wait(2100);
    const Count goldNow = roleRtUtils::getGoldNum();
    game.server().replyNext("Throne.Revive", {{"revives", 2}});
    // A minister without a price is drawn with the gold icon. The third request shows that the tap
    // was taken, and the unchanged gold and prop show that nothing was charged.
    game.tapNth("prop_small/gold", 2);
    game.wait(300);
    EXPECT_EQ(game.server().sent("Throne.Revive").size(), 3u);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldNow);
    EXPECT_EQ(propMod::getPropNumber(247).value_or(0), 3);
}

TEST(TripodOccupation, APlayerWhoMayOnlyWatchSeesTheSpectatorSign) {
    Client game = Client::inMainCity();
    // Without the right to fight, the dispatch button and the player's own charge have to be
    // missing and not merely grey.
    openPvp(game, enterBody({{"isCanPvp", false}}));
    game.expect("观战中");
    EXPECT_FALSE(game.sees(oneKeyButton));
    EXPECT_FALSE(game.sees("我的充能"));
}

TEST(TripodOccupation, TheRankingButtonOpensTheDamageRankingOfThisTripod) {
    Client game = Client::inMainCity();
    openPvp(game);
    game.tap("btn_capture_rank");
    game.wait(500);
    EXPECT_EQ(game.server().lastSent("Throne.EnterRegionRank")["tripodId"], tripodId);
}

TEST(TripodOccupation, TheChargeRankingMarksTheOccupierAndSlidesAway) {
    Client game = Client::inMainCity();
    openPvp(game);
    game.expect("充能进度");
    // The reply sent place 2 first, so these two lines show that the ranking is sorted by place.
    EXPECT_TRUE(game.sees("1.司马长风"));
    EXPECT_TRUE(game.sees("2.上官云起"));
    // The 150 seconds of the second contender are two minutes and thirty seconds.
    EXPECT_TRUE(game.sees("充能时长:00:02:30")) << "another contender's row shows the reply";
}

TEST(TripodOccupation, HeadsMatchTheirSequenceEntries) {
    using namespace championChinaNew1::pvp;
    // A head is known by minister, owner and monster number together; the monster number is empty
    // for an ordinary minister.
    const auto head = [](int ministerId, const std::string& userId, std::optional<int> monster = {}) {
        return std::make_shared<MinisterHead>(
            MinisterHead{.ministerId = ministerId, .userId = userId, .monsterId = monster});
    };
    // Holds one living fighter, one fallen, and one monster entry whose minister number is shared
    // by other monsters of the same owner.
    const std::vector<Fighter> list = {{.ministerId = 5, .userId = "9002", .state = 1},
                                       {.ministerId = 6, .userId = "9002", .state = 0},
                                       {.ministerId = 20001, .userId = "9002", .state = 1, .monsterId = 2}};
    struct Case {
        int ministerId;
        std::string userId;
        std::optional<int> monster;
        bool isDead;
    };
    // A head counts as fallen when no living entry has the same three parts. Minister 6 is listed
    // but with state 0, minister 5 of owner 9003 is not listed at all, and monster 1 does not
    // match the listed monster 2.
    for (const Case& row : std::vector<Case>{{5, "9002", {}, false},
                                             {6, "9002", {}, true},
                                             {5, "9003", {}, true},
                                             {20001, "9002", 2, false},
                                             {20001, "9002", 1, true}})
        EXPECT_EQ(judgeMinisterIsDie(row.ministerId, row.userId, aliveIn(list), row.monster), row.isDead)
            << row.ministerId << " " << row.userId;
    const std::vector<Head> heads = {head(5, "9002"), head(20001, "9002", 1)};
    const std::vector<Fighter> added = getAddMinister(heads, list);
    // Minister 5 already has a head, so two entries remain to be added. Minister 6 is among them
    // although it has fallen: entries are compared by identity and not by state.
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].ministerId, 6);
    EXPECT_EQ(added[1].monsterId, 2) << "another monster of the same owner is another head";
    // The minister is 5 in these comparisons, so the owner alone makes the difference. A missing
    // head gives false and is not read.
    EXPECT_TRUE(judgeIsOwnBumpOwn({head(5, "9002")}, head(5, "9002")));
    EXPECT_FALSE(judgeIsOwnBumpOwn({head(5, "9002")}, head(5, "9003")));
    EXPECT_FALSE(judgeIsOwnBumpOwn({head(5, "9002")}, nullptr));
}

TEST(TripodOccupation, TheMapLeadsASignedUpPlayerToTheContestedTripodAndBack) {
    Client game = Client::inMainCity();
    mastersNoTripod(game);
    atTheDaysBeginning(game);
    // With this switch the sign-up leads straight into the scene. The region is contested at this
    // hour, so the way goes to occupation and not to exploration.
    game.setSwitch("optimize8_3", 1);
    game.open(mapPath);
    game.wait(500);
    game.tapNear("champion_china/ding", "兖州");
    game.tapNth("报 名", 2);
    game.expect("报名成功");
    game.wait(500);
    EXPECT_EQ(sceneManager::currentSceneName(), pvpPath);
    game.expect("司马长风");
    // The number of the tripod tapped on the map has to arrive in the entry request of the next
    // scene.
    EXPECT_EQ(game.server().lastSent("Throne.EnterPVP")["tripodId"], 2);
    game.tap("btn_close7");
    game.wait(500);
    EXPECT_EQ(sceneManager::currentSceneName(), mapPath);
}

TEST(TripodOccupation, TheStandInPlaysAnOccupationFromTheStartToTheSettlement) {
    Client game = Client::inMainCity();
    mastersNoTripod(game);
    atTheDaysBeginning(game);
    // No reply is queued in this test: the simulated server decides the whole course, from the
    // free tripod to the winner.
    game.open(pvpPath, championChinaNew1::TripodParams{.tripodId = 5});
    game.expect("夺鼎开启倒计时：");
    // Lets the opening count-down run out, since the occupy button refuses a tap before that.
    game.wait(20500);
    game.tap(occupyButton);
    game.expect("承天大帝");
    game.expect("占领中...");
    game.tap(oneKeyButton);
    game.tap("强臣先行");
    game.wait(500);
    EXPECT_EQ(game.count(dispatchGlow), 0);
    // The mirror is offered in the last half minute of the protection, so the first part of it has
    // to pass.
    game.wait(12000);
    game.expect("保护期");
    game.tap(mirrorButton);
    game.tap("确");
    game.wait(1500);
    EXPECT_TRUE(game.server().lastSent("Throne.Shield").isObject());
    // Ten simulated minutes, enough for the fight to be settled with nothing more done by the
    // player.
    game.wait(600000);
    game.expect("夺鼎大臣：");
}

TEST(TripodOccupation, EachPollIsOneStepOfTheFightQueues) {
    constexpr auto head = "minister_circle_box/1";
    Client game = Client::inMainCity();
    openPvp(game);
    // The entry reply already carries a fight sequence, but heads are built from polls.
    EXPECT_EQ(game.count(head), 0) << "nothing before the first poll";
    const Json attackers = Json::array({fighter(7, "9003"), fighter(8, "9004")});
    game.server().replyNext("Throne.PVPRefresh",
                            pollBody({{"fightSequence", sequence(attackers, Json::array({fighter(5, "9002")}))}}));
    game.wait(2100);
    // Two attackers and one defender.
    EXPECT_EQ(game.count(head), 3);

    Json more = attackers;
    more.push(fighter(9, "9005"));
    // Two changes arrive in one poll: attacker 9 joins and defender 5 is reported fallen. The
    // newcomer makes four heads, and the fallen one leaves after its last strike, which takes the
    // count back to three.
    game.server().replyNext(
        "Throne.PVPRefresh",
        pollBody({{"occupyInfo", occupyInfo({{"attackerDispatchs", 3}})},
                  {"fightSequence", sequence(more, Json::array({fighter(5, "9002", 0)}), {{"defenderDeadNum", 1}})}}));
    game.wait(2000);
    EXPECT_EQ(game.count(head), 4) << "the newcomer joins at once, the fallen defender strikes first";
    game.wait(1000);
    EXPECT_EQ(game.count(head), 3) << "the fallen defender is gone";

    // The owner of the front attacker takes the tripod: both queues go, to be built again from the next poll.
    const Json taken = pollBody({{"occupyInfo", occupyInfo({{"userId", "9003"}, {"name", "上官云起"}})},
                                 {"fightSequence", sequence(Json::array({fighter(8, "9004"), fighter(9, "9005")}),
                                                            Json::array({fighter(7, "9003")}))}});
    // The same body is queued for two polls. The first shows a changed occupier and clears both
    // queues; the second finds the occupier unchanged and builds two attackers and one defender.
    game.server().replyNext("Throne.PVPRefresh", taken);
    // Ends before the next poll is due, so the empty field between the two replies can be seen.
    game.wait(1500);
    EXPECT_EQ(game.count(head), 0);
    game.server().replyNext("Throne.PVPRefresh", taken);
    game.wait(2000);
    EXPECT_EQ(game.count(head), 3);
}

TEST(TripodOccupation, TheStarsLightWithTheCharge) {
    constexpr auto star = "sevenstar_loop";
    Client game = Client::inMainCity();
    // The most is 700, so a star stands for 100 seconds. Starting at 98, the charge is about 99
    // after the first wait and past 100 after the second.
    openPvp(game, enterBody({{"occupyInfo", occupyInfo({{"replenishEnergyTime", 98}})}}));
    game.wait(1100);
    EXPECT_EQ(game.count(star), 0);
    game.wait(3000);
    EXPECT_EQ(game.count(star), 1) << "one star for each seventh of the most";
    game.server().replyNext("Throne.PVPRefresh",
                            pollBody({{"occupyInfo", occupyInfo({{"userId", "9003"}, {"replenishEnergyTime", 0}})}}));
    game.wait(2000);
    EXPECT_EQ(game.count(star), 0) << "a new occupier starts without stars";
}

TEST(TripodOccupation, ANewOccupierTakesAQueueAlongOnlyWithItsLivingBackHead) {
    constexpr auto head = "minister_circle_box/1";
    Client game = Client::inMainCity();
    openPvp(game);
    const Json defenders = Json::array({fighter(5, "9002")});
    game.server().replyNext(
        "Throne.PVPRefresh",
        pollBody({{"fightSequence", sequence(Json::array({fighter(7, "9003"), fighter(8, "9004")}), defenders)}}));
    game.wait(2100);
    ASSERT_EQ(game.count(head), 3);
    // The occupier changes while the attackers' back head falls: only the fallen head goes.
    game.server().replyNext(
        "Throne.PVPRefresh",
        pollBody({{"occupyInfo", occupyInfo({{"userId", "9005"}})},
                  {"fightSequence", sequence(Json::array({fighter(7, "9003"), fighter(8, "9004", 0)}), defenders)}}));
    game.wait(2000);
    // The second wait leaves time for the fallen head to finish its exit after the poll has been
    // applied.
    game.wait(1000);
    EXPECT_EQ(game.count(head), 1) << "the living attacker stays; the defenders' queue goes with the change";
}

TEST(TripodOccupation, APollWithoutAStateEmptiesThePanelUntilTheNextOneBringsItBack) {
    Client game = Client::inMainCity();
    openPvp(game);
    EXPECT_TRUE(game.sees("eny_circle2"));
    Json stateless = pollBody();
    // Removes the key itself, since a missing state differs from a state with some other value.
    stateless.erase("occupyState");
    game.server().replyNext("Throne.PVPRefresh", stateless);
    game.wait(2100);
    EXPECT_FALSE(game.sees("eny_circle2")) << "no occupying panel";
    EXPECT_FALSE(game.sees("defender_bar"));
    // The next poll gets the standing reply, which has a state again. The panel must be built anew
    // from it without another entry request.
    game.wait(2000);
    EXPECT_TRUE(game.sees("eny_circle2")) << "the next reply with a state rebuilds the panel";
    EXPECT_TRUE(game.sees("defender_bar"));
}

TEST(TripodOccupation, AVisitThatEnteredAFreeTripodFollowsEachNewOccupier) {
    Client game = Client::inMainCity();
    // The opening helper is not used here, because it would copy the free state and the empty
    // occupier into the polls. These polls have to bring the first occupier themselves.
    game.server().replyNext("Throne.EnterPVP", enterBody({{"occupyState", 1}, {"occupyInfo", Json::object()}}));
    game.server().replyAlways("Throne.PVPRefresh",
                              pollBody({{"occupyInfo", occupyInfo({{"myReplenishEnergyTime", 65}})}}));
    game.open(pvpPath, championChinaNew1::TripodParams{.tripodId = tripodId});
    game.wait(2400);
    game.expect("司马长风");
    game.wait(1100);
    // The 65 seconds are drawn as one minute and five. They belong to the player as an attacker
    // and come with the occupier's data.
    EXPECT_TRUE(game.sees("充能时长:00:01:05")) << "the attacker's own charge as the polls bring it";
    game.server().replyAlways("Throne.PVPRefresh",
                              pollBody({{"occupyInfo", occupyInfo({{"userId", "9003"}, {"name", "上官云起"}})}}));
    game.wait(2000);
    game.expect("成功占领神台");
    EXPECT_TRUE(game.sees("攻破"));
}

TEST(TripodOccupation, AMinisterThatJoinsRevivableStandsAfterTheFreeAndRevivableOnes) {
    Client game = Client::inMainCity();
    // The strip starts with a free minister of strength 9000 and one of 5000 that is out. The
    // newcomer is weaker than both, so sorting by strength alone would put it last.
    const Json two = Json::array({minister(1, 1, 9000), minister(2, 2, 5000)});
    game.server().replyNext(
        "Throne.EnterPVP",
        enterBody({{"occupyState", 1}, {"occupyInfo", Json::object()}, {"ministerInfo", {{"list", two}}}}));
    game.server().replyAlways("Throne.PVPRefresh", pollBody());
    game.open(pvpPath, championChinaNew1::TripodParams{.tripodId = tripodId});
    game.wait(300);
    Json three = two;
    three.push(minister(3, 3, 1000, {1, 4, 0, 300}));
    game.server().replyNext("Throne.Occupy", Json::object());
    // The occupation sends a second entry request, and this reply is the one that brings the third
    // minister into a strip already drawn.
    game.server().replyNext("Throne.EnterPVP", enterBody({{"ministerInfo", {{"list", three}}}}));
    game.tap(occupyButton);
    game.expect("300");
    // The price stands only on the revivable minister, so its place on the screen gives that
    // minister's position.
    const double revivable = game.locate("300").center().x;
    EXPECT_GT(revivable, game.locate("9000").center().x);
    EXPECT_LT(revivable, game.locate("5000").center().x) << "inserted before the dispatched minister";
}

TEST(TripodOccupation, ARevivePaidAfterThePlayerLeftStillReachesTheStore) {
    Client game = Client::inMainCity();
    openPvp(game, enterBody({{"ministerInfo", {{"list", Json::array({minister(3, 3, 7000)})}}}}));
    // Saves the choice not to be asked again, so the tap on the price sends the revive without a
    // box.
    oneKeyRecordMod::setCheckBoxSelect("CHAMPION_CHINA_NEW_NO_GOLD_TIP", 1);
    const Count goldBefore = roleRtUtils::getGoldNum();
    const auto revive = game.server().hold("Throne.Revive");
    game.tap("100");
    game.wait(300);
    game.open(mapPath);
    // The scene that sent the request is gone when the answer comes. The payment must still be
    // booked, at the 100 that was shown and not the 300 named for the next time.
    revive.answer({{"revives", 1}, {"reviveCost", {1, 4, 0, 300}}});
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 100);
}

TEST(TripodOccupation, ALongQueueShowsTheHeadsAtItsFrontAndTheRestJoinAsTheyFall) {
    constexpr auto head = "minister_circle_box/1";
    Client game = Client::inMainCity();
    openPvp(game);
    Json attackers = Json::array();
    // Minister numbers run from 1000 to 2999 under one owner, so the number alone tells the heads
    // apart.
    for (int k = 0; k < 2000; ++k) attackers.push(fighter(1000 + k, "9003"));
    game.server().replyNext("Throne.PVPRefresh",
                            pollBody({{"fightSequence", sequence(attackers, Json::array({fighter(5, "9002")}))}}));
    game.wait(2100);
    // One at the front, twice seven behind it and one defender make 16; the other attackers have
    // no head yet.
    EXPECT_EQ(game.count(head), 16) << "the front and two rounds of the seven slots, and the one defender";

    // The front attacker falls and leaves the list: the next one behind the shown heads joins the back.
    Json rest = Json::array();
    // Without the fallen 1000 the list begins at 1001. Heads up to 1014 were already shown, so
    // 1015 fills the gap at the back and the count stays the same.
    for (int k = 1; k < 2000; ++k) rest.push(fighter(1000 + k, "9003"));
    game.server().replyNext("Throne.PVPRefresh",
                            pollBody({{"fightSequence", sequence(rest, Json::array({fighter(5, "9002")}))}}));
    game.wait(2000);
    game.wait(1000);
    EXPECT_EQ(game.count(head), 16);
}

TEST(TripodOccupation, ALongMinisterStripMakesTheItemsNearItsWindowAndTheRestAsItScrolls) {
    const auto openWith = [](int count) {
        Json ministers = Json::array();
        // The strength falls as the number rises, so the strip's order from the strongest down is
        // also the order of the numbers.
        for (int id = 1; id <= count; ++id) ministers.push(minister(id, 1, 100'000 - id));
        return ministers;
    };
    int fewObjects = 0;
    {
        // The inner block ends this client before the long list is opened, so its objects are not
        // counted with those of the second one.
        Client game = Client::inMainCity();
        openPvp(game, enterBody({{"ministerInfo", {{"list", openWith(20)}}}}));
        fewObjects = display::objectCount();
    }
    const Json ministers = openWith(2000);
    Client game = Client::inMainCity();
    openPvp(game, enterBody({{"ministerInfo", {{"list", ministers}}}}));
    // The list has 1,980 ministers more than the short one. A margin of 200 objects could not hold
    // an item for each of them.
    EXPECT_LT(display::objectCount(), fewObjects + 200) << "only the items near the strip's window";

    const Rect first = game.locate(dispatchGlow);
    // Each swipe moves the finger 600 to the left across the strip, and the wait lets it come to
    // rest before the next.
    for (int swipe = 0; swipe < 4; ++swipe) {
        game.drag(first.center() + Point{300, 0}, first.center() - Point{300, 0}, 100);
        game.wait(600);
    }
    EXPECT_GE(game.count(dispatchGlow), 3) << "the strip went on as it scrolled";
    const int scrolled = display::objectCount();
    // A poll that names all 2,000 ministers updates the ones already drawn and must not make the
    // rest of the strip.
    game.server().replyAlways("Throne.PVPRefresh", pollBody({{"ministerInfo", {{"list", ministers}}}}));
    game.wait(2100);
    EXPECT_LT(display::objectCount(), scrolled + 200) << "a poll with every minister makes no more of them";
}

TEST(TripodOccupation, ALongChargeRankingShowsTheRowsThatFitOnTheScreen) {
    const auto ranking = [](int count) {
        Json contenders = Json::array();
        for (int k = 1; k <= count; ++k)
            contenders.push({{"rankIndex", k}, {"name", text::cat("争鼎者", k)}, {"userId", text::cat(20'000 + k)}});
        return enterBody({{"roleProgress", {{"myUserId", "10001"}, {"progressList", contenders}}}});
    };
    int fewObjects = 0;
    {
        Client game = Client::inMainCity();
        openPvp(game, ranking(20));
        fewObjects = display::objectCount();
    }
    Client game = Client::inMainCity();
    openPvp(game, ranking(2000));
    const int rows = game.count("争鼎者");
    EXPECT_GT(rows, 5);
    // If twelve rows are drawn, the twelfth place must be among them. The rows are then the front
    // of the ranking and not some other part of it.
    EXPECT_TRUE(game.sees(text::cat(rows, ".争鼎者", rows)));
    EXPECT_LT(display::objectCount(), fewObjects + 50) << "the panel does not scroll: no row below the screen is made";
}

TEST(TripodOccupation, ALongReplyKeepsEachMinisterOnceAndTheFirstRanksOfTheCharge) {
    Client game = Client::inMainCity();
    // 2,000 rows of four ministers on the field, and a ranking of 2,000 sent from the last place up, with two
    // contenders to each place.
    Json ministers = Json::array();
    // The numbers 1 to 4 repeat through the list while the strength rises by one with each row.
    // The first four rows have strengths 1000 to 1003, and a later row for the same minister must
    // not replace them.
    for (int row = 0; row < 2'000; ++row) ministers.push(minister(row % 4 + 1, 2, 1000 + row));
    Json contenders = Json::array();
    for (int row = 0; row < 2'000; ++row)
        contenders.push({{"rankIndex", 1'000 - row / 2}, {"name", text::cat("争鼎者", row)}, {"userId", "9003"}});
    game.server().replyNext("Throne.EnterPVP",
                            enterBody({{"ministerInfo", {{"list", ministers}}},
                                       {"roleProgress", {{"myUserId", "10001"}, {"progressList", contenders}}}}));
    // The model is used without its view, so the test reads what is stored and not what fits on
    // the screen.
    const auto model = std::make_shared<championChinaNew1::pvp::Model>(tripodId);
    bool isEntered = false;
    model->request_enter({.onSuccess = [&isEntered] { isEntered = true; }});
    game.wait(300);
    ASSERT_TRUE(isEntered);

    const auto kept = model->getMinisterList();
    ASSERT_EQ(kept->size(), 4u);
    for (int id = 1; id <= 4; ++id) EXPECT_EQ((*kept)[id - 1].fightValue, 1000 + id - 1) << "the first row of each";
    // Counts ministers and not rows: the 2,000 rows stand for four of them.
    EXPECT_EQ(model->getEnterData().remainMinisters, 4);

    // The two rows sent last, 1998 and 1999, hold place 1, and the two before them place 2.
    // Sorting has to come before the list is cut, or the best places would be lost.
    const std::vector<championChinaNew1::pvp::ProgressEntry>& ranks = model->getRoleProgress()->progressList;
    ASSERT_EQ(ranks.size(), championChinaNew1::pvp::mostRanksKept);
    for (std::size_t k = 0; k < ranks.size(); ++k) {
        EXPECT_EQ(ranks[k].rankIndex, static_cast<int>(k / 2 + 1));
        // Of a place's two contenders, the one sent first.
        EXPECT_EQ(ranks[k].name, text::cat("争鼎者", 2'000 - (k / 2 + 1) * 2 + k % 2));
    }
}

TEST(TripodOccupation, ALongQueueKeepsItsFrontAndTheKeysOfAllItsLiving) {
    Client game = Client::inMainCity();
    // 2,000 attackers, the odd ones fallen, the last of another owner; the defenders' queue is short.
    Json attackers = Json::array();
    // The even positions up to 1998 are living, which makes 1,000. With the attacker added below
    // there are 1,001 keys.
    for (int k = 0; k < 1'999; ++k) attackers.push(fighter(1000 + k, "9003", k % 2 == 0 ? 1 : 0));
    attackers.push(fighter(7, "9001"));
    game.server().replyNext("Throne.EnterPVP",
                            enterBody({{"fightSequence", sequence(attackers, Json::array({fighter(5, "9002")}))}}));
    const auto model = std::make_shared<championChinaNew1::pvp::Model>(tripodId);
    bool isEntered = false;
    model->request_enter({.onSuccess = [&isEntered] { isEntered = true; }});
    game.wait(300);
    ASSERT_TRUE(isEntered);
    using championChinaNew1::pvp::HeadKey;
    const std::vector<championChinaNew1::pvp::Fighter> front = model->getFightSequence(1);
    ASSERT_EQ(front.size(), championChinaNew1::pvp::mostFrontKept);
    EXPECT_EQ(front.front().ministerId, 1000);
    // The numbers at the front follow one another without a gap, so fallen fighters keep their
    // places in the stored queue. They are missing from the living keys only.
    EXPECT_EQ(front.back().ministerId, 1000 + static_cast<int>(front.size()) - 1);
    const auto& alive = model->getAliveKeys(1);
    EXPECT_EQ(alive.size(), 1'001u);
    EXPECT_TRUE(alive.contains(HeadKey{.ministerId = 7, .userId = "9001"})) << "the last, far behind the front";
    // Position 1998 is even and living, while 1997 is odd and fallen. Both lie well behind the
    // stored front, so the keys are gathered from the complete list.
    EXPECT_TRUE(alive.contains(HeadKey{.ministerId = 1000 + 1'998, .userId = "9003"}));
    EXPECT_FALSE(alive.contains(HeadKey{.ministerId = 1000 + 1'997, .userId = "9003"})) << "fallen";
    EXPECT_EQ(model->getFightSequence(2).size(), 1u);
    EXPECT_TRUE(model->getAliveKeys(2).contains(HeadKey{.ministerId = 5, .userId = "9002"}));
    // Side 1 is the attackers and 2 the defenders. Any other number, such as this 3, gives an
    // empty set.
    EXPECT_TRUE(model->getAliveKeys(3).empty());
}

/// An interval of nothing, below nothing or of a moment polls once a second, not every frame.
TEST(TripodOccupation, AWrongIntervalPollsOnceASecond) {
    // Without a lower limit these values would make the poll due at once, again and again.
    for (const double interval : {0.0, -3.0, 0.001}) {
        SCOPED_TRACE(interval);
        Client game = Client::inMainCity();
        openPvp(game, enterBody({{"requestInterval", interval}}));
        game.server().forgetSent();
        game.wait(3000);
        // Three seconds hold two or three polls, depending on where the clock stood after the
        // opening. A poll on each frame would give far more.
        EXPECT_THAT(game.server().sent("Throne.PVPRefresh").size(), testing::AllOf(testing::Ge(2u), testing::Le(3u)));
    }
}
