/*
 * Drives a simulated client through scene and overlay changes and checks where the player ends up,
 * what text appears and what the server was asked. Tests first write switches and store values,
 * because the entry checks read them when a scene is asked for. They then navigate by door, by
 * game.open or by calling convertMod directly, the last of which also exposes the Result. The
 * fixture gives each of its tests a client standing in the main city, so a refused entry shows as
 * still being there.
 */
#include <gtest/gtest.h>

#include "host/controllers/functionUnlockController.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/openChecks.hpp"
#include "store/activities.hpp"
#include "store/court.hpp"
#include "store/harem.hpp"
#include "store/prince.hpp"
#include "store/recharge.hpp"
#include "store/union.hpp"
#include "store/wholeRun.hpp"
#include "support/client.hpp"

namespace {

using enum Scene;
using convertMod::Result;

class Navigation : public testing::Test {
protected:
    // Hands the controller a list with one locked scene. Its condition text reaches the player
    // only in some cases: with functionUnlock at 1 the catastrophe scene shows it after "开启条件：",
    // while with 0 the banquet just says "尚未开启".
    static void lock(Scene id) {
        functionUnlockController::init(Json::array({{{"sceneId", id}, {"condition", "国力百万"}}}));
    }
    static std::string path() { return sceneManager::currentSceneName(); }

    Client game = Client::inMainCity();
};

// The cases share one client, so their order matters: settings made by one stay in force for the
// next. functionUnlock, for example, stays at 1 from the catastrophe case until the marriage case
// sets it back to 0.
TEST_F(Navigation, ARefusalShowsItsReasonAndChangesNothing) {
    const struct {
        Scene id;
        Fn<void()> arrange;
        std::string reason;
    } cases[] = {
        {SCENE_CONQUER_OLD, [] {}, "该功能已关闭"},
        {SCENE_BANQUET, [this] { game.setSwitch("functionUnlock", 0), lock(SCENE_BANQUET); }, "尚未开启"},
        {SCENE_CATASTROPHE, [this] { game.setSwitch("functionUnlock", 1), lock(SCENE_CATASTROPHE); },
         "开启条件：国力百万"},
        {SCENE_PIRATES_AND_BANDITS, [] { lock(SCENE_PIRATES_AND_BANDITS); }, "联盟海岛剿匪活动尚未开启"},
        {SCENE_PIRATE, [this] { game.setSwitch("instancePirateOpen", 0); }, "名扬四海尚未开启"},
        {SCENE_MINISTERPK, [this] { game.setSwitch("mentalHallKg", 0); }, "养心殿尚未开启"},
        {SCENE_FOREIGN, [this] { game.setSwitch("foreignOffice", 3); }, "外务府正处于关闭状态，"},
        {SCENE_FRIEND, [this] { game.setSwitch("friendSystem", 0); }, "友邦系统正处于关闭状态"},
        {SCENE_TREASURE_BOOK, [this] { game.setSwitch("treasureBook", 0); }, "赏宝阁暂未开启"},
        {SCENE_FESTIVAL,
         [this] {
             game.setSwitch("newLimitActivity", 0);
             gConfigure::festival().clear();
         },
         "节日庆典尚未开启"},
        {SCENE_EAST, [] { gConfigure::eastPalace().isOpen = 0; }, "该功能暂时关闭"},
        {SCENE_UNION, [] { gConfigure::union_().switch_ = 0; }, "联盟系统正处于关闭状态，"},
        {SCENE_CHUXIU, [] { gConfigure::haremFun().openPalace = 0; }, "累计谈心2014次"},
        {SCENE_GRADEN, [] { lock(SCENE_GRADEN); }, "后宫势力达到一万"},
        {OVERLAY_UNIONFIGHT, [] { gConfigure::unionFight().switch_ = 0; }, "盟战系统正处于关闭状态，"},
        // From here on the table of open conditions decides.
        {SCENE_MARRIAGE,
         [this] {
             game.setSwitch("functionUnlock", 0);
             game.setSwitch("newOpenCfgOpen", 1);
             gConfigure::prince().knightedTotalMember = 0;
         },
         "培养一个成年皇子"},
    };
    for (const auto& [id, arrange, reason] : cases) {
        arrange();
        game.open(id);
        EXPECT_TRUE(game.sees(reason)) << reason;
        EXPECT_TRUE(game.isIn(SCENE_MAIN_CITY)) << reason;
        // Some refusals come as a dialog with a button. It has to be closed here, or it would
        // still lie over the city when the next case looks for its own reason.
        if (game.sees("确  定")) game.tap("确  定");
    }
}

// The refusal with state 2 must not be remembered: the second open asks again, gets the server's
// ordinary reply and enters. That is why two requests are counted.
TEST_F(Navigation, TheFamilyIsEnteredOnlyWhenTheServerAgrees) {
    game.server().replyNext("Family.Enter", {{"state", 2}});
    game.open(SCENE_FAMILY);
    game.expect("家族功能已锁定");
    EXPECT_TRUE(game.isIn(SCENE_MAIN_CITY));

    game.open(SCENE_FAMILY);
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(SCENE_FAMILY_NEW); }));
    EXPECT_EQ(game.server().sent("Family.Enter").size(), 2U);
}

