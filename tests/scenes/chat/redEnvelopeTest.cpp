/*
 * Plays red envelopes through the chat screen against a scripted game server, checking what the
 * player sees, the gold held and the requests sent. Some tests tap their way from the chat to
 * sending, buying and opening; the others call a shared helper that opens one fixed envelope and
 * hands back the mark reported for its message. Server replies are scripted before the step that
 * asks for them, so the order of the lines matters. Each client starts in the main city, and gold
 * is compared with a value read or set at the start.
 */
#include <gmock/gmock.h>

#include "chatPlay.hpp"
#include "modules/chat/messages.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "scenes/chat/views/redBoxFlows.hpp"
#include "support/client.hpp"

namespace {

using chat::RedBoxState;

constexpr auto grabCommand = "RedEnvelope.Grab";
constexpr auto sendButton = "btn_send_red";
constexpr auto greeting = "恭喜发财，大吉大利";
constexpr auto bestLuck = "手气最佳";

/// Reaches for another player's envelope, and gives the mark that its message gets.
std::optional<RedBoxState> grab(Client& game, Millis patience = 500) {
    // Shared with the callback, because the wait can end before a mark arrives and a late call
    // must still have somewhere to write. It stays empty until then, so nullopt means that no mark
    // came within the given patience.
    const auto mark = std::make_shared<std::optional<RedBoxState>>();
    chat::showRedBoxView({.overlay = sceneManager::currentScene()->view()},
                         {.name = "司礼太监", .redBox = {.redBoxId = 7, .msg = "普天同庆"}},
                         [mark](RedBoxState state) { *mark = state; });
    game.wait(patience);
    return *mark;
}

}

TEST(RedEnvelopes, OneIsSentInTheChosenSkinThenGrabbedOnceAndListed) {
    Client game = Client::inMainCity();
    const Count goldBefore = roleRtUtils::getGoldNum();
    openChat(game, {.channelId = gEnum::Chat::CHANNEL_NORMAL});
    game.tap(sendButton);
    game.tap("box_168");
    game.tap("preview1");
    game.expect("红包皮肤未解锁");
    game.tap("preview3");
    game.tap("发送红包");
    // Skin 1 was refused as locked, so the request must carry 3, the last skin that was accepted.
    EXPECT_EQ(game.server().lastSent("RedEnvelope.Send")["RedBoxSkinId"], 3);
    EXPECT_EQ(propMod::getPropNumber(168), 0);

    game.wait(1000);
    game.tap(greeting);
    game.expect("button_open");
    // Nothing taps the button: it has to vanish by itself before the requests and gold are read.
    game.expectGone("button_open");
    // One tap on the message leads to two grab requests, yet the gold below rises by 260 only
    // once.
    EXPECT_EQ(game.server().sent(grabCommand).size(), 2);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 260);
    game.wait(500);
    game.tap("点击查看详情>");
    game.expect("已领取5/5个，剩余0元宝");
    EXPECT_FALSE(game.sees("点击查看详情>"));
    game.tap("btn_red_close");

    game.tap(greeting);
    game.expect("已领取5/5个");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 260);
    game.tap("btn_red_close");
    game.tap(sendButton);
    game.tap("box_168");
    game.expect("数量不足！");
}

TEST(RedEnvelopes, AGrabWithoutGainTellsWhyAndMarksTheMessage) {
    // States 0 and 9 show the same text but leave different marks, so both columns are needed to
    // tell them apart.
    const struct {
        int drawState;
        const char* told;
        RedBoxState mark;
    } cases[] = {{0, "红包已过期！", RedBoxState::expired},
                 {9, "红包已过期！", RedBoxState::taken},
                 {2, "启禀圣上，红包派完了", RedBoxState::taken}};
    for (const auto& [drawState, told, mark] : cases) {
        Client game = Client::inMainCity();
        const Count goldBefore = roleRtUtils::getGoldNum();
        // The reply names 50 gold on purpose: the balance must stay unchanged in these states even
        // so.
        game.server().replyNext(grabCommand, {{"DrawState", drawState}, {"IsFirstDraw", 1}, {"Gold", 50}});
        EXPECT_EQ(grab(game), mark);
        game.expect(told);
        EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore);
    }
}

