/*
 * Drives the tripod map through a simulated client and server, then checks what is drawn, which
 * requests went out and which scene is current. Screen tests queue or hold a server reply first
 * and then open, tap or wait, because the request goes out during that action; a request with no
 * queued reply is answered by the simulated server itself. Time passes only through the client's
 * waits, so the waits are chosen against the map's six-second poll. A few checks go beneath the
 * screen and call the view's target and scroll functions or the model directly.
 */
#include <gmock/gmock.h>

#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/championChinaNew.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/championChinaNew1/map/model.hpp"
#include "scenes/championChinaNew1/map/view.hpp"
#include "store/role.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"
#include "support/outcomeCounts.hpp"
#include "support/roads.hpp"

namespace {

using championChinaNew1::map::MapView;
using championChinaNew1::map::Tripod;

constexpr auto mapPath = "scenes.championChinaNew1.map.scene";
constexpr auto pvePath = "scenes.championChinaNew1.pve.scene";
constexpr auto pvpPath = "scenes.championChinaNew1.pvp.scene";
constexpr auto hegemonyPath = "scenes.championChinaNew1.hegemony.scene";
// Names are matched by a part of the image or caption, so a short piece is enough to find an
// object.
constexpr auto tripodButton = "champion_china/ding";
constexpr auto vortex = "spine/champion_china_final";
constexpr auto closedBox = "box/box3.png";
constexpr auto openBox = "box3_open";

// State 2 is the running state. The extra fields are set after the defaults, so a test can add
// sign-up, day or reward fields without writing out the whole row.
Json running(int tripodId, Json extra = Json::object()) {
    Json row = {{"tripodId", tripodId}, {"state", 2}};
    for (const auto& [key, value] : extra.members()) row.set(key, value);
    return row;
}

// Queues the reply before opening the scene, because opening sends the request. The reply serves a
// single request: a later poll gets the simulated server's own answer unless the test queues
// another. Level 10 is the default sign-up condition, and a test replaces it through the extra
// fields.
void openMap(Client& game, const std::vector<Json>& tripods, Json fields = Json::object()) {
    Json list = Json::array();
    for (const Json& tripod : tripods) list.push(tripod);
    Json body = {{"tripodList", list}, {"signUpCondition", 10}};
    for (const auto& [key, value] : fields.members()) body.set(key, value);
    game.server().replyNext("Throne.EnterMap", body);
    game.open(mapPath);
    game.wait(300);
}

// The tripods share one button image, so the city name drawn beside it decides which one is
// tapped.
void tapTripod(Client& game, std::string_view name) { game.tapNear(tripodButton, name); }

}

TEST(TripodMap, OpensOnTheFirstSignedUpRunningTripodElseTheLastRunningElseTheSecondOfStateFour) {
    const auto state = [](int id, int value, bool isSignup = false) {
        return Tripod{.tripodId = id, .state = value, .isSignup = isSignup};
    };
    // In the first list both 4 and 7 run, and the sign-up makes 4 win. In the second nobody signed
    // up, so the last running row, 7, wins over the earlier 4. The third has no running row and
    // takes the second of state 4, which is 5. The last has neither and falls back to its first
    // row, 3.
    const struct {
        std::vector<Tripod> list;
        int target;
    } cases[] = {
        {{state(4, 2, true), state(7, 2)}, 4},
        {{state(4, 2), state(7, 2), state(1, 3)}, 7},
        {{state(2, 4), state(5, 4), state(8, 4)}, 5},
        {{state(3, 1), state(9, 3)}, 3},
    };
    for (const auto& [list, target] : cases) EXPECT_EQ(MapView::chooseTarget(list)->tripodId, target);
    // An empty list gives a null pointer and no default tripod, so a caller has to test the result
    // before reading it.
    EXPECT_EQ(MapView::chooseTarget({}), nullptr);

    // The tripod is brought to the middle of a window 750 wide: 375 - 1125 = -750. For 2200 the
    // sum would be -1825, but a map 2250 wide may move no further than -1500. For 100 it would be
    // +275, which is held at 0.
    EXPECT_EQ(MapView::scrollTarget(1125), 375 - 1125);
    EXPECT_EQ(MapView::scrollTarget(2200), 750 - 2250) << "the right end stops the map";
    EXPECT_EQ(MapView::scrollTarget(100), 0) << "and so does the left";
}