TEST_F(Navigation, VisitingTheWorldFetchesTheHaremOnce) {
    gConfigure::haremFun().hasDownload = false;
    // Holding the reply freezes the moment between request and answer, which shows that the scene
    // change waits for the harem data instead of running ahead of it.
    const auto reply = game.server().hold("HouGong.EnterRespone");
    game.tap("宫廷");
    game.tap("巡游天下");
    EXPECT_TRUE(game.isIn(SCENE_MAIN_CITY));
    reply.release();
    EXPECT_TRUE(game.isIn(SCENE_VISITWORLD));

    // The second visit finds the data already fetched, so the request count stays at 1.
    game.open(SCENE_MAIN_CITY);
    game.open(SCENE_VISITWORLD);
    EXPECT_TRUE(game.isIn(SCENE_VISITWORLD));
    EXPECT_EQ(game.server().sent("HouGong.EnterRespone").size(), 1U);
}

TEST_F(Navigation, ChecksThatNavigateLaterEnterOnlyWhereTheyShould) {
    game.setSwitch("mentalHallKg", 1);
    // notNow tells the caller that this call did not start the change itself. The check may still
    // enter the scene through a call of its own, so the result alone does not say where the player
    // is.
    EXPECT_EQ(convertMod::gotoScene(SCENE_MINISTERPK), Result::notNow);
    EXPECT_TRUE(game.isIn(SCENE_MINISTERPK)) << "entered at once by a second call";

    game.setSwitch("festivalHotUpdate", 1);
    game.server().refuseNext("Festival.CheckHotUpdate", "忙");
    EXPECT_EQ(convertMod::gotoScene(SCENE_FESTIVAL), Result::notNow);
    game.wait(1000);
    EXPECT_TRUE(game.isIn(SCENE_MINISTERPK)) << "a failed update check keeps the player out of the festival";
    game.tap("确  定");
    // The same refusal is queued again, but the welfare hall treats it differently: after the
    // dialog is confirmed the player goes in, here to the old scene because limitActivityOptimize
    // is 0.
    game.setSwitch("limitActivityOptimize", 0);
    game.server().refuseNext("Festival.CheckHotUpdate", "忙");
    convertMod::gotoScene(SCENE_WELFARE);
    game.tap("确  定");
    EXPECT_TRUE(game.waitUntil([&] { return path() == "old_scenes.welfare.scene"; }))
        << "but not out of the welfare hall";

    // No refusal is queued this time, so the update check succeeds. The first result is still
    // notNow, since the entry waits for the reply.
    EXPECT_EQ(convertMod::gotoScene(SCENE_FESTIVAL), Result::notNow);
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(SCENE_FESTIVAL); }));
}

