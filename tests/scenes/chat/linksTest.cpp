/*
 * Follows the references that chat messages can carry and checks where each leads. A test gives
 * the code of a message to a helper that decodes it and shows the view of its reference, as if
 * another player had sent it. It then taps through the question, if there is one, and reads the
 * requests the server got, the current scene and the parameters handed to it. Two tests deal with
 * the desert invitation, whose polling goes on after its view is gone but must end when the player
 * leaves the game.
 */
#include <gmock/gmock.h>

#include "config/openConditionCfg.hpp"
#include "launch/launcher.hpp"
#include "launch/screen.hpp"
#include "lib/func/events.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/navigation/params/desert.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/chat/views/references.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

constexpr auto agree = "同  意";
constexpr auto joinPoll = "Desert.RefreshJoinState";
/// The invitation that the world's chat shows, which every player may follow.
constexpr auto desertInvitation = "[desert_team,7001,逍遥王,1,3,楼兰]";

/// Touches the reference of another player's message, and gives the group that stands for the overlay.
Group follow(Client& game, std::string_view code) {
    // The group hangs on the current scene, and removing it stands for closing the chat. The
    // caller gets it back to do that while a request is still running.
    const Group overlay = display::newGroup(sceneManager::currentScene()->view());
    // The first piece of the code has to be a reference, since its ref is dereferenced below. The
    // piece is held by value, apart from the decoded list.
    const chatMod::Piece link = chatMod::decode(code).front();
    chat::showRefView({.overlay = overlay}, {.roleId = 30001, .name = "武德大帝"}, *link.ref, link.params);
    game.wait(200);
    return overlay;
}

// Works only while the current scene was opened with HostParams, as the desert scenes below are.
Json sceneFields() { return sceneManager::currentScene()->params<HostParams>().fields; }

}

// Ids travel as text: 0302 read as a number would lose its leading zero and name another garden.
// The last case has a code without parameters and must still send its field and reach its scene.
TEST(ChatLinks, AnAcceptedInvitationSendsItsIdAsTextAndLeadsToItsScene) {
    const struct {
        const char *code, *question, *button, *cmd, *field, *id;
        Scene scene;
    } cases[] = {
        {"[enlightenment_garden,凤仪,0302]", "是否前往 凤仪 的", "确  定", "Enlightenment.Enter", "userId", "0302",
         Scene::SCENE_ENLIGHTENMENTGARDEN},
        {"[double_appraisal,镇北,x,7002]", "【】镇北", agree, "DoubleAppraisal.Accept", "teamId", "7002",
         Scene::SCENE_DOUBLEAPPRAISAL},
        {"[explore_ancient]", "加入队伍后无法退出", agree, "ExploreDesertCity.AcceptInvite", "teamId", "",
         Scene::SCENE_EXPLOREANCIENT},
    };
    for (const auto& link : cases) {
        Client game = Client::inMainCity();
        follow(game, link.code);
        game.expect(link.question);
        game.tap(link.button);
        game.wait(500);
        EXPECT_EQ(game.server().lastSent(link.cmd)[link.field], link.id);
        EXPECT_TRUE(game.isIn(link.scene)) << link.code;
    }
}

TEST(ChatLinks, TheWaitForADesertCaptainOutlivesTheOverlay) {
    Client game = Client::inMainCity();
    // State 2 ends the attempt at once with the failure message, without a waiting box.
    game.server().replyNext(joinPoll, {{"state", 2}});
    follow(game, desertInvitation);
    game.expect("*无需匹配直接进入副本");
    game.tap(agree);
    game.expect("加入队伍失败");
    EXPECT_FALSE(game.sees("正在加入队伍"));

    const Group overlay = follow(game, desertInvitation);
    game.tap(agree);
    game.expect("正在加入队伍");
    overlay.remove();
    game.wait(5000);
    // The count runs from the start of the test: one poll for the failed attempt and three for the
    // wait that went on after the overlay was removed.
    EXPECT_EQ(game.server().sent(joinPoll).size(), 4);
    EXPECT_EQ(sceneManager::currentSceneName(), desertTreasureMapPath);
    EXPECT_EQ(sceneFields()["roomId"], "7001");
}