TEST(TripodMap, TheCountdownFollowsTheStageAndTheMapPollsSilentlyEverySixSeconds) {
    Client game = Client::inMainCity();
    // Holding the reply keeps the scene open without data, which is the one moment when stage 0
    // can be seen.
    const auto reply = game.server().hold("Throne.EnterMap");
    game.open(mapPath);
    EXPECT_FALSE(game.sees("灵石探索中：")) << "stage 0 before the reply";
    // The 3600 seconds are drawn as 01:00:00. The step to 00:59:59 comes a second later, before
    // any poll is due, so the scene counts down by itself.
    reply.answer({{"tripodList", Json::array({running(5)})}, {"stageState", 2}, {"cdTime", 3600}});
    game.expect("灵石探索中：");
    game.expect("01:00:00");
    game.wait(1000);
    game.expect("00:59:59");

    // Clears the entry request from the record; otherwise it would be counted as the first poll.
    game.server().forgetSent();
    game.server().replyAlways("Throne.EnterMap", {{"tripodList", Json::array({running(5)})}, {"stageState", 5}});
    // About one second has gone by since the entry, so 5.5 more pass the six-second mark once, and
    // the following six seconds bring the second poll. The standing reply has no cdTime, which
    // leaves the clock at zero.
    game.wait(5500);
    EXPECT_EQ(game.server().sent("Throne.EnterMap").size(), 1u);
    game.wait(6000);
    EXPECT_EQ(game.server().sent("Throne.EnterMap").size(), 2u);
    EXPECT_FALSE(game.sees("灵石探索中：")) << "stage 5 has no tip";
    game.expect("00:00:00");

    game.server().refuseNext("Throne.EnterMap", "繁忙");
    game.wait(6000);
    EXPECT_FALSE(game.sees("繁忙")) << "the poll shows no pop-up";
}