TEST_F(Navigation, WindowsOfTheChecksKeepTheirOwnBounds) {
    const Stamp2010 now = timelib::getServer2010Stamp();
    // holdTime counts hours after endTime: an end two hours ago plus 2 gives exactly now, which
    // this check still accepts. One second less and the scene is shut.
    gConfigure::wholeRun() = {
        {1, {.startTime = now - secondsPerDay, .endTime = now - 2 * secondsPerHour, .holdTime = 2}}};
    const auto verdictAt = [](Scene id, SceneParams params) { return convertMod::checkScene(id, params).isOk; };
    EXPECT_TRUE(verdictAt(SCENE_WHOLERUN, {}));
    gConfigure::wholeRun()[1].endTime -= 1;
    EXPECT_FALSE(verdictAt(SCENE_WHOLERUN, {}));

    // The gift's window ends at this very second and its end is exclusive, so the tab that sells
    // it is refused. The shop without a tab stays open under the same data.
    gConfigure::salesPackage().specialGift = {0, now.seconds - 10, now.seconds};
    EXPECT_FALSE(verdictAt(SCENE_SHOP, HostParams{{{"showTabId", 2}}}));
    EXPECT_EQ(gConfigure::salesPackage().endTime, now);
    EXPECT_TRUE(verdictAt(SCENE_SHOP, {}));
}

TEST_F(Navigation, SwitchesAndChecksRedirect) {
    game.open(SCENE_SHOP);
    EXPECT_EQ(convertMod::getCurrentSceneId(), SCENE_SHOP_NEW);

    gConfigure::drillGround().jiaoChangStat = 1;
    game.open(SCENE_DRILLGROUND);
    EXPECT_EQ(path(), "scenes.drillGroundNew.week.enter.scene");

    // A check passed by the caller can name a path of its own. With imperialEdict10_1 at 0 that
    // path wins and the shop opens; with 1 the feast's own scene is entered despite it.
    const auto elsewhere = [](Scene, SceneParams&) { return convertMod::Verdict{true, "scenes.shop.scene"}; };
    for (const auto& [state, expected] : {std::pair{0, "scenes.shop.scene"}, {1, "scenes.playerFeast.scene"}}) {
        game.setSwitch("imperialEdict10_1", state);
        convertMod::gotoScene(SCENE_PLAYERFEAST, {}, elsewhere);
        EXPECT_EQ(path(), expected);
    }
}

TEST_F(Navigation, TheStrengthSceneReturnsOnceToWhereItWasEntered) {
    // Entering the strength scene again from the king's talent does not replace the place
    // remembered first, so the way back leads to the treasure scene and not into a loop between
    // the two.
    for (const Scene id : {SCENE_TREASURE, SCENE_STRENGTH, SCENE_KINGSTALENT, SCENE_STRENGTH}) game.open(id);
    game.tap("返  回");
    EXPECT_EQ(path(), "scenes.treasure.scene");

    // The remembered place was used up by the return above. Without that, going back from the mail
    // would throw the player into the treasure scene.
    game.open(SCENE_MAIL);
    convertMod::gotoScene(convertMod::backFromStrength);
    EXPECT_TRUE(game.isIn(SCENE_MAIL));

    // These two scenes are not returned to: after entering from either, the way back leads to the
    // main city.
    for (const Scene from : {SCENE_MAIN_TASK, SCENE_THEME_CELEBRATION}) {
        game.open(from);
        game.open(SCENE_STRENGTH);
        convertMod::gotoScene(convertMod::backFromStrength);
        EXPECT_EQ(path(), "scenes.mainCity.main.scene");
    }
}

