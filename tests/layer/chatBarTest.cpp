/*
 * Checks the chat bar that polls for public messages and shows one line of them. Replies are
 * queued on the test server, the clock is moved on by whole poll intervals, and the commands sent
 * are compared with what the bar displays. The helpers arrange the city's first messages and find
 * its bar, so that a test can also call the bar's methods directly.
 */
#include "layer/chatBar.hpp"

#include <gmock/gmock.h>

#include "host/scenes/chatDoors.hpp"
#include "store/chat.hpp"
#include "support/client.hpp"
#include "support/outcomeCounts.hpp"

namespace {

using enum gEnum::Chat::Channel;

constexpr auto poll = "Chat.ReceivePub";
constexpr auto placeholder = "静候圣上开启";
constexpr Millis pollInterval = 15'000;

Json said(const std::string& words, double time, int channel = 1) {
    return {{"UserId", 7}, {"Nick", "邻国"}, {"Type", 2}, {"Msg", words}, {"Time", time}, {"ChatId", channel}};
}

/// The city's bar begins with these messages, and hears nothing more.
Client withMessages(const std::vector<Json>& messages) {
    return Client::inMainCity({.prepare = [messages](TestServer& server) {
        // Queued while the client is being prepared, so the messages are ready for the first poll.
        // The single reply is used up first; after it the standing empty one answers.
        server.replyNext(poll, {{"MsgList", messages}});
        server.replyAlways(poll, Json::object());
    }});
}

// Looks at the direct children of the current scene's view and gives an empty reference if none is
// a bar. Callers use the result at once, so the scene must have one.
Ref<commonLayer::ChatBar> cityBar() {
    for (const Object& child : sceneManager::currentScene()->view().children()) {
        if (const auto bar = viewOf<commonLayer::ChatBar>(child)) return bar;
    }
    return {};
}

}

TEST(ChatBar, ShowsTheNewestMessageAndFollowsItsChannel) {
    // Two messages share the time 300.25, and the one listed first wins. Its channel, 2, and its
    // time then become the ChatId and LastTime of the next poll.
    Client game = withMessages({said("最新", 300.25, 2), said("同时", 300.25), said("较早", 100)});
    game.expect("最新");
    EXPECT_FALSE(game.sees("other/point.png"));

    // Time 200 is older than the 300.25 on display, so the line keeps its text, but the point
    // still announces the arrival.
    game.server().replyNext(poll, {{"MsgList", Json::array({said("迟到", 200, 2)})}});
    game.wait(pollInterval);
    EXPECT_EQ(game.server().lastSent(poll)["ChatId"], 2);
    EXPECT_EQ(game.server().lastSent(poll)["LastTime"], 300.25);
    EXPECT_TRUE(game.sees("最新"));
    EXPECT_TRUE(game.sees("other/point.png"));

    cityBar()->onChatSceneClose(CHANNEL_NORMAL, {});
    EXPECT_TRUE(game.sees(placeholder));
}

TEST(ChatBar, DoesNotPollUnderTheOverlayNorInAClosedChannel) {
    Client game = withMessages({});
    const auto barPolls = [&] {
        // The bar's polls are told by their FilterTypes field, so that other requests under the
        // same command are not counted.
        return std::ranges::count_if(game.server().sent(poll),
                                     [](const Json& sent) { return sent.has("FilterTypes"); });
    };
    game.tap(placeholder);
    EXPECT_TRUE(game.isIn(Scene::OVERLAY_CHAT));
    // Two intervals would have brought further polls; the count of 1 is the poll made before the
    // overlay opened.
    game.wait(2 * pollInterval);
    EXPECT_EQ(barPolls(), 1);

    game.setSwitch("newChatNormalOpen", 0);
    game.open(Scene::SCENE_THRONE);
    bool wasTold = false;
    const auto bar = commonLayer::createChatBar({}, {.closeListener = [&] { wasTold = true; }});
    bar->onChatSceneClose(CHANNEL_NORMAL, {});
    game.wait(2 * pollInterval);
    EXPECT_EQ(barPolls(), 1);
    EXPECT_FALSE(wasTold);
}

// The bar's poll is silent, but a reply that sends the player to the main city shows its box all the same: while it
// waits, however long, the bar asks nothing, so that the box's button does not turn, by the tenth in a row, into the
// end of the session.
TEST(ChatBar, AsksNothingWhileABoxThatItsPollShowedWaits) {
    Client game = withMessages({});
    expectAPollToWaitForTheMainCitysBox(game, poll, pollInterval + 1000, 10 * pollInterval);
}

TEST(ChatBar, EveryStyleKeepsAHostileMessageOnOneLine) {
    Client game = withMessages({});
    // Puts a line break, a markup tag, a byte that is not valid UTF-8, an unclosed bracket and
    // 50,000 letters into one message. The words on both sides of the break must end up at the
    // same height.
    const std::string words = "第一行\n<s_1>第二行\xff[desert_team" + std::string(50'000, 'w');
    game.server().replyAlways(poll, {{"MsgList", Json::array({said(words, 100)})}});
    mainCity::showChatBars();
    game.expect("第一行");

    EXPECT_EQ(game.count("第二行"), 7);
    EXPECT_NEAR(game.locate("第一行").y, game.locate("第二行").y, 1);
}

TEST(ChatBar, AnUnseenNoticeTakesTheLineUntilItHasBeenSeen) {
    Client game = withMessages({said("闲话", 100)});
    game.expect("闲话");
    cityBar()->checkMessageAndNotice({}, ChatNotice{.msg = "明日休朝", .time = 200}, false);
    game.expect("明日休朝");
    EXPECT_FALSE(game.sees("闲话"));

    // A notice is unseen while its time is later than this one. With both at 200 it counts as
    // seen, and the chat line returns.
    gConfigure::newChat().lastNoticeTime = 200;
    cityBar()->checkMessageAndNotice({}, ChatNotice{.msg = "明日休朝", .time = 200}, false);
    EXPECT_TRUE(game.sees("闲话"));
}