TEST(ChatLinks, AWaitForADesertCaptainEndsWithARestartOrAReturnToLogin) {
    const struct {
        const char* name;
        Fn<void()> leave;
    } ways[] = {{"restart", launcher::restart}, {"login", [] { convertMod::gotoLoginScene(); }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Client game = Client::inMainCity();
        // State 1 on every poll keeps the captain's answer open for good, so nothing but the
        // leaving can end the wait.
        game.server().replyAlways(joinPoll, {{"state", 1}});
        follow(game, desertInvitation);
        game.tap(agree);
        game.wait(3000);
        // Proves that the wait really was polling; without it the equal counts at the end could
        // come from a wait that had not begun.
        ASSERT_GE(game.server().sent(joinPoll).size(), 3);

        way.leave();
        game.wait(2000);
        // The count is taken before the login and compared five seconds after it, time enough for
        // a surviving wait to poll again in the new session.
        const std::size_t polls = game.server().sent(joinPoll).size();
        game.logIn();
        game.wait(5000);
        EXPECT_EQ(game.server().sent(joinPoll).size(), polls);
    }
}

TEST(ChatLinks, AWatchedGameIsCompletedWithDefaults) {
    Client game = Client::inMainCity();
    // The reply gives one loot option and the chest limit. The other fields have to be filled in
    // with defaults, and the merge must reach inside autoLootOptions, where atkTrashMob appears
    // beside the given atkElite.
    game.server().replyNext("Desert.watching", {{"autoLootOptions", {{"atkElite", 1}}}, {"maxTreasureChest", 3}});
    follow(game, "[desert_observe,7,逍遥王,1,3,楼兰,09]");

    EXPECT_EQ(sceneManager::currentSceneName(), desertTeamGamePath);
    const Json fields = sceneFields();
    EXPECT_EQ(fields["autoLootOptions"]["atkElite"], 1);
    EXPECT_EQ(fields["autoLootOptions"]["atkTrashMob"], 1);
    EXPECT_EQ(fields["continueMapInfo"]["mapProp"], Json({2, 237, 0, 0}));
    EXPECT_EQ(fields["maxTreasureChest"], 3);
    // The room is the last parameter of the code, with its leading zero, and not the 7 that stands
    // first.
    EXPECT_EQ(fields["roomId"], "09");
}

TEST(ChatLinks, AFeastIsAskedAboutOnlyWhileBanquetsAreOff) {
    Client game = Client::inMainCity();
    // Collects the host of every visit announced. The single entry at the end is the sender's id,
    // 30001, so the first link, which led to the banquet, announced nothing.
    std::vector<Count> hosts;
    func::addEventListener(mainGroup(), events::onGoingToTaiheFeast,
                           [&](const auto& visit) { hosts.push_back(visit.sideUserId); });
    follow(game, "[f,1]");
    EXPECT_TRUE(game.isIn(Scene::SCENE_BANQUET));

    game.setSwitch("banquet", 0);
    follow(game, "[f,1]");
    game.expect("是否前往武德大帝的");
    game.tap("确  定");
    EXPECT_TRUE(game.isIn(Scene::SCENE_TAIHE));
    EXPECT_THAT(hosts, testing::ElementsAre(30001));
}

// Three princes in turn: one whose father is 10001 shows no button, one with marriageState 1 shows
// it but refuses on the tap, and one from the server's usual reply leads on to the marriage scene
// with its data.
TEST(ChatLinks, OnlyAnotherPlayersUnmatchedPrinceCanBeProposedTo) {
    constexpr auto detail = "Marriage.ViewPrinceDetail";
    constexpr auto propose = "提  亲";
    Client game = Client::inMainCity();
    Json proposed;
    func::addEventListener(mainGroup(), events::onSpecifiedAppoint,
                           [&](const auto& appoint) { proposed = appoint.princeData; });

    game.server().replyNext(detail, {{"fatherUserId", 10001}, {"starLv", 99}});
    Group overlay = follow(game, "[p,2,2,501]");
    game.expect("综合能力: 0");
    EXPECT_FALSE(game.sees(propose));
    overlay.remove();

    game.server().replyNext(detail, {{"marriageState", 1}});
    overlay = follow(game, "[p,2,2,501]");
    game.tap(propose);
    game.expect("该皇子已联姻");
    // The toast has to fade before the next prince is opened, so that it cannot be taken for an
    // answer about him.
    game.expectGone("该皇子已联姻");
    overlay.remove();

    follow(game, "[p,2,2,501]");
    game.expect("综合能力: 19800");
    game.tap(propose);
    EXPECT_TRUE(game.isIn(Scene::SCENE_MARRIAGE));
    EXPECT_EQ(proposed["princeId"], "501");
}

TEST(ChatLinks, TheDesertInvitationStaysOpenForAKingWhoMayNotEnter) {
    Client game = Client::inMainCity();
    game.setSwitch("functionUnlock", 0);
    // With functionUnlock off and the open types cleared, the entry to the desert depends on the
    // king's level, which is too low here.
    openConditionCfg::conditionCfg()[Scene::SCENE_DESERT_DUNGEON].openType.clear();
    follow(game, desertInvitation);
    game.tap(agree);
    game.expect("需满足君王等级30级条件");
    // The question is still there after the refusal, so the player can answer again, and no
    // request to join has gone out.
    EXPECT_TRUE(game.sees(agree));
    EXPECT_TRUE(game.server().sent("Desert.JoinMultiMapTeam").empty());
}

TEST(ChatLinks, ASharedGiftPackOpensWithoutAQuestion) {
    Client game = Client::inMainCity();
    follow(game, "[pushGift,01,02,03]");
    game.expect("限时礼包");
    // The share id is the third parameter and stays text, so 03 keeps its zero.
    EXPECT_EQ(game.server().lastSent("PushPackage.GetSharePackage")["toPrivateShareId"], "03");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldHeldByServer(game)) << "an offer gives nothing before it is bought";
}
