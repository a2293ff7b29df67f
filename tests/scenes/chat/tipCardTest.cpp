#include <gmock/gmock.h>

#include "engine/display/textField.hpp"
#include "launch/screen.hpp"
#include "net/routeRtUtils.hpp"
#include "scenes/chat/views/roleTipView.hpp"
#include "store/chat.hpp"
#include "support/client.hpp"
#include "support/playerCard.hpp"

namespace {

using enum gEnum::Chat::Channel;

constexpr auto shieldButton = "屏蔽玩家";
constexpr auto confirm = "确  定";

// Overwrites the overlay of the given context, so callers set just the room or the moderation. The
// sender 30001, his name and the text 失礼了 are what the report and moderation tests compare
// against.
void openCard(chat::Context context = {}, std::optional<double> contentY = {}) {
    context.overlay = sceneManager::currentScene()->view();
    const ChatMessage message{
        .areaId = routeRtUtils::getCurAreaId(), .roleId = 30001, .name = "武德大帝", .id = "m7", .msg = "失礼了"};
    chat::createRoleTipView(context, {.data = message, .contentY = contentY, .location = "陕西"});
}

}

TEST(TipCard, OtherSendersAreShieldedReportedBefriendedAndBlockedFromTheirHeads) {
    Client game = Client::inMainCity();
    game.tap("多谢圣上的红包");
    game.wait(500);
    // The head is found from the message's text: x 66, and 30 above the text's top edge. Both
    // points are computed before the first tap, so later steps need not find the messages again.
    const auto headAbove = [&](const char* words) { return Point{66, game.locate(words).top() - 30}; };
    const Point lady = headAbove("多谢圣上的红包"), emperor = headAbove("恭喜发财，大吉大利");
    game.tap(lady);
    game.expect("IP属地 : 浙江");
    game.tap(shieldButton);
    game.tap(confirm);
    game.expect("屏蔽成功!");
    game.tap(lady);
    game.tap("举  报");
    game.tap(confirm);
    game.expect("举报成功");
    EXPECT_EQ(game.server().lastSent("Chat.Report")["TargetId"], 30005);

    game.tap(emperor);
    game.tap("玩家信息");
    game.expect("国力排行");
    for (const auto tab : {"称 号", "宝 物", "建 筑", "奖 杯"}) {
        game.tap(tab);
        game.wait(300);
    }
    befriendAndBlock(game);

    // Adding the user id to the time gives the three messages different times, in the order of
    // their ids.
    const auto said = [&](int userId, const char* words) {
        return Json{{"UserId", userId},
                    {"AreaId", routeRtUtils::getCurAreaId()},
                    {"Type", 2},
                    {"Msg", words},
                    {"Time", game.server().world().now() + userId}};
    };
    game.server().replyNext("Chat.ReceivePub",
                            {{"MsgList", {said(30001, "皇帝之言"), said(30005, "女皇之言"), said(30009, "旁人之言")}}});
    // The bystander's message is awaited first: once it shows, the reply has been handled, and the
    // two absences below mean filtering rather than a late reply.
    game.expect("旁人之言", 16'000);
    EXPECT_FALSE(game.sees("皇帝之言"));
    EXPECT_FALSE(game.sees("女皇之言"));
}

TEST(TipCard, OffersWhatTheChannelAndTheModeAllow) {
    Client game = Client::inMainCity();
    game.setSwitch("optimize7_1", 0);
    // The plain context offers four buttons. The cross channel drops the letter and the shield,
    // and a host who may silence gets 禁  言 in place of those two.
    const struct {
        chat::Context context;
        std::vector<std::string> buttons;
    } cases[] = {
        {{}, {"玩家信息", "写  信", "举  报", shieldButton}},
        {{.room = {CHANNEL_CROSS}}, {"玩家信息", "举  报"}},
        {{.moderation = {.isShowBanTalk = true}}, {"玩家信息", "举  报", "禁  言"}},
    };
    for (const auto& [context, buttons] : cases) {
        openCard(context, screenH());
        game.expect("IP属地 : 陕西");
        // Starts from six candidates and erases those not in sight, so the comparison catches a
        // surplus button as well as a missing one.
        std::vector<std::string> shown{"玩家信息", "写  信", "举  报", shieldButton, "禁  言", "拉  黑"};
        std::erase_if(shown, [&](const std::string& button) { return !game.sees(button); });
        EXPECT_EQ(shown, buttons);
        // The card was opened at the screen's full height, yet its last button has to end more
        // than 115 above the bottom.
        EXPECT_LT(game.locate(buttons.back()).bottom(), screenH() - 115);
        game.tap(Point{700, 300});
        game.expectGone("玩家信息");
    }
}

TEST(TipCard, ShieldsASenderOnceByEitherCommandWhileTheListHasRoom) {
    for (const auto& [isNew, cmd] : {std::pair{1, "Chat.AddOrRelieveShield"}, std::pair{0, "4552"}}) {
        Client game = Client::inMainCity();
        game.setSwitch("newShieldUser", isNew);
        // The full list comes first because a success enters the sender, after which the card
        // would answer that he is shielded already.
        for (const auto& [entries, answer] : {std::pair{100, "人数已满"}, std::pair{99, "屏蔽成功!"}}) {
            gConfigure::shield().LiaoTianList.resize(entries);
            openCard();
            game.tap(shieldButton);
            game.tap(confirm);
            game.expect(answer);
        }
        openCard();
        game.tap(shieldButton);
        game.expect("对方已在您的屏蔽列表中!");
        // Of three attempts one reaches the server: at 100 entries the list is full, at 99 the
        // command is sent, and the third stops at the notice that he is listed.
        EXPECT_EQ(game.server().sent(cmd).size(), 1);
    }
}

TEST(TipCard, TheReportFormStaysUntilTheServerHasAccepted) {
    Client game = Client::inMainCity();
    openCard({.room = {.channelId = CHANNEL_CROSS_WHOLE_RUN, .crossWholeRunId = "team9"}});
    game.tap("举  报");
    // Holding the reply keeps the report unanswered, so the form can be observed between the
    // request and its acceptance.
    const auto reply = game.server().hold("Chat.Report");
    game.tap(confirm);
    EXPECT_TRUE(game.sees("武德大帝"));
    reply.release();

    game.expect("举报成功");
    EXPECT_FALSE(game.sees("武德大帝"));
    const Json report = game.server().lastSent("Chat.Report");
    EXPECT_EQ(report["TargetId"], 30001);
    // The room reported is the run's id from the context, not the channel's id.
    EXPECT_EQ(report["RoomId"], "team9");
    EXPECT_EQ(report["Msg"], "失礼了");
}

TEST(TipCard, LeadsToThePlayerCardAndToALetterAboveTheChat) {
    Client game = Client::inMainCity();
    game.setSwitch("optimize7_1", 0);
    game.open(Scene::OVERLAY_CHAT);
    game.wait(500);
    const Point head{66, game.locate("多谢圣上的红包").top() - 30};
    game.tap(head);
    game.tap("玩家信息");
    game.expect("拜 访");
    game.tap("btn_addfriend");
    game.tap(confirm);
    game.expect("发送申请成功!");
    game.tap("btn_close7");

    game.tap(head);
    game.tap("写  信");
    game.expect("收信人：江南小主");
}

TEST(TipCard, TheHostOfARoomIsToldWhomToSilenceOrBlacklist) {
    Client game = Client::inMainCity();
    std::vector<std::string> orders;
    // The callback holds its order by value, since the parameter is gone when the callback runs;
    // the list is shared by reference.
    const auto note = [&](std::string order) {
        return [&orders, order](const ChatModeration::Sender& sender) { orders.push_back(order + sender.name); };
    };
    for (const auto button : {"禁  言", "拉  黑"}) {
        openCard({.moderation = {true, note("禁言"), true, note("拉黑")}});
        game.tap(button);
        // Checked without waiting: the card has to close on the tap itself.
        EXPECT_FALSE(game.sees(button));
    }
    EXPECT_THAT(orders, testing::ElementsAre("禁言武德大帝", "拉黑武德大帝"));
}

TEST(TipCard, ClosingByItsBackdropOverTheInputFieldLeavesTheFieldAlone) {
    Client game = Client::inMainCity();
    game.open(Scene::OVERLAY_CHAT);
    game.wait(500);
    // Located before the card opens, so that the same point can be tapped once through the
    // backdrop and once without it.
    const Point field = game.locate("点击这里输入信息").center();
    game.tap(Point{66, game.locate("多谢圣上的红包").top() - 30});
    game.expect("IP属地 : 浙江");
    game.tap(field);
    game.expectGone("IP属地 : 浙江");
    EXPECT_FALSE(display::keyboardFocus().isEditing());
    game.tap(field);
    EXPECT_TRUE(display::keyboardFocus().isEditing()) << "a tap after the card has gone is the field's";
}
