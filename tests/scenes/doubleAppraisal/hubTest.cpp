/*
 * Drives the hub of the two-player appraisal: creating, joining and inviting to a team, its
 * dialogs, its silent poll and the ways on to the board and the lucky pool. Cases open the hub
 * through openHub, which can alter the server's reply to the entry request, and many then create a
 * team and wait for the start button before going further. The simulated server keeps its own
 * state, so a team made in one step is still there in the next, and the requests it recorded are
 * compared with the texts on the screen. The last case skips the hub and calls the model's
 * commands directly to count how each one ends.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "modules/navigation/params/doubleAppraisal.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/doubleAppraisal/game/model.hpp"
#include "scenes/doubleAppraisal/game/scene.hpp"
#include "scenes/doubleAppraisal/main/model.hpp"
#include "scenes/doubleAppraisal/main/scene.hpp"
#include "support/client.hpp"
#include "support/outcomeCounts.hpp"

namespace {

constexpr auto enterCmd = "DoubleAppraisal.Enter";
constexpr auto createButton = "create_team";
constexpr auto joinButton = "join_team";
constexpr auto startButton = "开始鉴宝";

// Changes are merged into the Body of the server's own reply, so fields not named keep what the
// server gave. The edit has to be in place before the scene opens, because opening it sends the
// request.
void openHub(Client& game, const Json& changes = {}) {
    if (!changes.isNull())
        game.server().editNext(enterCmd, [changes](Json& reply) { reply.edit("Body").merge(changes); });
    game.open(Scene::SCENE_DOUBLEAPPRAISAL);
    game.expect("双人鉴宝");
}

// Stops at the confirming tap without waiting for a result, so that it serves both names that pass
// and names that a check refuses.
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
    // Spaces are removed inside the name as well as around it: " 金 玉 " goes out as "金玉".
    EXPECT_EQ(sent["teamName"], "金玉");
    EXPECT_EQ(sent["freeJoinState"], 1);
    EXPECT_FALSE(sent.has("UserGuid"));
    game.expect(startButton);
    game.expect("金玉");
    game.expect("*队伍创建后即可鉴宝，队友可之后加入");
}

// Each name draws one prompt and sends nothing. Six Chinese characters get the prompt about the
// count and twelve Latin letters the one about the length, which tells those two checks apart;
// "a/b@" names just the slash.
TEST(AppraisalHub, TheNameChecksStopAtTheFirstFailure) {
    // The last name is written as two literals because a hex escape takes in all the hex digits
    // that follow, and the letter b would be read as one.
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
        // A new client for each name, so that no earlier request or open dialog can affect the
        // check that nothing was sent.
        Client game = Client::inMainCity();
        openHub(game);
        createTeam(game, typed, false);
        game.expect(prompt);
        EXPECT_TRUE(game.server().sent("DoubleAppraisal.CreateTeam").empty()) << typed;
    }
}

// The limit itself is allowed: five characters pass both the count and the width check, where six
// are refused above.
TEST(AppraisalHub, FiveChineseCharactersPassTheWidthTest) {
    Client game = Client::inMainCity();
    openHub(game);
    createTeam(game, "一二三四五", false);
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.CreateTeam")["teamName"], "一二三四五");
}

// The held count is replaced, not added to: 303 starts at 1, the reply says 7, and 7 is expected
// rather than 8. The second entry gives its number as a string, and the mapping has to get past
// that too.
TEST(AppraisalHub, TheEnterReplyIsMappedWithItsDefaults) {
    Client game = Client::inMainCity();
    propMod::setPropNumber(303, 1);
    openHub(game, {{"itemMappingList", Json::array({{{"itemId", 303}, {"num", 7}}, {{"itemId", 304}, {"num", "9"}}})}});
    EXPECT_EQ(propMod::getPropNumber(303).value_or(0), 7);
}

// State 1 polls while its countdown runs, state 2 only once cdTime is 0, and state 3 not at all.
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
        // Drops the entry request itself, so that only polls are counted from here.
        game.server().forgetSent();
        // After 2 seconds no poll may have gone out, and after 4 exactly one where the phase
        // polls, which places the interval between the two.
        game.wait(2000);
        EXPECT_TRUE(game.server().sent(enterCmd).empty());
        game.wait(2000);
        EXPECT_EQ(game.server().sent(enterCmd).size(), polls ? 1U : 0U) << state << " " << cdTime;
    }
}

// A poll that ends without a result must stay silent and still allow the next one. The first 4
// seconds hold the failing poll; the second 4, counted afresh, must hold exactly one more, and
// would hold none if the gate stayed shut.
TEST(AppraisalHub, EveryEndOfAPollReopensTheGate) {
    for (const auto& [answer, envelope] : endsWithoutResult("稍后再试")) {
        Client game = Client::inMainCity();
        openHub(game);
        game.server().replyNextEnvelope(enterCmd, envelope);
        game.wait(4000);
        EXPECT_FALSE(game.sees("稍后再试"));
        game.server().forgetSent();
        game.wait(4000);
        EXPECT_EQ(game.server().sent(enterCmd).size(), 1U) << answer;
    }
}

// The hub's poll is silent, but a reply that sends the player to the main city shows its box all the same: while it
// waits, however long, nothing more is asked, so that its button leads to the main city and not, by the tenth box in a
// row, to the login.
TEST(AppraisalHub, APollSentToTheMainCityAsksNothingMoreWhileItsBoxWaits) {
    Client game = Client::inMainCity();
    openHub(game);
    expectAPollToWaitForTheMainCitysBox(game, enterCmd, 4000, 30'000);
}

TEST(AppraisalHub, TheInvitationPromptShowsBeforeTheReply) {
    Client game = Client::inMainCity();
    // The reply is held back before the scene opens, so the prompt can only have come from the
    // parameters handed to the scene.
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
    // Others ask to join once the team has stood a while.
    game.server().world().clockOffset += 60 * 60;
    game.tap("btn_apply");
    game.expect("申请入队");
    game.expect("沈砚之");
    // Rejecting sends dealResult 0 and removes the row, so the next applicant moves up and the
    // first button below belongs to him.
    game.tapNth("拒 绝", 1);
    game.expectGone("沈砚之");
    game.expect("陆知遥");
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.DealApply")["dealResult"], 0);
    game.tapNth("同 意", 1);
    game.expect("加入队伍！");
    game.expect("陆知遥");
    // Accepting fills the team and closes the dialog by itself.
    game.expectGone("组队信息");
}

TEST(AppraisalHub, ApplyingWaitsForTheCaptainOrJoinsAFreeTeam) {
    Client game = Client::inMainCity();
    openHub(game);
    game.tap(joinButton);
    game.expect("队伍列表");
    // The first team wants its captain's consent: the row turns to its applied mark and the list
    // stays open. That row no longer offers the button, so the same tap below reaches the next
    // team, which joins freely and closes the list.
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
    // An empty teamList still counts as a successful join: the list closes, but there is no
    // captain to put in the prompt, so none is shown.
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
    // The tick must follow the server's answer and not the tap: after the refusal there is still
    // none, and the second tap, which succeeds, asks for state 1 again because nothing had
    // changed.
    game.server().refuseNext("DoubleAppraisal.ChangeFreeJoin", "不可更改");
    game.tapNear("kit/check", "自由入队");
    game.expect("不可更改");
    game.tap("确");
    EXPECT_EQ(game.count("kit/tick"), 0);
    game.tapNear("kit/check", "自由入队");
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.ChangeFreeJoin")["freeJoinState"], 1);
    game.expect("kit/tick");
}

namespace {

// Needs the hub to be the current scene, as the cast yields null for any other. Tests use it to
// open dialogs without going through their buttons.
doubleAppraisal::HubScene& hubScene() {
    return *dynamic_cast<doubleAppraisal::HubScene*>(sceneManager::currentScene());
}

}

TEST(AppraisalHubDialogs, TheFriendListInvitesAndCloses) {
    Client game = Client::inMainCity();
    openHub(game);
    hubScene().enterInvite();
    game.expect("本服友邦");
    // His friends as his record has them: one of his own area and one visiting from the next, neither in a team.
    game.expect("凤仪女皇");
    EXPECT_EQ(game.count("已组队"), 0);
    // One invitation closes the list, so it is opened again to look at the friends of other areas.
    game.tapNth("邀  请", 1);
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.Invite")["type"], 1);
    game.expectGone("本服友邦");
    hubScene().enterInvite();
    game.tap("跨服友邦");
    game.expect("开元圣主");
}

TEST(AppraisalHubDialogs, AnInvitationIsConfirmedBeforeItIsAccepted) {
    Client game = Client::inMainCity();
    openHub(game);
    hubScene().enterInviteInfo();
    game.expect("链接失效");
    game.tap("加入队伍");
    game.expect("【双人鉴宝】队伍");
    game.tap("拒  绝");
    // Refusing in the confirmation sends nothing, and the invitation can be opened again
    // afterwards.
    EXPECT_TRUE(game.server().sent("DoubleAppraisal.Accept").empty());
    hubScene().enterInviteInfo();
    game.expect("链接失效");
    game.tap("加入队伍");
    // Cleared just before accepting, so that the single entry request counted below is the one
    // that refreshes the hub after the team is joined.
    game.server().forgetSent();
    game.tap("同  意");
    EXPECT_EQ(game.server().lastSent("DoubleAppraisal.Accept")["teamId"], "80002");
    game.expect(startButton);
    EXPECT_EQ(game.server().sent(enterCmd).size(), 1U);
}

TEST(AppraisalHubDialogs, TheSingleStartIsConfirmed) {
    Client game = Client::inMainCity();
    openHub(game);
    createTeam(game, "金玉", false);
    game.expect(startButton);
    // Playing alone asks first; one confirmation must send one request to enter the board.
    hubScene().showCheckSingleView();
    game.expect("圣上是否确认开启单人闯关？");
    game.tap("确");
    EXPECT_EQ(game.server().sent("DoubleAppraisal.EnterAttic").size(), 1U);
}

TEST(AppraisalHubDialogs, TheUnionInviteCoolsDown) {
    Client game = Client::inMainCity();
    openHub(game);
    createTeam(game, "金玉", false);
    game.expect(startButton);
    game.tap("btn_addfriend");
    game.expect("邀请盟友");
    // The note below the button holds its caption too.
    game.tapNth("邀请盟友", 1);
    EXPECT_EQ(game.server().sent("DoubleAppraisal.InviteUnionMember").size(), 1U);
    game.expect("00:05:00");
    // The cooldown starts at 00:05:00, which is 300 seconds, so 301 take it just past zero.
    // Looking for "00:00:0" covers any of the last ten seconds.
    game.wait(301'000);
    game.expectGone("00:00:0");
    EXPECT_FALSE(game.sees("00:05:00"));
}

TEST(AppraisalHub, ATeamWithTheVipCardReachesTheLuckyPoolOnceItOpens) {
    Client game = Client::inMainCity();
    // Taken before the hub opens, because the pool's opening time is counted from that first
    // entry.
    const UnixStamp firstVisit = timeMod::getTime();
    openHub(game);
    createTeam(game, "金玉", false);
    game.expect(startButton);
    hubScene().showCheckSingleView();
    game.tap("确");
    game.wait(1500);
    ASSERT_EQ(sceneManager::currentSceneName(), doubleAppraisalBoardPath);
    // The first chapter gives its VIP card on the second reveal.
    for (int reveal = 0; reveal < 2; ++reveal) {
        game.tapNth("appraisal_box.png", 1);
        game.wait(3500);
    }
    // Leaves for the hub by the temporary exit, which keeps the team and its card.
    game.tap("btn_close7");
    game.tap("暂时退出");
    game.expect("今日关卡");
    game.expect("已拥有贵宾卡：");

    // Whatever the hour, the pool opens a few minutes after the first visit: first its box counts down to it.
    const Count opensOn = ((firstVisit - timeMod::getZeroTime(firstVisit)) / 60 + 2) % (24 * 60);
    game.expect(fmt::format("{:02}:{:02} 开启", opensOn / 60, opensOn % 60));
    game.tap("btn_luckpool");
    game.expect("(开始倒计时：");
    game.tap("kit/close");
    // Three minutes cover the two at most until the pool opens; the same button then leads to the
    // pool instead of the countdown box.
    game.wait(3 * 60 * 1000);
    game.tap("btn_luckpool");
    game.wait(500);
    EXPECT_EQ(sceneManager::currentSceneName(), doubleAppraisalLuckPoolPath);
}

/// The stand-in scores a chapter when it is passed: the pass view, the board that follows and the hub tell one score,
/// and reveals that pass nothing leave the board and the hub at the score they had.
TEST(AppraisalHub, ThePassedChaptersScoreIsOneOnTheBoardAndTheHub) {
    Client game = Client::inMainCity();
    openHub(game);
    createTeam(game, "金玉", false);
    game.expect(startButton);
    hubScene().showCheckSingleView();
    game.tap("确");
    game.wait(1500);
    ASSERT_EQ(sceneManager::currentSceneName(), doubleAppraisalBoardPath);
    // The board writes this label with a half-width colon, the hub and the pass view with a
    // full-width one. The strings must keep that difference, or they would look for the wrong
    // view's text.
    game.expect("个人积分: 0");
    game.tapNth("appraisal_box.png", 1);
    game.wait(3500);
    game.tap("btn_close7");
    game.tap("暂时退出");
    game.expect("个人积分：0");

    game.tap(startButton);
    game.wait(1500);
    ASSERT_EQ(sceneManager::currentSceneName(), doubleAppraisalBoardPath);
    game.expect("个人积分: 0");
    // Free keys, then gold, until the chapter's goal is reached.
    auto& board = *dynamic_cast<doubleAppraisal::game::BoardScene*>(sceneManager::currentScene())->model;
    // With both states set, a tap on a box is enough to pay and no dialog interrupts the loop
    // below.
    board.setGoldCostTipState(true);
    board.setSecondTipState(true);
    // Eight reveals are the upper bound; the loop ends sooner when the pass view is up. Each wait
    // of 3.5 seconds covers the flight and the delay before that view.
    for (int reveal = 0; reveal < 8 && !game.sees("点击屏幕继续游戏"); ++reveal) {
        game.tapNth("appraisal_box.png", 1);
        game.wait(3500);
    }
    // Stays 0 when no text carries the label, and the assertion below then stops the test. The
    // board's own label has the other colon and does not match. The number starts after the
    // prefix's bytes, 15 in UTF-8 for five characters of three bytes.
    Count gained = 0;
    for (const std::string& shown : game.texts())
        if (shown.starts_with("个人积分：")) gained = std::stoll(shown.substr(std::string_view("个人积分：").size()));
    ASSERT_GT(gained, 0) << "the pass view's score";
    game.tap("点击屏幕继续游戏");
    game.expect("当前关卡：2");
    game.expect(text::cat("个人积分: ", gained));
    game.wait(1500);
    game.tap("btn_close7");
    game.tap("暂时退出");
    game.expect(text::cat("个人积分：", gained));
}

/// The team commands that the board sends too report a refusal or a lost connection by the pop-up alone, on the hub
/// as on the board, and end once.
TEST(AppraisalHub, ATeamCommandOfThePopUpAloneOnlyEndsWhenItFails) {
    Client game = Client::inMainCity();
    const auto model = std::make_shared<doubleAppraisal::Model>();
    const struct {
        std::string_view cmd;
        Fn<void(EndCounts&)> send;
    } cases[] = {
        {"DoubleAppraisal.CreateTeam", [&](EndCounts& c) { model->request_createTeam("龙队", 1, c.outcome<>()); }},
        {"DoubleAppraisal.FormTeamInfo", [&](EndCounts& c) { model->request_formTeamInfo(c.outcome<Json>()); }},
        {"DoubleAppraisal.InviteUnionMember",
         [&](EndCounts& c) { model->request_inviteUnionMember(c.outcome<UnixStamp>()); }},
        {"DoubleAppraisal.DealApply", [&](EndCounts& c) { model->request_dealApply(Json(7), 1, c.outcome<>()); }},
        {"DoubleAppraisal.ChangeFreeJoin", [&](EndCounts& c) { model->request_changeFreeJoin(1, c.outcome<>()); }},
        {"DoubleAppraisal.QueryTeamList",
         [&](EndCounts& c) { model->request_queryTeamList(c.outcome<doubleAppraisal::TeamListChange>()); }},
        {"DoubleAppraisal.GetTeamList", [&](EndCounts& c) { model->request_getTeamList(c.outcome<Json>()); }},
        {"DoubleAppraisal.ApplyJoin", [&](EndCounts& c) { model->request_applyJoin(Json(3), c.outcome<>()); }},
        {"DoubleAppraisal.RandomJoin", [&](EndCounts& c) { model->request_randomJoin(c.outcome<>()); }},
    };
    for (const auto& [cmd, send] : cases) {
        // Each command is tried with a refusal and with a lost connection, as both are reported by
        // the pop-up.
        for (const Answer answer : {Answer::refused, Answer::lost}) {
            SCOPED_TRACE(fmt::format("{}, {}", cmd, answer == Answer::lost ? "lost" : "refused"));
            if (answer == Answer::refused) game.server().refuseNext(cmd, "请求被拒绝");
            if (answer == Answer::lost) game.server().dropNext(cmd);
            EndCounts counts;
            send(counts);
            game.wait(500);
            // The pop-up has to be closed before the next round, or it would still cover the
            // screen there.
            game.tap("确  定");
            game.wait(300);
            // Neither success nor failure is reported to the caller, just one end, so a caller
            // that must tidy up has to do so there.
            EXPECT_EQ(counts, (EndCounts{0, 0, 1}));
        }
    }
}