// The box that even the silent poll shows, the one that leads to the main city, holds the poll while it waits: said
// again every six seconds, the tenth would end the session.
TEST(TripodMap, TheMapsPollAsksNothingWhileAnErrorWaitsToBeRead) {
    Client game = Client::inMainCity();
    openMap(game, {running(5)});
    expectAPollToWaitForTheMainCitysBox(game, "Throne.EnterMap", 8000, 60'000);
}

TEST(TripodMap, SigningUpMarksTheTripodAndWithTheSwitchGoesStraightIn) {
    // Each value of the switch gets a fresh client, so the sign-up of the first round cannot reach
    // the second.
    for (const int straightIn : {0, 1}) {
        Client game = Client::inMainCity();
        mastersNoTripod(game);
        game.setSwitch("optimize8_3", straightIn);
        openMap(game, {running(5)});
        EXPECT_TRUE(game.sees("未报名"));
        tapTripod(game, "扬州");
        game.expect("报 名");
        // The tap asks the server whether a sign-up is allowed, and the box with the condition
        // opens from that answer.
        EXPECT_EQ(game.server().lastSent("Throne.EnterSignup")["tripodId"], 5);
        EXPECT_FALSE(game.server().lastSent("Throne.EnterSignup").has("UserGuid"));
        game.expect("是否确定选择报名扬州？");
        game.expect("*报名条件：君王等级10级");
        // Needed when the switch is on: the sign-up is then followed by a region query, and state
        // 1 leads to exploration. With the switch off no such query may go out, and the reply
        // stays unused.
        game.server().replyNext("Throne.GetRegionState", {{"state", 1}});
        // The words stand in two places once the box is open; the second is the button that sends
        // the sign-up.
        game.tapNth("报 名", 2);
        game.expect("报名成功");
        EXPECT_FALSE(game.server().lastSent("Throne.Signup").has("UserGuid"));
        if (straightIn == 1) {
            game.wait(300);
            EXPECT_EQ(sceneManager::currentSceneName(), pvePath);
        } else {
            EXPECT_TRUE(game.sees("已报名"));
            EXPECT_TRUE(game.server().sent("Throne.GetRegionState").empty());
        }
    }
}

TEST(TripodMap, BelowTheKingLevelTheSignUpButtonIsGreyAndSendsNothing) {
    Client game = Client::inMainCity();
    mastersNoTripod(game);
    // The player's level 30 lies below the 35 that the reply asks for, so the limit is the one
    // sent with the map. The grey button still takes the tap, but it answers with a toast and no
    // request.
    gConfigure::kingLv() = 30;
    openMap(game, {running(5)}, {{"signUpCondition", 35}});
    tapTripod(game, "扬州");
    game.expect("*报名条件：君王等级35级");
    game.tapNth("报 名", 2);
    game.expect("君王等级35才可以报名");
    EXPECT_TRUE(game.server().sent("Throne.Signup").empty());
}

TEST(TripodMap, TheSignUpCheckRefusesMastersRepeatsAndTheWrongDay) {
    // The tapped tripod is 5. The first check also names 5 as the current sign-up, yet the
    // master's message appears, so mastery is judged first. A current sign-up equal to the tapped
    // tripod means its day has not come, and a different one, 3, is refused by name.
    const struct {
        Json check;
        const char* toast;
    } cases[] = {
        {{{"isWinTheThrone", 1}, {"curSignUpTripodId", 5}}, "已成为鼎主，无法报名"},
        {{{"curSignUpTripodId", 5}}, "活动尚未开始"},
        {{{"curSignUpTripodId", 3}}, "已报名青州，请勿重复报名"},
    };
    for (const auto& [check, toast] : cases) {
        Client game = Client::inMainCity();
        openMap(game, {running(5)});
        game.server().replyNext("Throne.EnterSignup", check);
        tapTripod(game, "扬州");
        game.expect(toast);
        EXPECT_FALSE(game.sees("报 名")) << toast;
    }
}

TEST(TripodMap, TapsRouteByStateSignUpAndWatch) {
    Client game = Client::inMainCity();
    // State 1 without the right to watch ends at the toast, before any sign-up check is sent.
    openMap(game, {{{"tripodId", 5}, {"state", 1}}});
    tapTripod(game, "扬州");
    game.expect("当前州鼎未开始");
    EXPECT_TRUE(game.server().sent("Throne.EnterSignup").empty());

    Client watcher = Client::inMainCity();
    // With isCanWatch set, the same state 1 asks for the region instead. Region state 1 has no
    // occupier to watch and stays on the map; state 2 opens the occupation scene, which receives
    // the watch mark in its parameters.
    openMap(watcher, {{{"tripodId", 5}, {"state", 1}, {"isCanWatch", 1}}});
    watcher.server().replyNext("Throne.GetRegionState", {{"state", 1}});
    tapTripod(watcher, "扬州");
    watcher.expect("当前州鼎暂未有人占领，无法观战");
    watcher.server().replyNext("Throne.GetRegionState", {{"state", 2}});
    tapTripod(watcher, "扬州");
    watcher.wait(300);
    EXPECT_EQ(sceneManager::currentSceneName(), pvpPath);
    EXPECT_EQ(sceneManager::currentScene()->params<championChinaNew1::TripodParams>().isCanWatch, 1);
}

TEST(TripodMap, ASignedUpTripodGoesToExplorationOrOccupationByItsRegion) {
    const struct {
        Json region;
        // Only region state 1 leads to exploration here; a reply with no state is treated like
        // state 2 and leads to occupation.
        const char* path;
    } cases[] = {{{{"state", 1}}, pvePath}, {{{"state", 2}}, pvpPath}, {Json::object(), pvpPath}};
    for (const auto& [region, path] : cases) {
        Client game = Client::inMainCity();
        openMap(game, {running(5, {{"isSignup", true}})});
        EXPECT_TRUE(game.sees("已报名"));
        game.server().replyNext("Throne.GetRegionState", region);
        tapTripod(game, "扬州");
        game.wait(300);
        EXPECT_EQ(sceneManager::currentSceneName(), path);
        EXPECT_EQ(sceneManager::currentScene()->params<championChinaNew1::TripodParams>().tripodId, 5);
    }
}

TEST(TripodMap, TheRewardBoxClaimsOnceAndKeepsItsFirstLook) {
    Client game = Client::inMainCity();
    const auto goldBefore = roleRtUtils::getGoldNum();
    // The row with award state 2 draws a closed box and the row with -1 draws none, hence the
    // count of one.
    openMap(game, {running(5, {{"awardState", 2}}), {{"tripodId", 3}, {"state", 3}, {"awardState", -1}}});
    game.server().replyAlways("Throne.EnterMap", {{"tripodList", Json::array({running(5, {{"awardState", 1}})})}});
    game.wait(6500);
    EXPECT_EQ(game.count(closedBox), 1) << "a poll does not change the box";

    // The last of the four numbers is the amount, so the player's gold grows by 40.
    game.server().replyNext("Throne.RegionAward", {{"award", {{1, 4, 0, 40}}}});
    game.tap(closedBox);
    game.expect("州鼎奖励");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 40);
    game.tap("州鼎奖励");
    game.expectGone("州鼎奖励");
    EXPECT_EQ(game.count(closedBox), 0);
    // The opened box answers by itself with the toast. The count of one request below shows that
    // the second tap sent nothing.
    game.tapNear(openBox, "扬州");
    game.expect("已领取");
    EXPECT_EQ(game.server().sent("Throne.RegionAward").size(), 1u);
}

