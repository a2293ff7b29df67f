/*
 * Plays the chat overlay against a scripted server, from opening and sending to what happens below
 * it when it closes. Short helpers write, send, confirm and swipe; wireMessage builds messages as
 * the server sends them, and replies are either queued for the next request or rewritten on the
 * way by a meddle handler. The chat polls by itself every few seconds, so many tests set the
 * replies first and then let virtual time pass. Others flood a channel to bound its memory, its
 * objects and its frame time, or call the functions that build single bubbles and time tags
 * directly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "chatPlay.hpp"
#include "engine/core/dataModules.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/chat/messages.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/navigation/params/chat.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/chat/views/dialogItem.hpp"
#include "scenes/chat/views/timeTags.hpp"
#include "server/dispatch.hpp"
#include "store/union.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"
#include "support/memory.hpp"
#include "support/memoryNetwork.hpp"
#include "support/threadClock.hpp"

namespace {

using enum gEnum::Chat::Channel;

constexpr const char* emptyField = "点击这里输入信息";
constexpr const char* sendButton = "发  送";

// Finds the field by its placeholder, which shows only while the field is empty, so a text left in
// it has to be sent or cleared before this is called again.
void write(Client& game, std::string_view words) {
    game.tap(emptyField);
    game.type(words);
    game.wait(400);
}

void send(Client& game, std::string_view words) {
    write(game, words);
    game.tap(sendButton);
    game.wait(400);
}

void close(Client& game) { game.tap("kit/close"); }

/// The button opposite "cancel": the box's title may read the same as its caption.
void confirm(Client& game) {
    // Mirrors the cancel button across the middle of the screen: on a width of 750, a cancel
    // centred at 200 would put the tap at 550.
    const Point cancel = game.locate("取  消").center();
    game.tap(Point{screenW() - cancel.x, cancel.y});
}

// The swipe covers 300 without any vertical drift, well past the 40 that a change of tab needs.
void swipeLeft(Client& game) {
    game.drag({600, 1000}, {300, 1000});
    game.wait(500);
}

/// Opens the chat with a notice pinned above its list for ten minutes; gives the notice's end.
double openChatWithNotice(Client& game) {
    const double until = timelib::getCurrentStamp().seconds + 600.5;
    game.server().replyNext("Chat.ReceivePub",
                            {{"Notice", {{"Msg", "明日休朝"}, {"Time", until}, {"Nick", "大学士"}}}});
    openChat(game);
    game.expect("明日休朝");
    return until;
}

// Messages fall within the last minute, and a higher order means a later time. The extra fields
// are merged last, so they can replace any default, the time and the sender included.
Json wireMessage(Client& game, int order, std::string msg, Json fields = {}) {
    Json message = {{"AreaId", 1}, {"UserId", 7}, {"Nick", "路人"},
                    {"Type", 2},   {"Msg", msg},  {"Time", game.server().world().now() - 60 + order}};
    return message.merge(fields);
}

TEST(Chat, ThePlayerReadsWritesLooksBackAndChangesChannel) {
    Client game = Client::inMainCity();
    game.tap("多谢圣上的红包");
    game.wait(500);
    game.expect("大学士: ");

    write(game, "众卿平身");
    // A tap outside the field puts the keyboard away before the emoji picker is opened.
    game.tap(Point{375, 300});
    game.wait(500);
    game.tap("btn_emoji_2");
    game.wait(400);
    game.tap("emoji/s_16");
    game.tap(sendButton);
    // The emoji goes in behind the typed words as its code, so words and picture leave in one
    // message.
    EXPECT_EQ(game.server().lastSent("Chat.SendPub")["Msg"], Json("众卿平身<s_16>"));
    // Extra is a text that holds JSON of its own and has to be parsed before its fields can be
    // read.
    EXPECT_EQ(Json::parse(game.server().lastSent("Chat.SendPub")["Extra"].string()).value()["isRef"], Json(false));
    game.wait(400);
    EXPECT_GT(game.locate("众卿平身").left(), screenMW() - 100);
    // After a message the send button stays away for a few seconds. It must still be missing more
    // than three seconds later and be back within the next two and a half.
    game.wait(3000);
    EXPECT_FALSE(game.sees(sendButton));
    game.expect(sendButton, 2500);

    const std::size_t firstPage = chatModel::getChannelMsgs(CHANNEL_NORMAL).size();
    // One pull may not reach the top of the list, so up to eight are made, stopping as soon as an
    // older page has arrived.
    for (int pull = 0; pull < 8 && chatModel::getChannelMsgs(CHANNEL_NORMAL).size() == firstPage; ++pull) {
        game.drag({700, 350}, {700, 1150}, 600);
        game.wait(1000);
    }
    EXPECT_GT(chatModel::getChannelMsgs(CHANNEL_NORMAL).size(), firstPage + 10);

    swipeLeft(game);
    game.expect("盟主有令");
    send(game, "盟友安好");
    close(game);
    EXPECT_FALSE(game.isIn(Scene::OVERLAY_CHAT));
    game.expect("盟友安好");
    // The overlay was used across two channels, yet Chat.Enter went out once for the whole visit.
    EXPECT_EQ(game.server().sent("Chat.Enter").size(), 1);
}

TEST(Chat, TheCrossAreaTabOnlyShowsWhileCrossActivitiesAreOpen) {
    Client game = Client::inMainCity();
    for (const int isOpen : {0, 1}) {
        SCOPED_TRACE(isOpen);
        // The flag is read as the overlay opens, so it is set first and the chat is closed and
        // opened again for the other value.
        gConfigure::isOpenCrossActivity() = isOpen;
        openChat(game, {.channelId = CHANNEL_FAMILY});
        game.expect("圣上尚未加入家族");
        EXPECT_EQ(game.sees("战  区"), isOpen == 1);
        // Tabs run from left to right as war zone, cross-server and family. The war zone tab is
        // missing when the flag is 0, and the order of the other two stays.
        const Rect family = game.locate("家  族"), cross = game.locate("跨  服");
        EXPECT_GT(family.left(), cross.left());
        if (isOpen == 1) {
            EXPECT_GT(cross.left(), game.locate("战  区").left());
        }
        EXPECT_LE(family.right(), screenW());
        close(game);
    }

    openChat(game, {.showTabId = 2, .t_folder = {"天下", "同盟", "战场"}});
    game.expect("盟主有令");
    // The own names replace the first three; the rest keep their channels' names, and all five show.
    for (const auto tab : {"天下", "同盟", "战场", "跨  服", "家  族"}) EXPECT_TRUE(game.sees(tab)) << tab;
}

// Opens the chat under every scheme of the configuration with the cross activities on, so that no
// tab is hidden for that reason.
TEST(Chat, EveryTabOfEverySchemeShowsWholeOnTheScreenAsItOpens) {
    Client game = Client::inMainCity();
    gConfigure::isOpenCrossActivity() = 1;
    for (const auto& [scheme, channels] : dataModule("config/chatChannels")["channelScheme"].members()) {
        SCOPED_TRACE(scheme);
        // The scheme's key is a number written as text; one that is not a number would throw here
        // and fail the test.
        openChat(game, {.schemeType = std::stoi(scheme)});
        int tabs = 0, listed = 0;
        for (const Json& channel : channels) {
            ++listed;
            const chatModel::ChannelCfg* cfg =
                chatModel::getChannelCfg(static_cast<gEnum::Chat::Channel>(channel.integer()));
            // A channel without a configuration, or whose tab is not seen, is passed over here but
            // is already in listed, so the comparison after the loop fails for it.
            if (!cfg || !game.sees(cfg->folder)) continue;
            ++tabs;
            const Rect tab = game.locate(cfg->folder);
            EXPECT_TRUE(tab.left() >= 0 && tab.right() <= screenW()) << cfg->folder;
        }
        EXPECT_EQ(tabs, listed);
        close(game);
    }
}

TEST(Chat, NoEntryOfTheListPassesUnderThePinnedNotice) {
    Client game = Client::inMainCity();
    openChatWithNotice(game);
    // The notice must have settled before its lower edge is measured, since the first entry is
    // compared with it later.
    game.wait(600);
    const Rect notice = game.locate("goto_box");
    // Read back to the top of the list: its first entry begins below the notice.
    game.drag({screenMW(), 500}, {screenMW(), 1100});
    game.wait(800);
    EXPECT_GE(game.locate("招募到名臣").top(), notice.bottom());
}

TEST(Chat, HistoryLeavesWhatIsBeingReadInPlace) {
    Client game = Client::inMainCity();
    const auto page = [&](int first, std::string_view word) {
        Json list;
        for (int order = first; order < first + 7; ++order) list.push(wireMessage(game, order, text::cat(word, order)));
        return Json{{"MsgList", list}};
    };
    game.server().replyNext("Chat.Receive", page(10, "新"));
    openChat(game, {.schemeType = 5, .crossWholeRunId = 3});
    // Holding the reply stops the history between request and arrival. The position is measured in
    // that gap, so only the insertion of the older page can move the message.
    const HeldReply history = game.server().hold("Chat.Receive");
    game.drag({700, 300}, {700, 1100});
    game.wait(700);
    EXPECT_EQ(game.server().lastSent("Chat.Receive")["Type"], Json(3));
    const Rect before = game.locate("新11");
    // Seven older messages go in above the seven on show. Without a correction of the scroll
    // position they would push 新11 down by their own height.
    history.answer(page(1, "旧"));
    game.wait(600);
    EXPECT_NEAR(game.locate("新11").y, before.y, 0.5);
}

/// A channel keeps up to a thousand messages: the column makes those near its window, and the older ones as the
/// reader scrolls up to them, where they stand in their order.
TEST(Chat, TheColumnMakesTheMessagesNearItsWindowAndTheOlderOnesOnTheWayUp) {
    Client game = Client::inMainCity();
    const auto message = [](int order) { return text::cat("第", order, "言。"); };
    Json list = Json::array();
    // The order counts in seconds from a minute ago, so the 400 messages have distinct times and
    // stand in one clear sequence.
    for (int order = 1; order <= 400; ++order) list.push(wireMessage(game, order, message(order)));
    game.server().replyNext("Chat.Receive", {{"MsgList", list}});
    const int objectsBefore = display::objectCount();
    openChat(game, {.schemeType = 5});
    game.expect(message(400));
    // The limit of 2000 comes to five objects for each of the 400 messages, fewer than a bubble
    // needs, so a column that drew them all would fail.
    EXPECT_LT(display::objectCount() - objectsBefore, 2000) << "a dozen objects a message would make 4,800";
    EXPECT_FALSE(game.sees(message(1)));
    // Each drag goes back by up to 1000 and waits for the column to fill in above. The loop stops
    // once the first message shows, and 80 drags are the most it tries.
    for (int drag = 0; drag < 80 && !game.sees(message(1)); ++drag) {
        game.drag({700, 300}, {700, 1300}, 100);
        game.wait(1200);
    }
    ASSERT_TRUE(game.sees(message(1))) << "the oldest is reached";
    EXPECT_LT(game.locate(message(1)).y, game.locate(message(2)).y);
}

TEST(Chat, PollsOfNewMessagesKeepNoMoreOfThemThanTheChannelHolds) {
    Client game = Client::inMainCity();
    int batches = 0;
    const Count start = game.server().world().now() - 100'000;
    // The handler lets the server answer as usual and changes only the replies to Chat.Receive. It
    // has to answer every delivery, the untouched ones too, or the client would wait for them.
    game.server().meddle([&](Delivery& delivery) {
        Json envelope = delivery.execute();
        if (delivery.posted && delivery.posted->fields["cmd"].string() == "Chat.Receive") {
            Json list = Json::array();
            // Each batch takes the thousand seconds after the one before, so no two messages share
            // a time. Starting 100,000 seconds back keeps the batches of this test, not many more
            // than 23, in the past.
            for (int order = 0; order < 1000; ++order) {
                list.push(wireMessage(game, 0, text::cat("新言", batches, "-", order),
                                      {{"Time", start + batches * 1000 + order}}));
            }
            envelope.edit("Body").set("MsgList", list);
            ++batches;
        }
        delivery.answer(envelope);
    });
    openChat(game, {.schemeType = 5});
    // Three batches are far more than a channel keeps, so it is already full when the heap is
    // first measured and later growth would be messages that should have gone.
    ASSERT_TRUE(game.waitUntil([&batches] { return batches >= 3; }, 60'000));
    const std::size_t before = memory::heapInUse();
    ASSERT_TRUE(game.waitUntil([&batches] { return batches >= 23; }, 300'000));
    // Batches count from 0, so the last message of the 23rd is 22-999. Seeing it shows that the
    // newest messages are the ones kept.
    game.expect("新言22-999");
    const std::size_t grown = memory::heapInUse() - std::min(memory::heapInUse(), before);
    EXPECT_LT(grown, std::size_t{4} << 20) << "20,000 messages kept would take far more";
}

// A poll's reply has its budget, but what a channel gathers across polls, in its store and in its column, is bounded by
// what its bubbles show and by what the channel keeps, whatever bytes the server sends and whether or not its bubbles
// are drawn.
TEST(Chat, PollsOfHugeMessagesKeepNoMoreOfThemThanTheBubblesShow) {
    constexpr std::size_t megabyte = 1 << 20;
    // Each case strains another measure of length: characters, bytes that make few characters, and
    // a field that is not drawn. C3 calls for a single continuation byte, so nearly all of the two
    // million that follow it are invalid.
    const struct {
        const char* what;
        std::string msg;
        Json fields;
    } cases[] = {
        {"characters", longText("言", 1'000'000), {}},
        {"a first byte and two million continuation bytes", "a\xC3" + std::string(2'000'000, '\x80'), {}},
        {"an id nearly as long as the channel keeps", "言", {{"Id", longText("7", 1'500'000)}}},
    };
    for (const auto& [what, huge, fields] : cases) {
        SCOPED_TRACE(what);
        Client game = Client::inMainCity();
        int polls = 0;
        game.server().meddle([&](Delivery& delivery) {
            Json envelope = delivery.execute();
            if (delivery.posted && delivery.posted->fields["cmd"].string() == "Chat.ReceivePub") {
                ++polls;
                // The time moves on by a second with each poll, which makes each message a new one
                // and not a repeat of the last.
                Json message = wireMessage(game, 0, huge, {{"Time", game.server().world().now() - 1000 + polls}});
                envelope.edit("Body").set("MsgList", Json::array({message.merge(fields)}));
            }
            delivery.answer(envelope);
        });
        openChat(game);
        // As with the batches above, a few polls come before the first measurement, and the twenty
        // after it are what is judged.
        ASSERT_TRUE(game.waitUntil([&polls] { return polls >= 3; }, 60'000));
        const std::size_t before = memory::heapInUse();
        ASSERT_TRUE(game.waitUntil([&polls] { return polls >= 23; }, 600'000));
        game.wait(100);
        const std::size_t grown = memory::heapInUse() - std::min(memory::heapInUse(), before);
        EXPECT_LT(grown, 4 * megabyte) << grown / megabyte << " MB";
        const ChatMessages& kept = chatModel::getChannelMsgs(CHANNEL_NORMAL);
        ASSERT_FALSE(kept.empty());
        // The channel has to hold exactly the text that the bubble shows, worked out from the
        // message after its invalid bytes have been mended.
        EXPECT_TRUE(kept.back().msg == chatMod::getShownText(text::madeUtf8(huge)))
            << kept.back().msg.size() << " bytes kept";
    }
}

// Twenty messages of 5 MB make a page longer than any reply that the client takes: the error is told, and the channel
// stays open with its input bar, so that he can still write and read what comes after.
TEST(Chat, APageTooLongToReadLeavesTheChannelOpen) {
    constexpr int count = 20;
    Client game = Client::inMainCity();
    // The handler reads this flag through a reference, so setting it to false below lets the later
    // polls through unchanged.
    bool isHostile = true;
    game.server().meddle([&](Delivery& delivery) {
        Json envelope = delivery.execute();
        if (isHostile && delivery.posted && delivery.posted->fields["cmd"].string() == "Chat.ReceivePub") {
            Json messages = Json::array();
            // The character has three bytes, so a third of five million of them make the 5 MB.
            // Each message has an id of its own and counts separately.
            for (int order = 0; order < count; ++order)
                messages.push(wireMessage(game, order, longText("言", 5'000'000 / 3), {{"Id", order + 1}}));
            envelope.edit("Body").set("MsgList", messages);
        }
        delivery.answer(envelope);
    });
    openChat(game);
    game.wait(3000);
    // Closes the error box, which has to be answered before the channel below can be used.
    game.tap("确  定");
    game.wait(500);
    EXPECT_TRUE(game.sees(emptyField)) << "the input bar";
    isHostile = false;
    send(game, "众卿平身");
    game.expect("众卿平身");
}

// Once the channel is full, each new message pushes out the oldest, drawn or not, and the bubbles that the reader is
// looking at stay where they were. Ids this long let the channel hold four messages.
TEST(Chat, TheOldestMessageThatMakesWayLeavesWhatIsBeingReadInPlace) {
    Client game = Client::inMainCity();
    // Every id starts with the same 450,000 digits and differs only in the number at its end.
    const std::string id = longText("7", 450'000);
    const auto words = [](int order) { return text::cat("第", order, "言", longText("言", 200)); };
    // The server hands out messages until sent reaches wanted, each of them once. Four fill the
    // channel, and raising wanted to 5 later releases exactly one more with the next poll.
    int sent = 0, wanted = 4;
    game.server().meddle([&](Delivery& delivery) {
        Json envelope = delivery.execute();
        if (delivery.posted && delivery.posted->fields["cmd"].string() == "Chat.ReceivePub") {
            Json list = Json::array();
            for (; sent < wanted; ++sent) {
                list.push(wireMessage(
                    game, 0, words(sent + 1),
                    {{"Id", id + std::to_string(sent)}, {"Time", game.server().world().now() - 1000 + sent}}));
            }
            envelope.edit("Body").set("MsgList", list);
        }
        delivery.answer(envelope);
    });
    openChat(game);
    ASSERT_TRUE(game.waitUntil([&] { return game.sees("第4言"); }));
    // A slow pull of 200 brings the third message into view and leaves the second above the
    // window, drawn or not; the assertion that follows checks that this is where the list stands.
    game.drag({700, 500}, {700, 700}, 1000);
    game.wait(1500);
    ASSERT_TRUE(game.sees("第3言") && !game.sees("第2言"));
    const Rect before = game.locate("第3言");

    wanted = 5;
    // sent becomes 5 as the reply is put together, before the client has it, hence the short wait
    // that follows.
    ASSERT_TRUE(game.waitUntil([&] { return sent == 5; }, 10'000));
    game.wait(200);
    // Still four after the fifth came in, so the first has made way. The third must stand within
    // half a unit of its old place though the content above it has become shorter.
    EXPECT_EQ(chatModel::getChannelMsgs(CHANNEL_NORMAL).size(), 4u);
    ASSERT_TRUE(game.sees("第3言"));
    EXPECT_NEAR(game.locate("第3言").y, before.y, 0.5);

    // Scrolls to the top, where the second message is now the oldest one and the first no longer
    // exists.
    for (int drag = 0; drag < 3; ++drag) game.drag({700, 300}, {700, 1300}, 100);
    game.wait(2000);
    EXPECT_TRUE(game.sees("第2言"));
    EXPECT_FALSE(game.sees("第1言")) << "the column keeps what the channel keeps";
}

TEST(Chat, TheInputBarRisesForTheKeyboardAndForTheWholeEmojiPicker) {
    // The rise for the keyboard is half the screen height plus 100, less the strip of 80. For the
    // picker it is its height and the margin, 405 in all.
    constexpr double strip = 80, picker = 400, margin = 5;
    Client game = Client::inMainCity();
    openChat(game);
    const double resting = game.locate(emptyField).y;
    // Waits for the bar's movement to end before measuring, since a position read halfway would
    // fall between the two heights.
    const auto fieldY = [&] {
        game.wait(1000);
        return game.locate(emptyField).y;
    };

    game.tap(emptyField);
    EXPECT_NEAR(fieldY(), resting - (screenMH() + 100 - strip), 1);
    EXPECT_FALSE(game.sees("emoji/s_9"));
    // A tap on the list puts the keyboard away and brings the bar down to where it began.
    game.tap(Point{375, 300});
    EXPECT_NEAR(fieldY(), resting, 1);

    game.tap("btn_emoji_2");
    EXPECT_NEAR(fieldY(), resting - (picker + margin), 1);
    EXPECT_TRUE(game.sees("emoji/s_9"));
    game.tap("btn_emoji_2");
    EXPECT_NEAR(fieldY(), resting, 1);
    EXPECT_FALSE(game.sees("emoji/s_9"));
}

TEST(Chat, TextsThatMayNotBeSentStayInTheField) {
    Client game = Client::inMainCity();
    // Each text breaks one rule: only blanks, too long, a forbidden character, and an emoji the
    // player has not unlocked. In the second, 39 letters and one emoji exceed 40, so an emoji
    // counts for more than one character.
    const std::pair<std::string, std::string> cases[] = {
        {"   ", "输入内容不能为空!"},
        {"<s_1>" + std::string(39, 'a'), "输入内容超过40个字符!"},
        {"a@b", "输入内容包含特殊字符@"},
        {"<s_33>", "圣上尚未解锁此表情"},
    };
    for (const auto& [words, refusal] : cases) {
        openChat(game);
        send(game, words);
        game.expect(refusal);
        // The placeholder stays hidden because the refused text is still in the field, where the
        // player can correct it.
        EXPECT_FALSE(game.sees(emptyField));
        close(game);
    }
    openChat(game);
    // The threshold has to be printed in full digits; a plain conversion of such a large number
    // could give 9e+12.
    gConfigure::conditionCfg().newChat.strengthForLocalChat = 9e12;
    send(game, "好");
    game.expect("发言需国力达到9000000000000");
    // One client served the whole test, so this covers the four refused texts as well as the one
    // stopped by the strength needed.
    EXPECT_TRUE(game.server().sent("Chat.SendPub").empty());
}

TEST(Chat, TheCrossChannelAsksForAHorn) {
    Client game = Client::inMainCity();
    // Exactly one horn, enough for the first message and not for the second.
    propMod::setPropNumber(137, 1);
    openChat(game, {.channelId = CHANNEL_CROSS});
    game.expect("1/1");
    send(game, "四海同庆");
    game.expect("跨服喇叭x1");
    confirm(game);
    // The figure behind the stroke is the number held, which falls from 1 to 0 once the message is
    // paid for.
    game.expect("1/0");
    // The next attempt has to wait for the send button to return, so that the refusal comes from
    // the missing horn and not from the pause between messages.
    game.expect(sendButton, 6000);
    send(game, "再来");
    game.expect("跨服喇叭数量不足！");
}

// The box is ticked twice, first with a cancel and then with a confirmation. After the cancel the
// question must come back, and after the confirmation 二 is sent without one.
TEST(Chat, DoNotAskAgainHoldsOnlyAfterAConfirmation) {
    Client game = Client::inMainCity();
    const Count gold = roleRtUtils::getGoldNum();
    openChat(game, {.channelId = CHANNEL_CROSS_AREA});
    send(game, "一");
    game.tap("不再提示");
    game.tap("取");
    // The cancelled text is still in the field, so the button alone is tapped; writing again would
    // fail, as the placeholder is hidden.
    game.tap(sendButton);
    game.tap("不再提示");
    confirm(game);
    game.wait(6000);
    send(game, "二");
    // The cancelled question cost nothing: the whole test takes ten gold.
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 10);
}

TEST(Chat, AFailedPollStopsUntilTheTabIsShownAgain) {
    Client game = Client::inMainCity();
    // The player's own treasure-map team, whose room he reads.
    server::World& world = game.server().world();
    Json teamId;
    // Looks up the session of the latest player and lets the server make the team for it directly,
    // so the client sends nothing for it.
    for (const auto& [session, key] : world.sessions)
        if (key == world.latestPlayerKey)
            teamId = server::execute(
                world,
                {{"cmd", "Desert.GenMultiMapTeam"}, {"id", 1}, {"Session", session}})["Body"]["teamData"]["teamId"];
    openChat(game, {.schemeType = 14, .crossWholeRunId = teamId});
    // Clears the record so that only polls from here on are counted. The drop is set up right
    // after, for the next poll to be the one that fails.
    game.server().forgetSent();
    game.server().dropNext("Chat.Receive");
    game.wait(10'000);
    // Ten seconds would hold about three polls; a single one means that the channel stopped after
    // the failure and did not try again by itself.
    EXPECT_EQ(game.server().sent("Chat.Receive").size(), 1);

    // Leaving for the union's tab and coming back shows the team's tab anew, which starts its
    // polling again.
    game.tap("联  盟");
    game.wait(300);
    game.tap("队  伍");
    game.server().forgetSent();
    game.wait(6500);
    // Two polls fit in 6.5 seconds at the usual pace of one every three, so the old polling has
    // not been doubled. The loop below also checks that the union's tab stopped polling when it
    // was left.
    EXPECT_EQ(game.server().sent("Chat.Receive").size(), 2);
    for (const Json& poll : game.server().sent("Chat.ReceivePub")) EXPECT_NE(poll["ChatId"], Json(CHANNEL_UNION));
}

// The cases stand on both sides of the limits. A way of 41 switches and one of 40 does not, while
// a drift of 19 up or down is accepted and one of 20 is not.
TEST(Chat, ASidewaysSwipeOfMoreThanFortyWithLittleDriftChangesTheTab) {
    const struct {
        Point way;
        bool isSwitched;
    } cases[] = {{{-41, 19}, true}, {{-41, 20}, false}, {{-40, 0}, false}, {{-41, -19}, true}};
    for (const auto& [way, isSwitched] : cases) {
        Client game = Client::inMainCity();
        openChat(game);
        game.drag({400, 700}, Point{400, 700} + way);
        game.wait(500);
        EXPECT_EQ(game.sees("盟主有令"), isSwitched) << way.x << " " << way.y;
    }
}

// The cross-server channel is closed by its switch, and the family channel is barred to a player
// without a family. Neither shows a chat to write in, yet both must still react to swipes.
TEST(Chat, ClosedAndForbiddenChannelsExplainThemselvesAndCanBeLeftByASwipe) {
    Client game = Client::inMainCity();
    game.setSwitch("newChatCrossOpen", 0);
    openChat(game, {.channelId = CHANNEL_CROSS});
    game.expect("当前聊天频道维护中");
    swipeLeft(game);
    game.expect("圣上尚未加入家族");
    EXPECT_FALSE(game.sees(sendButton));
    // The family's tab is the last one, so this swipe has nowhere to go and leaves it showing. The
    // opposite swipe after it returns to the closed channel.
    swipeLeft(game);
    game.expect("前往家族");
    game.drag({300, 1000}, {600, 1000});
    game.expect("当前聊天频道维护中");
}

TEST(Chat, TheBarPollsAgainAfterAFailedEnter) {
    Client game = Client::inMainCity();
    game.server().refuseNext("Chat.Enter", "稍后再试");
    game.tap("多谢圣上的红包");
    game.expect("稍后再试");
    game.tap("确");
    // A refused Chat.Enter keeps the overlay from opening, so the bar of the main city remains the
    // only place where the chat shows.
    EXPECT_FALSE(game.isIn(Scene::OVERLAY_CHAT));
    game.server().forgetSent();
    game.wait(16'000);
    // The bar had to stop for the opening and must take up its slow polling again after the
    // refusal; one request in 16 seconds shows that it did.
    EXPECT_EQ(game.server().sent("Chat.ReceivePub").size(), 1);
}

TEST(Chat, TheFriendBoardAndTheHalfPanelSendToTheirRoomsAndCallBack) {
    Client game = Client::inMainCity();
    int closings = 0;
    // The same parameters are used for both openings, so the counter must reach 2: one call for
    // the friend board and one for the half panel.
    const CommonParams common{.afterFunc = [&] { ++closings; }};
    game.open(Scene::OVERLAY_CHAT,
              {ChatParams{.schemeType = 6, .sNick = "故人", .friendId = "030001", .areaId = 2}, common});
    game.expect("故人");
    send(game, "别来无恙");
    // The friend's id is text and keeps its leading zero all the way to the server.
    EXPECT_EQ(game.server().lastSent("YouBang.SentMsg")["FriendId"], Json("030001"));
    game.expect("别来无恙");
    close(game);

    game.open(Scene::OVERLAY_CHAT,
              {ChatParams{.schemeType = 24, .pubChatId = 16, .heightStyle = ChatHeight::half}, common});
    send(game, "好酒");
    EXPECT_EQ(game.server().lastSent("Chat.SendPub")["Id"], Json(16));
    game.expect("好酒");
    // The half panel is closed with its arrow, where the full board has a close button.
    game.tap("arrow4");
    EXPECT_EQ(closings, 2);
}

TEST(Chat, OnlyTheSameRoleOnTheSameServerIsThePlayer) {
    Client game = Client::inMainCity();
    // The same role number in area 2 is another person. The message must therefore stand on the
    // left half, and a tap on the portrait must offer to report him, which a player cannot do to
    // himself.
    const Json namesake = {{"UserId", roleRtUtils::getRoleId()}, {"AreaId", 2}};
    game.server().replyNext("Chat.Receive", {{"MsgList", Json::array({wireMessage(game, 1, "同号", namesake)})}});
    openChat(game, {.schemeType = 5});
    const Rect words = game.locate("同号");
    EXPECT_LT(words.right(), screenMW());
    game.tap(Point{70, words.y - 30});
    game.expect("举  报");
}

TEST(Chat, HostileMessagesAreShownHarmlesslyOrSkipped) {
    Client game = Client::inMainCity();
    const Json linked = {{"Extra", R"({"isRef": true})"}};
    // Huge texts, brackets that do not close, references without parameters, extras of the wrong
    // type, broken UTF-8, messages whose JSON cannot be read as expected, and an unknown type. The
    // plain tenth message shows that none of them stopped the rest of the list.
    const Json hostile = {
        wireMessage(game, 1, std::string(100'000, 'W'), {{"Nick", std::string(5000, 'N')}}),
        wireMessage(game, 2, "[[<<s_1>]>[f,", linked),
        wireMessage(game, 3, "[desert_team]", linked),
        wireMessage(game, 4, "[double_appraisal]", linked),
        wireMessage(game, 5, "怪", {{"Extra", R"({"vip": {}, "title": "x", "chatBoxId": "../a", "logo": 99999999})"}}),
        wireMessage(game, 6, "\xff\xe4\xb8残", {{"Nick", "\xc0\x80"}, {"Extra", "7"}}),
        wireMessage(game, 7, "{", {{"Type", 3}}),
        wireMessage(game, 8, "7", {{"Type", 1}}),
        wireMessage(game, 9, "无名之类", {{"Type", 77}}),
        wireMessage(game, 10, "一切如常"),
    };
    game.server().replyNext("Chat.Receive", {{"MsgList", hostile}});
    openChat(game, {.schemeType = 5});
    game.expect("一切如常");
    // Of the sixth message only the last character is whole, and it must outlast the broken bytes
    // before it.
    game.expect("残");
    EXPECT_FALSE(game.sees("无名之类"));
    game.drag({700, 300}, {700, 800}, 1000);
    game.wait(1000);
    // The reference without parameters can still be followed and opens its invitation.
    game.tap("[双人鉴宝]");
    game.expect("邀请你加入");
}

TEST(Chat, TodayIsTaggedEveryTwoMinutesAndAnEarlierDayOnce) {
    Client game = Client::inMainCity();
    const auto today = static_cast<ChatTime>(timelib::getCurrentStampZero().seconds);
    const struct {
        double time, lastTagged;
        bool isTagged;
    } cases[] = {{119, 0, false}, {119.2, 0, true}, {5, -5, true}, {-5, -80'000, false}, {-5, -90'000, true}};
    // Times are seconds from today's midnight. Between 119 and 119.2 seconds after the last tag a
    // new one falls due. Times of 5 and -5 are only ten seconds apart, but midnight lies between
    // them. -80,000 is still yesterday, as -5 is, so a long gap there brings no tag, while -90,000
    // is a day earlier and does.
    for (const auto& [time, lastTagged, isTagged] : cases) {
        EXPECT_EQ(chat::needShowTimeTag(today + time, today + lastTagged), isTagged) << time << " " << lastTagged;
    }
}

TEST(Chat, AHostileNameOrAnnouncementStaysOnTheScreen) {
    Client game = Client::inMainCity();
    const std::string flood(100'000, 'W');
    const Json hostile = {wireMessage(game, 1, Json::array({Json::array({flood})}).dump(), {{"Type", 1}}),
                          wireMessage(game, 2, "留名", {{"Nick", "长\n" + flood}})};
    game.server().replyNext("Chat.Receive", {{"MsgList", hostile}});
    openChat(game, {.schemeType = 5});
    // The flood holds tens of thousands of such runs, so fewer than 30 means that it was cut
    // before it was drawn.
    EXPECT_LT(game.count("WWW"), 30);
    game.tap(Point{70, game.locate("留名").y - 30});
    game.tap("举  报");
    // The name came with a line break after its first character. Finding the two parts joined
    // shows that the break was taken out, and both edges must lie within the screen.
    EXPECT_GT(game.locate("长WWW").left(), 0);
    EXPECT_LT(game.locate("长WWW").right(), screenW());
}

TEST(Chat, ASenderWearsOneBadgeAndTheMarksThatTheChannelShows) {
    // In the ordinary channel a title takes the place of the VIP mark, and the school channel
    // shows the VIP mark and the star but no title. Numbers written as text count like numbers,
    // while 5.5, true and 4x give no mark.
    const struct {
        gEnum::Chat::Channel channel;
        Json extra;
        std::vector<std::string> marks;
    } cases[] = {
        {CHANNEL_NORMAL, {{"vip", 5}, {"title", 3}, {"schoolStar", 2}}, {"icon/title"}},
        {CHANNEL_NORMAL, {{"vip", 5}, {"isDisplayVip", false}, {"activityBadge", 4}}, {"activity_badge/4"}},
        {CHANNEL_CROSS_SCHOOL, {{"vip", 5}, {"title", 3}, {"schoolStar", 2}}, {"VIP", "star4"}},
        {CHANNEL_CROSS_SCHOOL, {{"vip", 5}, {"level", 2}, {"segment", 3}, {"schoolStar", 3}}, {"白银3", "king.png"}},
        {CHANNEL_NORMAL, {{"title", "3"}, {"activityBadge", "4"}}, {"icon/title", "activity_badge/4"}},
        {CHANNEL_NORMAL, {{"vip", "5"}, {"title", 0}}, {"VIP"}},
        {CHANNEL_NORMAL, {{"vip", 5.5}, {"title", true}, {"activityBadge", "4x"}}, {}},
    };
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_THRONE);
    for (const auto& [channel, extra, marks] : cases) {
        const ChatMessage message = chatModel::decodeMsgData(wireMessage(game, 1, "话", {{"Extra", extra.dump()}}));
        const Group item = chat::createDialogItem({}, message, channel, {}).setY(screenMH());
        // Begins with every mark there is and strikes out those not seen. The order of this list
        // remains, so the marks of a case have to be written in the same order to compare equal.
        std::vector<std::string> worn{"icon/title", "VIP", "白银3", "activity_badge/4", "star4", "king.png"};
        std::erase_if(worn, [&](const std::string& mark) { return !game.sees(mark); });
        EXPECT_EQ(worn, marks) << extra.dump();
        game.tourStop();
        // The bubble must go before the next case, whose search would otherwise find its marks.
        item.remove();
    }
}

TEST(Chat, AnAnnouncementOfAnUnknownBackgroundTakesTheFirstLook) {
    // Only a bgType of 2 has a look of its own, as a number or as text. A missing value, a 3 and a
    // -2 fall back to the first look.
    const struct {
        Json extra;
        const char *horn, *box;
    } cases[] = {{{}, "other_new/laba.png", "chat_notice_3"},
                 {{{"bgType", 2}}, "other_new/laba1.png", "chat_notice_4"},
                 {{{"bgType", "2"}}, "other_new/laba1.png", "chat_notice_4"},
                 {{{"bgType", 3}}, "other_new/laba.png", "chat_notice_3"},
                 {{{"bgType", -2}}, "other_new/laba.png", "chat_notice_3"}};
    Client game = Client::inMainCity();
    game.open(Scene::SCENE_THRONE);
    // The scene must not show these pictures itself, or the checks in the loop would pass without
    // any announcement.
    ASSERT_FALSE(game.sees("laba") || game.sees("chat_notice"));
    for (const auto& [extra, horn, box] : cases) {
        // An announcement carries its words as JSON text, an outer list of lines with a pair of
        // words and number inside.
        const Json wire = wireMessage(game, 1, R"([["天下太平", 1]])", {{"Type", 1}, {"Extra", extra.dump()}});
        const Group item = chat::createDialogItem({}, chatModel::decodeMsgData(wire), CHANNEL_NORMAL, {});
        item.setY(screenMH());
        EXPECT_TRUE(game.sees(horn)) << extra.dump();
        EXPECT_TRUE(game.sees(box)) << extra.dump();
        EXPECT_TRUE(game.sees("天下太平"));
        item.remove();
        game.wait(20);
    }
}

TEST(Chat, AnEnvelopeShowsItsKindItsSkinAndItsState) {
    Client game = Client::inMainCity();
    const Count now = game.server().world().now();
    // An envelope is an ordinary message of Type 3 whose Msg is the JSON text of the box. The
    // order doubles as the box's id, which lets the list of boxes already received refer to it.
    const auto envelope = [&](int order, Json redBox, Json fields = {}) {
        redBox.set("redBoxId", order).set("msg", "恭喜发财，大吉大利");
        return wireMessage(game, order, redBox.dump(), fields.set("Type", 3));
    };
    const Json own = {{"UserId", roleRtUtils::getRoleId()}, {"Nick", roleRtUtils::getRoleName()}};
    // The boxes already opened come with the reply to Chat.Enter, so it is queued beside the
    // messages. It names box 2, which has to show state 2 though its time is not over.
    game.server().replyNext("Chat.Enter", {{"ReceiveRedBoxes", Json::array({Json::array({2, now})})}});
    game.server().replyNext("Chat.Receive",
                            {{"MsgList",
                              {envelope(1, {{"propId", 0}, {"endTime", now + 60}}, {{"UserId", 0}}),
                               envelope(2, {{"propId", 228}, {"endTime", now + 60}}, own),
                               envelope(3, {{"propId", 166}, {"redBoxSkinId", 3}, {"endTime", now}})}}});
    openChat(game, {.schemeType = 5});

    // Pairs a background with its marks by height: two pictures whose centres are less than 75
    // apart belong to the same bubble. The third box ends now and must show state 3.
    const auto rowOf = [&](std::string_view picture) { return game.locate(picture).center().y; };
    for (const auto& [background, mark] : {std::pair{"box_red1", "img_guanfang"},
                                           {"box_red1", "red_state_1"},
                                           {"box_red2", "decorate_228"},
                                           {"box_red2", "red_state_2"},
                                           {"box_red_skin_3", "red_state_3"}}) {
        EXPECT_NEAR(rowOf(background), rowOf(mark), 75) << mark;
    }
    // The second envelope is the player's own and so stands on the right half.
    EXPECT_GT(game.locate("box_red2").center().x, screenMW());
    game.tourStop();
}

TEST(Chat, TheUnionTabHasADotUntilItIsShownAndOffersTheGiftToOutsiders) {
    Client game = Client::inMainCity();
    chatModel::setLastUnionMsgTime(500);
    gConfigure::unionFirstGift() = {.awards = readAwards({{1, 4, 0, 50}, {2, 1, 0, 2}}), .state = 0};
    openChat(game);
    // Other tabs may have dots too, so the number is taken before the union's tab is shown and has
    // to fall by exactly one.
    const int dots = game.count("red_dot");
    // A Permit of 1 marks the player as an outsider to the union, who gets the offer of the gift
    // in place of the send button.
    game.server().replyNext("Chat.ReceivePub", {{"Permit", 1}});
    game.tap("联  盟");
    game.wait(500);
    game.expect("首次加入联盟可领取入盟豪礼");
    EXPECT_EQ(game.count("red_dot"), dots - 1);
    EXPECT_FALSE(game.sees(sendButton));

    // The offer belongs to the union's tab and must disappear with it when a swipe leads on.
    game.drag({600, 700}, {300, 700});
    game.expectGone("首次加入联盟");
}

TEST(Chat, TheChampionChannelAndAClosedChatRefuseToSend) {
    Client game = Client::inMainCity();
    game.setSwitch("championChina", 0);
    openChat(game, {.schemeType = 12});
    send(game, "问鼎");
    game.expect("发言需：");
    close(game);

    game.setSwitch("closeChatSend", 1);
    openChat(game);
    send(game, "早安");
    game.expect("聊天系统暂时关闭");
    // Covers both refusals, the one by the closed championChina switch and the one by
    // closeChatSend, as the record was not cleared between them.
    EXPECT_TRUE(game.server().sent("Chat.SendPub").empty());
}

TEST(Chat, ASeasonMessageIsPaidForAndCarriesTheRank) {
    Client game = Client::inMainCity({.device = {.pixelHeight = 1624}});
    // The rank comes in with the opening parameters. It has to show on the sent bubble as 白银3 and
    // leave in the Extra of the paid request.
    openChat(game, {.schemeType = 22, .level = 2, .segment = 3});
    send(game, "承让");
    confirm(game);
    game.expect("白银3");
    const Json extra = Json::parse(game.server().lastSent("Chat.PaidToChat")["Extra"].string()).value();
    EXPECT_EQ(extra["level"], 2);
    EXPECT_EQ(extra["segment"], 3);
}

TEST(Chat, ANoticeCountsAsSeenOnceTheOverlayCloses) {
    Client game = Client::inMainCity();
    const double until = openChatWithNotice(game);
    // While the overlay is open the notice still counts as unseen. Closing it stores the notice's
    // own end as the time last seen, fraction included, which is why the comparison can be exact.
    EXPECT_LT(chatModel::getNewChatData().lastNoticeTime, until);
    close(game);
    EXPECT_EQ(chatModel::getNewChatData().lastNoticeTime, until);
}

TEST(Chat, TheSameLongNoticeOnEveryPollKeepsSixtyFramesASecond) {
    Client game = Client::inMainCity();
    const double until = timelib::getCurrentStamp().seconds + 600.5;
    std::string msg;
    for (int words = 0; words < 20'000; ++words) msg += words % 2 ? "明日休朝，" : "court ";
    // The last piece is one in Chinese, behind a space. Cutting at that space leaves whole words
    // and cannot split a character of several bytes.
    msg.resize(msg.rfind(' '));
    game.server().replyAlways("Chat.ReceivePub", {{"Notice", {{"Msg", msg}, {"Time", until}, {"Nick", "大学士"}}}});
    using Seconds = std::chrono::duration<double>;
    const auto opening = ThreadClock::now();
    openChat(game);
    game.expect("明日休朝", 20'000);
    // Covers the opening and the first layout of the notice, and serves as the yardstick for the
    // frames that follow, so the limit fits a slow machine as well as a fast one.
    const Seconds firstLayout = ThreadClock::now() - opening;

    // The chat asks every 3 s, so five virtual seconds hold a poll or two. They take less than five real ones, and
    // no poll costs what laying the notice out again would.
    constexpr int seconds = 5;
    Seconds dearest{}, spent{};
    // Frames are run one at a time to find the dearest, because a single frame that lays the
    // notice out again would be lost in the sum.
    for (int frame = 0; frame < seconds * loop::framesPerSecond; ++frame) {
        const auto start = ThreadClock::now();
        game.frame();
        const Seconds took = ThreadClock::now() - start;
        dearest = std::max(dearest, took);
        spent += took;
    }
    // Both times go into the test's report, so a change in cost can be read there even while the
    // limits still hold.
    RecordProperty("firstLayoutMs", static_cast<int>(firstLayout.count() * 1000));
    RecordProperty("dearestFrameMs", static_cast<int>(dearest.count() * 1000));
    EXPECT_LT(spent.count(), seconds);
    EXPECT_LT(dearest, firstLayout / 4);
    // Without at least two polls the frames would not have met the repeated notice, and their
    // times would prove nothing.
    EXPECT_GE(game.server().sent("Chat.ReceivePub").size(), 2u);
    EXPECT_TRUE(game.sees("明日休朝"));
}

TEST(Chat, TheSceneBelowHearsOfTheClosing) {
    // A scene that also implements ChatUnderlay is told when the chat above it closes. This one
    // answers with a toast that the test can see.
    struct Hall : SceneBase, ChatUnderlay {
        void create() override {}
        void onCloseChat() override { func::prompt("退朝"); }
    };
    Client game = Client::inMainCity();
    sceneManager::add<Hall>("hall");
    game.open("hall");
    openChat(game);
    // Checked before the closing, so that a call made already on opening would not pass for the
    // right one.
    EXPECT_FALSE(game.sees("退朝"));
    close(game);
    game.expect("退朝");
}

}
