#include <gtest/gtest.h>

#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "support/client.hpp"

namespace {

constexpr auto enterCmd = "DoubleAppraisal.Enter";
constexpr auto createButton = "create_team";
constexpr auto joinButton = "join_team";
constexpr auto startButton = "开始鉴宝";

void openHub(Client& game, const Json& changes = {}) {
    if (!changes.isNull())
        game.server().editNext(enterCmd, [changes](Json& reply) { reply.edit("Body").merge(changes); });
    game.open(Scene::SCENE_DOUBLEAPPRAISAL);
    game.expect("双人鉴宝");
}

void createTeam(Client& game, std::string_view name, bool isFree) {
    game.tap(createButton);
    game.expect("创建队伍");
    game.tap("队名最长五个字");
    game.type(name);
    if (isFree) game.tapNear("kit/check", "自由入队");
    game.tap("确");
}

}

TEST(AppraisalHub, ATeamIsCreatedWithItsNameCleanedAndFreeJoin) {
    Client game = Client::inMainCity();
    openHub(game);
    game.expect(joinButton);
    createTeam(game, " 金 玉 ", true);

    const Json sent = game.server().lastSent("DoubleAppraisal.CreateTeam");
    EXPECT_EQ(sent["teamName"], "金玉");
    EXPECT_EQ(sent["freeJoinState"], 1);
    EXPECT_FALSE(sent.has("UserGuid"));
    game.expect(startButton);
    game.expect("金玉");
    game.expect("*队伍创建后即可鉴宝，队友可之后加入");
}

TEST(AppraisalHub, TheNameChecksStopAtTheFirstFailure) {
    const struct {
        std::string typed;
        std::string prompt;
    } cases[] = {
        {"一二三四五六", "字数超过5个了！"},
        {"WWWWWWWWWWWW", "文本长度过长!"},
        {"a/b@", "包含特殊字符(/)！"},
        {"a\xE3\x80\x80"
         "b",
         "包含特殊字符(\xE3\x80\x80)！"},
    };
    for (const auto& [typed, prompt] : cases) {
        Client game = Client::inMainCity();
        openHub(game);
        createTeam(game, typed, false);
        game.expect(prompt);
        EXPECT_TRUE(game.server().sent("DoubleAppraisal.CreateTeam").empty()) << typed;
    }
}

TEST(AppraisalHub, FiveChineseCharactersPassTheWidthTest) {
    Client game = Client::inMainCity();
    openHub(game);
    createTeam(game, "一二三四五", false);
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.CreateTeam")["teamName"], "一二三四五");
}

TEST(AppraisalHub, TheEnterReplyIsMappedWithItsDefaults) {
    Client game = Client::inMainCity();
    propMod::setPropNumber(303, 1);
    openHub(game, {{"itemMappingList", Json::array({{{"itemId", 303}, {"num", 7}}, {{"itemId", 304}, {"num", "9"}}})}});
    EXPECT_EQ(propMod::getPropNumber(303).value_or(0), 7);
}

TEST(AppraisalHub, PollsOnlyInTheirPhaseAndThreeSecondsApart) {
    const struct {
        int state;
        Count cdTime;
        bool polls;
    } cases[] = {{1, 3600, true}, {2, 3600, false}, {2, 0, true}, {3, 0, false}};
    for (const auto& [state, cdTime, polls] : cases) {
        Client game = Client::inMainCity();
        game.server().replyAlways(enterCmd, {{"state", state}, {"cdTime", cdTime}});
        game.open(Scene::SCENE_DOUBLEAPPRAISAL);
        game.expect("双人鉴宝");
        game.server().forgetSent();
        game.wait(2000);
        EXPECT_TRUE(game.server().sent(enterCmd).empty());
        game.wait(2000);
        EXPECT_EQ(game.server().sent(enterCmd).size(), polls ? 1U : 0U) << state << " " << cdTime;
    }
}

TEST(AppraisalHub, AFailedPollReopensTheGate) {
    Client game = Client::inMainCity();
    openHub(game);
    game.server().refuseNext(enterCmd, "稍后再试");
    game.wait(4000);
    EXPECT_FALSE(game.sees("稍后再试"));
    game.server().forgetSent();
    game.wait(4000);
    EXPECT_EQ(game.server().sent(enterCmd).size(), 1U);
}

TEST(AppraisalHub, TheInvitationPromptShowsBeforeTheReply) {
    Client game = Client::inMainCity();
    const auto reply = game.server().hold(enterCmd);
    game.open(Scene::SCENE_DOUBLEAPPRAISAL, HostParams{{{"isTips", true}, {"content", "【天命3区】林清远"}}});
    game.expect("成功加入【天命3区】林清远队伍！");
    reply.release();
}

TEST(AppraisalHub, ACaptainAgreesToOneRequestAndRejectsAnother) {
    Client game = Client::inMainCity();
    openHub(game);
    createTeam(game, "金玉", false);
    game.expect(startButton);
    game.tap("btn_apply");
    game.expect("申请入队");
    game.expect("沈砚之");
    game.tapNth("拒 绝", 1);
    game.expectGone("沈砚之");
    game.expect("陆知遥");
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.DealApply")["dealResult"], 0);
    game.tapNth("同 意", 1);
    game.expect("加入队伍！");
    game.expect("陆知遥");
    game.expectGone("组队信息");
}

TEST(AppraisalHub, ApplyingWaitsForTheCaptainOrJoinsAFreeTeam) {
    Client game = Client::inMainCity();
    openHub(game);
    game.tap(joinButton);
    game.expect("队伍列表");
    game.tapNth("申请加入", 1);
    game.expect("union_applyed");
    game.expect("队伍列表");
    game.tapNth("申请加入", 1);
    game.expect("成功加入【");
    game.expectGone("队伍列表");
    game.expect(startButton);
}

TEST(AppraisalHub, ARandomJoinWithoutACaptainNamesNobody) {
    Client game = Client::inMainCity();
    openHub(game);
    game.tap(joinButton);
    game.expect("随机加入");
    game.server().replyNext("DoubleAppraisal.RandomJoin", {{"teamList", Json::array()}});
    game.tap("随机加入");
    game.expectGone("队伍列表");
    EXPECT_FALSE(game.sees("成功加入"));
}

TEST(AppraisalHub, TheFreeJoinBoxFlipsOnlyOnSuccess) {
    Client game = Client::inMainCity();
    openHub(game);
    createTeam(game, "金玉", false);
    game.expect(startButton);
    game.server().refuseNext("DoubleAppraisal.ChangeFreeJoin", "不可更改");
    game.tapNear("kit/check", "自由入队");
    game.expect("不可更改");
    game.tap("确");
    EXPECT_EQ(game.count("kit/tick"), 0);
    game.tapNear("kit/check", "自由入队");
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.ChangeFreeJoin")["freeJoinState"], 1);
    game.expect("kit/tick");
}