TEST(TripodMap, TheFinalBattleOpensOnlyInFinalStatesOneAndTwoAndAMissingOneCountsAsOpen) {
    const struct {
        Json finalState;
        bool opens;
    } cases[] = {{Json(), true}, {1, true}, {2, true}, {0, false}, {3, false}};
    for (const auto& [finalState, opens] : cases) {
        Client game = Client::inMainCity();
        Json fields = Json::object();
        // An empty Json stands for a field that is left out of the reply, which must behave as
        // open and not as state 0.
        if (finalState.exists()) fields.set("finalState", finalState);
        openMap(game, {running(5)}, fields);
        game.tap(vortex);
        game.wait(300);
        EXPECT_EQ(sceneManager::currentSceneName(), opens ? hegemonyPath : mapPath) << finalState.dump();
        if (!opens) game.expect("出现首位鼎主后开启");
    }
}

TEST(TripodMap, TheTitleOverTheFinalEntranceLeadsInAsTheEntranceDoes) {
    Client game = Client::inMainCity();
    openMap(game, {running(5)}, {{"finalState", 1}});
    // Taps the middle of the title image as a point on the screen, so the touch goes to whatever
    // takes it there.
    game.tap(game.locate("linklinklook/entergame_bg").center());
    game.wait(300);
    EXPECT_EQ(sceneManager::currentSceneName(), hegemonyPath);
}

TEST(TripodMap, AnUnsignedRunningTripodOfTheDayIsGuardedWithTheDaysSignUp) {
    Client game = Client::inMainCity();
    // The three tripods share one day, and two of them are signed up, so the day's sign-up and the
    // tapped tripod's own sign-up can differ.
    openMap(game, {running(5, {{"openDate", 100}, {"isSignup", true}}), running(6, {{"openDate", 100}}),
                   running(2, {{"openDate", 100}, {"isSignup", true}})});
    // The check comes back after a poll has taken the sign-up of tripod 5 away.
    const auto region = game.server().hold("Throne.GetRegionState");
    tapTripod(game, "扬州");
    game.server().replyNext("Throne.EnterMap", {{"tripodList", Json::array({running(5, {{"openDate", 100}})})}});
    game.wait(6000);
    // Region state 1 would open exploration for a signed-up player. The sign-up is read again when
    // the answer arrives, so the row brought by the poll decides and the map stays.
    region.answer({{"state", 1}});
    game.expect("未报名");
    EXPECT_EQ(sceneManager::currentSceneName(), mapPath);
}

TEST(TripodMap, LeavingAndComingBackRebuildsTheMapFromANewEntry) {
    Client game = Client::inMainCity();
    openMap(game, {running(5, {{"isSignup", true}})});
    game.server().replyNext("Throne.GetRegionState", {{"state", 2}});
    tapTripod(game, "扬州");
    game.wait(300);
    // Without this the request of the first visit would be counted with that of the second.
    game.server().forgetSent();
    game.open(mapPath);
    game.wait(300);
    EXPECT_EQ(game.server().sent("Throne.EnterMap").size(), 1u);
}

TEST(TripodMap, AClaimedTripodRewardReachesThePlayerWhoHasLeft) {
    Client game = Client::inMainCity();
    openMap(game, {running(5, {{"awardState", 2}})});
    const auto gold = roleRtUtils::getGoldNum();
    const auto reply = game.server().hold("Throne.RegionAward");
    game.tap(closedBox);
    // The scene the player leaves for sends its own entry request, so that reply is queued before
    // it opens.
    game.server().replyNext("Throne.Enter", {{"curFightTripodIdList", Json::array()}});
    game.open(Scene::SCENE_NEW_CHAMPION_CHINA);
    // The reward arrives after the map is gone: the gold must still be stored, while the reward
    // window must not appear over the other scene.
    reply.answer({{"award", {{1, 4, 0, 45}}}});
    game.wait(300);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 45);
    EXPECT_FALSE(game.sees("州鼎奖励"));
}