TEST(RedEnvelopes, AGrabThatIsNeverSettledMayBeTriedAgain) {
    Client game = Client::inMainCity();
    game.server().replyAlways(grabCommand, {{"DrawState", 3}});
    EXPECT_EQ(grab(game, 32'000), std::nullopt);
    // 7 is the envelope id that the helper opens; were it listed as received, another try would be
    // blocked.
    EXPECT_FALSE(chatModel::isInReceiveRedBoxList(7));
    EXPECT_FALSE(dataNetMod::isLoadingViewShown());
}

TEST(RedEnvelopes, TheHighestGrabsAreBadgedOnceTheEnvelopeIsUsedUp) {
    Client game = Client::inMainCity();
    game.server().replyAlways(grabCommand, {{"DrawState", 1}});
    const std::vector<Json> grabs{{{"Gold", 40}}, {{"Gold", 20}}, {{"Gold", 40}}};
    // With 5 shares and 3 grabs the envelope is not used up, so no badge shows. With 3 shares it
    // is, and both grabs of 40 get one, since a tie is not broken.
    for (const auto& [totalNum, badges] : {std::pair{5, 0}, std::pair{3, 2}}) {
        game.server().replyNext("RedEnvelope.FindGrabDetails", {{"TotalNum", totalNum}, {"List", grabs}});
        grab(game);
        game.expect("官方红包");
        EXPECT_EQ(game.count(bestLuck), badges);
        game.tap("btn_red_close");
    }
}

TEST(RedEnvelopes, AVipEnvelopeIsBoughtInTheChooserAndCanBeSentAtOnce) {
    Client game = Client::inMainCity();
    const Count goldBefore = roleRtUtils::getGoldNum();
    // With none of these items held, tapping a box leads to the purchase rather than to sending.
    for (const auto propId : {"227", "228", "229"}) game.server().player().edit("items").erase(propId);
    game.server().editNext("RedEnvelope.Entity", [](Json& reply) {
        // Index 1 is the offer behind box_228, which therefore reports its daily limit below.
        reply.edit("Body").edit("vipRedBoxlnfo").editItems()[1].set("todayLeftBuyNum", 0);
    });
    openChat(game, {.channelId = gEnum::Chat::CHANNEL_CROSS});
    game.tap(sendButton);
    game.tap("box_229");
    game.expect("达到VIP10后解锁跨服大红包");
    game.tap("box_228");
    game.expect("今日跨服中红包购买次数已达上限");
    game.expectGone("已达上限");

    game.tap("box_227");
    game.tapNear("购  买", "今日剩余购买次数 : 2");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore - 500);
    game.wait(1500);
    game.tap(Point{375, 200});
    game.wait(500);
    EXPECT_FALSE(game.sees("add4"));
    // The item is now held, so the same box that offered a purchase before leads to sending.
    game.tap("box_227");
    game.tap("发送红包");
    EXPECT_EQ(game.server().lastSent("RedEnvelope.Send")["PropId"], 227);
}

TEST(RedEnvelopes, WithoutTheGoldOrAnOfferNothingIsBought) {
    Client game = Client::inMainCity();
    // One short of the price of 500, the closest balance that must still be refused.
    roleRtUtils::setGoldNum(499);
    const Json offer = {{"prop", {2, 227, 0, 0}}, {"todayLeftBuyNum", 1}, {"limitVip", 0}, {"price", 500}};
    game.server().replyNext("RedEnvelope.Entity", {{"vipRedBoxlnfo", Json::array({offer})}});
    openChat(game, {.channelId = gEnum::Chat::CHANNEL_CROSS});
    game.tap(sendButton);
    // The only offer is for 227, so this tap has none to act on; the final check covers it too.
    game.tap("box_228");
    game.tap("box_227");
    game.tapNear("购  买", "今日剩余购买次数");
    game.expect("前往充值");
    EXPECT_TRUE(game.server().sent("RedEnvelope.Buy").empty());
}