TEST_F(Navigation, ASceneChangeClosesTheOverlayAndAnUnknownIdChangesNothing) {
    game.open(OVERLAY_STAR);
    // Neither an id without an entry nor a task that leads nowhere now may close the open overlay;
    // only a scene change that really starts does so.
    EXPECT_EQ(convertMod::showOverlay(OVERLAY_OLDSORTITION), Result::unknownId);
    EXPECT_EQ(convertMod::gotoScene(Scene{2}), Result::unknownId);
    EXPECT_EQ(convertMod::gotoSceneByTask(11), Result::notNow);
    EXPECT_TRUE(game.isIn(OVERLAY_STAR));

    EXPECT_EQ(convertMod::gotoSceneByTask(7), Result::started);
    game.expectGone("十二星座");
    EXPECT_TRUE(game.isIn(SCENE_TREASURE));
    // An overlay is not a scene of its own, so the previous scene is the city beneath it.
    EXPECT_EQ(convertMod::getPreviousSceneId(), SCENE_MAIN_CITY);
}

TEST_F(Navigation, APlayerWalksThroughTheDoorsOfTheCourt) {
    lock(SCENE_MARRIAGE);
    game.tap("宫廷");
    game.tap("凌烟阁");
    game.expect("该功能已关闭");
    // The message has to fade before the next door is tried, so that what is seen afterwards
    // belongs to that door.
    game.expectGone("该功能已关闭");
    game.tap("龙凤殿");
    game.expect("开启条件：");
    EXPECT_TRUE(game.isIn(SCENE_MAIN_CITY));
    game.tap("确  定");

    game.tap("家族");
    EXPECT_TRUE(game.waitUntil([&] { return game.isIn(SCENE_FAMILY_NEW); }));
    EXPECT_EQ(game.server().sent("Family.Enter").size(), 1U);
    game.tap("返  回");
    EXPECT_FALSE(sceneManager::getScene("scenes.familyNew.scene")) << "the scene that is left is destroyed";

    game.tap("国力");
    EXPECT_TRUE(game.isIn(SCENE_STRENGTH));
    game.tap("返  回");
    EXPECT_EQ(path(), "scenes.mainCity.main.scene");

    game.open(OVERLAY_STAR);
    convertMod::gotoScene(SCENE_TREASURE);
    game.expectGone("十二星座");
    EXPECT_FALSE(convertMod::getOverlayId());
}

// Stands outside the fixture because canPrint must be among the settings the client is launched
// with.
TEST(NavigationLog, EachRoadIsWrittenInABlockOfItsOwn) {
    Client game = Client::inMainCity({.settings = {{"rt", {{"canPrint", 1}}}}});
    convertMod::gotoScene(Scene{2});
    convertMod::showOverlay(OVERLAY_OLDSORTITION);
    game.open(SCENE_TREASURE);
    // Going to the scene already shown is logged as such, yet it still starts, and the scene
    // becomes its own predecessor.
    EXPECT_EQ(convertMod::gotoScene(SCENE_TREASURE), Result::started);
    EXPECT_EQ(convertMod::getPreviousSceneId(), SCENE_TREASURE);
    game.open(OVERLAY_STAR);

    // Looks for five neighbouring log lines: blank, 68 dashes, message, dashes, blank. A message
    // that shared a block with another, or was split by one, would not match.
    const auto hasBlock = [&](const std::string& message) {
        const std::string rule(68, '-');
        return !std::ranges::search(game.log(), std::vector<std::string>{"", rule, message, rule, ""}).empty();
    };
    for (const char* message :
         {"show scene failed, not found sceneId: 2", "show overlay failed, not found overid: 112",
          "scene already show, sceneId :12", "goto scene : id : 12 name : 珍宝阁 path: scenes.treasure.scene",
          "show overlay : id : 171 name : 9.1 十二星座 path: scenes.observatory.12Star.scene"}) {
        EXPECT_TRUE(hasBlock(message)) << message;
    }
}

TEST_F(Navigation, TheMainCityOpensAgainOnTheTabThatWasLeft) {
    game.expect("承天大帝");
    game.expect("国力 551万");
    game.tap("宫廷");
    game.tap("珍宝阁");
    EXPECT_TRUE(game.isIn(SCENE_TREASURE));
    game.tap("返  回");
    // 凌烟阁 is a door on the 宫廷 tab. Seeing it without another tap proves that the city reopened
    // there and not on its first tab.
    EXPECT_TRUE(game.sees("凌烟阁"));
}

}