/// The stand-in holds a sign-up for its day: the next day the player may choose again among that day's tripods, and the
/// one that lies open is free.
TEST(TripodMap, ASignUpHoldsForItsDay) {
    Client game = Client::inMainCity();
    mastersNoTripod(game);
    // Opens the map anew and drags it 350 to the left, which brings the tripods used here into the
    // window.
    const auto openTheMiddle = [&game] {
        game.open(mapPath);
        game.wait(1000);
        game.drag({500, 700}, {150, 700});
        game.wait(800);
    };
    openTheMiddle();
    tapTripod(game, "兖州");
    game.tapNth("报 名", 2);
    game.expect("报名成功");
    openTheMiddle();
    tapTripod(game, "扬州");
    game.expect("已报名兖州，请勿重复报名");

    // The next day another tripod is fought, and lies open for exploration.
    game.suspendFor(24 * 60 * 60 * 1000);
    // The new day is entered through the login scene, as a player would after a day away.
    convertMod::gotoLoginScene();
    game.logIn();
    openTheMiddle();
    tapTripod(game, "青州");
    game.tapNth("报 名", 2);
    game.expect("报名成功");
    game.wait(1000);
    // Whether the sign-up leads straight in depends on a switch. A tap is needed only if the map
    // is still shown, and both ways must end in exploration.
    if (sceneManager::currentSceneName() != pvePath) tapTripod(game, "青州");
    game.wait(1000);
    EXPECT_EQ(sceneManager::currentSceneName(), pvePath);
}

TEST(TripodMap, ALongTripodListKeepsTheLastRowOfEachTripodInTheOrderSent) {
    Client game = Client::inMainCity();
    Json list = Json::array();
    // The numbers run 9, 8 down to 1 and start again. The last nine rows, 1991 to 1999, are
    // therefore the last of their tripods; row 1991 leaves 2 when divided by 9 and so belongs to
    // tripod 7. Tripod 5 has remainder 4, last met at row 1993.
    for (int row = 0; row < 2'000; ++row) list.push(running(9 - row % 9, {{"openDate", row}}));
    game.server().replyNext("Throne.EnterMap", {{"tripodList", list}});
    const auto model = std::make_shared<championChinaNew1::map::Model>();
    bool isEntered = false;
    model->request_enter({.onSuccess = [&isEntered] { isEntered = true; }});
    game.wait(300);
    ASSERT_TRUE(isEntered);
    const std::vector<Tripod>& kept = model->getTripodList();
    ASSERT_EQ(kept.size(), 9u);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        EXPECT_EQ(kept[k].openDate, 2'000 - 9 + static_cast<Count>(k));
        EXPECT_EQ(kept[k].tripodId, 9 - (2'000 - 9 + static_cast<int>(k)) % 9);
    }
    EXPECT_EQ(model->getTripodInfo(5)->openDate, 1'993) << "the last row of tripod 5, the one drawn";
}

// Wherever the map opens, on a short phone and a tall one, the final's entrance and its title cover no tripod, nor
// any of the names about one: its plate, its day, its sign-up plate, its master or its occupier.
TEST(TripodMap, TheFinalsEntranceLeavesEveryTripodAndItsNamesInSight) {
    for (const int height : {1334, 1624}) {
        for (int target = 1; target <= 9; ++target) {
            SCOPED_TRACE(testing::Message() << height << " " << target);
            Client game = Client::inMainCity({.device = phoneOfHeight(height)});
            std::vector<Json> tripods;
            // The other eight tripods are in state 3 with a master's name. The target alone is
            // running, so the map opens on it, and it carries the occupier's name.
            for (int other = 1; other <= 9; ++other)
                if (other != target)
                    tripods.push_back({{"tripodId", other},
                                       {"state", 3},
                                       {"openDate", 1'767'225'600},
                                       {"headId", 1001},
                                       {"areaId", 1},
                                       {"name", "守鼎名臣"}});
            tripods.push_back(running(target, {{"openDate", 1'767'225'600}, {"occupyInfo", {{"name", "夺鼎者"}}}}));
            openMap(game, tripods);
            const Rect covers[] = {game.locate("linklinklook/entergame_bg"), game.locate("btn_final_enter")};
            // Counts the places compared, since a loop that found nothing to compare would pass
            // without testing anything.
            int seen = 0;
            // The year comes from the openDate above, which is the first of January 2026 at
            // midnight UTC.
            for (const char* part : {"zhou_", "signup_bg", "2026年", "守鼎名臣", "夺鼎者", "占领中", tripodButton})
                for (const Rect& place : game.placesOf(part)) {
                    ++seen;
                    for (const Rect& cover : covers) EXPECT_FALSE(cover.overlaps(place)) << part;
                }
            EXPECT_GT(seen, 10) << "the tripods in the window";
        }
    }
}
