/*
 * Tests the chat model from three sides: the requests it sends, the message lists it merges, and
 * the decoding that cuts down what arrives. The request tests start a Client in the main city,
 * queue a reply, call an action, wait 100 and then read what was sent or stored, so a special
 * reply has to be queued before the action that consumes it. The merge and decode tests open a
 * Sandbox and call the model directly. What the model keeps is read back through free functions
 * such as getChannelMsgs and getNewChatData.
 */
#include <gtest/gtest.h>

#include "engine/core/aes.hpp"
#include "engine/core/text.hpp"
#include "lib/common/characters.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/chat/channels.hpp"
#include "modules/chat/chatMod.hpp"
#include "modules/chat/messages.hpp"
#include "modules/chat/redBoxRequests.hpp"
#include "modules/chat/requests.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/netModule.hpp"
#include "store/union.hpp"
#include "support/client.hpp"
#include "support/longLists.hpp"
#include "support/memory.hpp"
#include "support/outcomeCounts.hpp"

namespace {

using namespace chatModel;
using enum Channel;

// A message in the form the server sends, before decodeMsgData has read it. The defaults make a
// line of type 2 from user 7 in area 1.
Json line(double time, int userId = 7, int type = 2) {
    return {{"Time", time}, {"UserId", userId}, {"AreaId", 1}, {"Type", type}, {"Msg", "话"}};
}

// Decoded messages that differ in nothing but their time, so a merge test built on them shows what
// time alone decides.
ChatMessages linesAt(std::initializer_list<double> times) {
    ChatMessages messages;
    for (const double time : times) messages.push_back({.time = time});
    return messages;
}

// One room with number 500 and name "team" is used for every row, so the expected id shows which
// of the two a route takes: the pirate channel sends 500 with its switch on and "team" with it
// off, while the normal channel sends 1 and uses neither.
TEST(ChatModel, EachChannelTakesItsRoute) {
    Client game = Client::inMainCity();
    const struct {
        Channel channel;
        int newChatSwitch;
        std::string send, get, poll, report;
        Json id;
    } cases[] = {
        {CHANNEL_NORMAL, 1, "Chat.SendPub", "Chat.ReceivePub", "Chat.ReceivePub", "Chat.Report", 1},
        {CHANNEL_PIRATE, 1, "Chat.SendPub", "Chat.ReceivePub", "Chat.ReceivePub", "Chat.Report", 500},
        {CHANNEL_PIRATE, 0, "ChatSend", "ChatGet", "ChatGetLast", "ChatReport", "team"},
        {CHANNEL_CROSS_SCHOOL, 1, "ChatSend", "ChatGet", "ChatGetLast", "ChatReport", "team"},
        {CHANNEL_CROSS_WHOLE_RUN, 0, "Chat.Send", "Chat.Receive", "Chat.Receive", "Chat.Report", "team"},
        {CHANNEL_ENLIGHTENMENTGARDEN, 1, "Enlightenment.Talk", "Chat.ReceivePub", "Chat.ReceivePub", "Chat.Report",
         "team"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.channel));
        game.setSwitch("pirateCrossBattleNewChat", expected.newChatSwitch);
        const Room room{expected.channel, 500, "team"};
        // Checks the channel and id of the last request, then forgets it. Several rows use one
        // command both for get and for poll, such as Chat.ReceivePub, so without forgetting, the
        // check of the poll could pass on the request of the get.
        const auto expectSent = [&](const std::string& cmd, const Json& id) {
            game.wait(100);
            EXPECT_EQ(game.server().lastSent(cmd)["ChatId"], Json(expected.channel)) << cmd;
            EXPECT_EQ(game.server().lastSent(cmd)["Id"], id) << cmd;
            game.server().forgetSent();
        };
        // The text is checked before expectSent runs, because that helper forgets the request that
        // carries it.
        actionChatSend({.room = room, .msg = "好"});
        game.wait(100);
        EXPECT_EQ(game.server().lastSent(expected.send)["Msg"], "好");
        // The stand-in keeps the words of a room that it gave; the others here are named by the test alone.
        if (expected.channel == CHANNEL_NORMAL) {
            EXPECT_EQ(getChannelMsgs(expected.channel).back().msg, "好");
        }
        expectSent(expected.send, expected.id);
        actionChatGet({.room = room});
        expectSent(expected.get, expected.id);
        actionChatGetLast({.room = room});
        expectSent(expected.poll, expected.id);
        actionChatReport({.channelId = expected.channel});
        // A report is given only its channel, so its Id is expected to equal an empty Json.
        expectSent(expected.report, {});
    }
}

TEST(ChatModel, EveryListedChannelHasARowAndClosesWithItsSwitch) {
    Client game = Client::inMainCity();
    // Schemes 1 to 26 must each list a channel, and every channel listed needs a configuration.
    // Number 27 lies past the end and gives an empty list instead of failing.
    for (int scheme = 1; scheme <= 26; ++scheme) {
        EXPECT_FALSE(getChannelScheme(scheme).empty());
        for (const Channel channel : getChannelScheme(scheme)) EXPECT_TRUE(getChannelCfg(channel));
    }
    EXPECT_TRUE(getChannelScheme(27).empty());

    // The lock answers while the channel's own switch is still open. It stays set when the switch
    // is turned off below, and the text changes, which shows that the switch is judged before the
    // lock.
    gConfigure::family().familyLock = 1;
    EXPECT_EQ(isChannelSwitchOpened(CHANNEL_FAMILY).text, "家族功能已锁定&请等待官方开启!");
    game.setSwitch("newChatFamilyOpen", 0);
    EXPECT_EQ(isChannelSwitchOpened(CHANNEL_FAMILY).text, "当前聊天频道维护中，请稍候重试");
}

TEST(ChatModel, OverlappingRepliesStoreNothingTwice) {
    Sandbox box;
    // Returned is what was really added, not what was offered. Into an empty channel both lines
    // go.
    EXPECT_EQ(mergeOlder(CHANNEL_UNION, linesAt({5, 6})).size(), 2);
    // Only a line later than the newest one kept, 6, is added: 6 is a duplicate, and 5.5 is
    // dropped although no line with that time is stored. That leaves 6.001.
    EXPECT_EQ(mergeNewer(CHANNEL_UNION, linesAt({5.5, 6, 6.001})).size(), 1);
    // The mirror case: the oldest line kept is 5, so 3 and 4 go in front of it and the repeated 5
    // is left out.
    EXPECT_EQ(mergeOlder(CHANNEL_UNION, linesAt({3, 4, 5})).size(), 2);
    std::vector<double> times;
    for (const ChatMessage& message : getChannelMsgs(CHANNEL_UNION)) times.push_back(message.time);
    EXPECT_EQ(times, (std::vector<double>{3, 4, 5, 6, 6.001}));
}

// The length is given in characters, not bytes: a Chinese character takes three bytes in UTF-8, so
// 5000 of them make 15,000 bytes.
std::string repeated(std::string_view character, int times) {
    std::string whole;
    for (int count = 0; count < times; ++count) whole += character;
    return whole;
}

// What another client or a server sent is kept as far as its screens show it, and no further.
TEST(ChatModel, AMessageKeepsWhatItsScreensShowOfIt) {
    Sandbox box;
    const std::string longText = repeated("言", 5000);
    // The box shows 500 characters in all. The first segment takes 450, the second gets the
    // remaining 50 of its 100 and an ellipsis, and the third finds no room.
    const Json segments = Json::array(
        {Json::array({repeated("甲", 450), 3}), Json::array({repeated("乙", 100), 5}), Json::array({"丙", 6})});
    const Json envelope = {{"redBoxId", 9}, {"msg", repeated("福", 1000)}};

    const ChatMessage player =
        decodeMsgData({{"Type", 2},
                       {"Nick", repeated("名", 500)},
                       {"Msg", longText},
                       {"Extra", Json({{"isRef", true}, {"refCode", repeated("码", 400)}}).dump()}});
    EXPECT_TRUE(player.msg == chatMod::getShownText(longText));
    EXPECT_EQ(common::ulen(player.msg), 301);
    EXPECT_EQ(chatMod::getShownName(player), chatMod::getShownName({.name = repeated("名", 500)}));
    EXPECT_LT(player.name.size(), 500u);
    EXPECT_EQ(player.extra.refCode, "") << "a code longer than the text can match none of its references";

    const ChatMessage system = decodeMsgData({{"Type", 1}, {"Msg", segments.dump()}});
    ASSERT_EQ(system.segments.size(), 2u) << "the third lies beyond what the box shows";
    EXPECT_EQ(common::ulen(system.segments[0].text), 450);
    EXPECT_EQ(system.segments[1].text, repeated("乙", 50) + "…");
    EXPECT_EQ(chatMod::getShownSegments(system.segments).size(), 2u);
    // The kept segments now count 450 + 51 = 501 with the ellipsis, one more than the limit they
    // were cut to. Cutting them again for the screen must still leave them as they are.
    EXPECT_EQ(chatMod::getShownSegments(system.segments)[1].text, system.segments[1].text) << "a second cut is none";

    Json emptyPieces = Json::array();
    // Empty pieces add no characters, so a limit on characters alone would let all 100,000
    // through. As each one uses up a place, the list ends at 500 and the last piece, which has
    // text, is never reached.
    for (int piece = 0; piece < 100'000; ++piece) emptyPieces.push(Json::array({"", 3}));
    emptyPieces.push(Json::array({"丁", 3}));
    const ChatMessage hollow = decodeMsgData({{"Type", 1}, {"Msg", emptyPieces.dump()}});
    EXPECT_EQ(hollow.segments.size(), 500u) << "an empty piece takes a place as well";

    const ChatMessage redBox = decodeMsgData({{"Type", 3}, {"Msg", envelope.dump()}});
    EXPECT_EQ(redBox.redBox.msg, chatMod::getShownGreeting(repeated("福", 1000)));
    EXPECT_EQ(common::ulen(redBox.redBox.msg), 41);

    // The counterpart to the cuts above: short values come through unchanged, and a reference code
    // that does fit into the text is kept.
    const ChatMessage shortOne = decodeMsgData(
        {{"Type", 2}, {"Nick", "路人"}, {"Msg", "<s_1>好"}, {"Extra", Json({{"refCode", "<s_1>"}}).dump()}});
    EXPECT_EQ(shortOne.msg, "<s_1>好");
    EXPECT_EQ(shortOne.name, "路人");
    EXPECT_EQ(shortOne.extra.refCode, "<s_1>");
}

// Every message is cut to what it shows, but what a server sends as it is, such as an id, is counted too.
TEST(ChatModel, AChannelKeepsNoMoreBytesThanItsBound) {
    Sandbox box;
    const std::size_t idBytes = 100'000;
    // Gives each message an id of 100,000 bytes. The id is not shortened, so it makes up nearly
    // the whole footprint and a few messages are enough to reach the bound.
    const auto heavyAt = [&](std::initializer_list<double> times) {
        ChatMessages messages = linesAt(times);
        for (ChatMessage& message : messages) message.id = std::string(idBytes, '7');
        return messages;
    };
    // Whole messages that fit into the bound, rounded down by the integer division. The two
    // asserts keep the test meaningful: below 100, the 200 messages merged next are sure to
    // overflow the channel.
    const std::size_t fits = LOOK_HISTORY_BYTES / footprint(heavyAt({0}).front());
    ASSERT_GT(fits, 2u);
    ASSERT_LT(fits, 100u);
    std::initializer_list<double> many = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int poll = 0; poll < 10; ++poll) {
        ChatMessages batch = heavyAt(many);
        // Moves each batch behind the one before, since mergeNewer would drop repeated times. Poll
        // 0 brings 1 to 20, poll 9 brings 181 to 200.
        for (ChatMessage& message : batch) message.time += 20 * poll;
        mergeNewer(CHANNEL_NORMAL, batch);
    }
    const ChatMessages& kept = getChannelMsgs(CHANNEL_NORMAL);
    EXPECT_EQ(kept.size(), fits);
    EXPECT_EQ(kept.back().time, 200) << "the newest stay";
    std::size_t bytes = 0;
    for (const ChatMessage& message : kept) bytes += footprint(message);
    EXPECT_LE(bytes, LOOK_HISTORY_BYTES);

    cleanChannelMsgs(CHANNEL_NORMAL);
    // One heavy message at 1000 uses up one place, so of the twenty older ones only fits - 1 can
    // enter. They are taken from the late end, which keeps the history next to the stored message
    // without a gap.
    mergeNewer(CHANNEL_NORMAL, heavyAt({1000}));
    const ChatMessages older = mergeOlder(CHANNEL_NORMAL, heavyAt(many));
    EXPECT_EQ(older.size(), fits - 1);
    EXPECT_EQ(older.back().time, 20) << "the older ones nearest to those kept find room first";
    EXPECT_EQ(getChannelMsgs(CHANNEL_NORMAL).size(), fits);
}

TEST(ChatModel, OnlyWholeNumbersOfASenderBlockCount) {
    Sandbox box;
    // A whole number counts as a number or as a string of digits. A path, a fraction, an array, a
    // value beyond the range of int, a block that is no object and broken JSON all read as no
    // value, and none of them may throw.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {R"({"chatBoxId": 3})", 3},
        {R"({"chatBoxId": "3"})", 3},
        {R"({"chatBoxId": "../../x"})", {}},
        {R"({"chatBoxId": 1.5})", {}},
        {R"({"chatBoxId": [3]})", {}},
        {R"({"chatBoxId": 1e30})", {}},
        {"[3]", {}},
        {"{broken", {}},
    };
    for (const auto& [extra, skin] : cases) EXPECT_EQ(decodeMsgData({{"Extra", extra}}).extra.chatBoxId, skin) << extra;
}

TEST(ChatModel, AFractionalTimeReturnsToTheServerExactly) {
    Client game = Client::inMainCity();
    // Neighbouring doubles of this size lie about 0.00000024 apart, so the digits after the
    // milliseconds are part of the value. If the time were shortened to 1767239999.123 anywhere on
    // the way in or out, the exact comparison at the end would fail.
    const double time = 1767239999.1234567;
    game.server().replyNext("Chat.Receive", {{"MsgList", Json::array({line(time)})}});
    actionChatGet({.room = {CHANNEL_CROSS_WHOLE_RUN}});
    game.wait(100);
    actionChatGet({.room = {CHANNEL_CROSS_WHOLE_RUN}, .lastTime = getChannelMsgs(CHANNEL_CROSS_WHOLE_RUN).at(0).time});
    game.wait(100);
    EXPECT_EQ(game.server().lastSent("Chat.Receive")["LastTime"].number(), time);
}

TEST(ChatModel, TheFirstEnterOfALoginKeepsTheEnvelopesAndCostsAndTheNextOnesAskNothing) {
    Client game = Client::inMainCity();
    int successes = 0;
    const EnterRequest request{.onSuccess = [&] { ++successes; }};
    // An answer with a good Stat but no body marks the chat as entered, yet does not run
    // onSuccess.
    game.server().replyNextEnvelope("Chat.Enter", {{"Stat", 1}});
    actionChatEnter(request);
    game.wait(100);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(getNewChatData().isEnter);

    // Has to be reset, or the next call would take the login as entered and send no request,
    // leaving the reply queued below unused.
    getNewChatData().isEnter = false;
    // The first cost has four entries, the last of which, 2, becomes its num. The second has only
    // two, so its channel ends up with no cost at all.
    const Json costs = {{{"chatId", 1}, {"consumeProduct", {1, 4, 0, 2}}}, {{"chatId", 2}, {"consumeProduct", {1, 4}}}};
    game.server().replyNext(
        "Chat.Enter", {{"ReceiveRedBoxes", Json::array({Json::array({"55", 1000.5})})}, {"chatConsumeConfig", costs}});
    actionChatEnter(request);
    game.wait(100);
    // Succeeds without a wait and without a request: three calls in this test make two successes
    // and two requests.
    actionChatEnter(request);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(game.server().sent("Chat.Enter").size(), 2);
    EXPECT_TRUE(isInReceiveRedBoxList(55));
    // The box is filed under its id as a string, while isInReceiveRedBoxList takes a number. Its
    // time is stored converted by fromUTC, not as the server sent it.
    EXPECT_EQ(getNewChatData().receiveRedBoxes.at("55")[1].number(), fromUTC(1000.5));
    EXPECT_EQ(getConsumeProduct(CHANNEL_NORMAL)->num, 2);
    EXPECT_FALSE(getConsumeProduct(CHANNEL_UNION));
}

TEST(ChatModel, WithoutPermissionTheCostIsTakenButNotTheHorn) {
    Client game = Client::inMainCity();
    const Json cost = {{"chatId", 4}, {"consumeProduct", {1, 4, 0, 5}}};
    game.server().replyNext("Chat.Enter", {{"chatConsumeConfig", Json::array({cost})}});
    actionChatEnter({});
    game.wait(100);
    // The horn count is dereferenced, so the player must already hold an entry for it when the
    // test starts.
    const Count gold = roleRtUtils::getGoldNum(), horns = *propMod::getPropNumber(crossHornPropId);

    // Permit 0 refuses the message, but the gold configured above, 5, is still gone afterwards.
    // Only the horn is spared.
    game.server().replyNext("Chat.SendPub", {{"Permit", 0}});
    actionChatSend({.room = {CHANNEL_CROSS}});
    game.wait(100);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 5);
    EXPECT_EQ(propMod::getPropNumber(crossHornPropId), horns);
}

TEST(ChatModel, BothShieldsHideASenderFromTheBarExceptInTheGarden) {
    Client game = Client::inMainCity();
    // User 7 is hidden through the chat's own shield and user 8 through the other action, which
    // takes the id as a string. Both must work as a shield.
    actionAddShieldUser({.areaId = 1, .shieldUserId = 7});
    action4552({.areaId = 1, .userId = "8"});
    game.wait(100);
    // The newest line, at time 4, is of type 4. In the garden the bar shows user 8 from time 3, so
    // that line is passed over and the shield on 8 does not apply; in the friend channel only user
    // 9 is left.
    const Json wire = {line(1, 9), line(2, 7), line(3, 8), line(4, 9, 4)};
    for (const auto& [channel, sender] : {std::pair{CHANNEL_FRIEND, 9}, {CHANNEL_ENLIGHTENMENTGARDEN, 8}}) {
        mergeNewer(channel, wire.list(decodeMsgData));
        EXPECT_EQ(getChannelMsgForChatBar(channel)->roleId, Json(sender));
    }
    // User 7 was shielded together with area 1, so the user number alone makes no match.
    EXPECT_FALSE(isInSheildList(7, 2));

    Received polled;
    game.server().replyNext("Chat.Receive", {{"MsgList", wire}, {"Notice", {{"Msg", "告示"}, {"Time", 9}}}});
    actionChatGetLast({.room = {CHANNEL_CROSS_WHOLE_RUN}, .onSuccess = [&](const Received& got) { polled = got; }});
    game.wait(100);
    // Two of the four lines reach the caller, as many as user 9 sent. The notice is not handed
    // over with them but kept in the shared chat data.
    EXPECT_EQ(polled.messages.size(), 2);
    EXPECT_FALSE(polled.notice);
    EXPECT_EQ(getNewChatData().notice->msg, "告示");
}

TEST(ChatModel, AShareSucceedsOnlyWithACoolDown) {
    Client game = Client::inMainCity();
    int successes = 0;
    const ShareRequest share{
        .msg = "[f,1]", .refType = gEnum::Chat::REFERENCE_FEAST, .onSuccess = [&] { ++successes; }};
    // An empty body brings no cool-down, so onSuccess stays silent. The second share gets the
    // server's usual answer and succeeds.
    game.server().replyNext("chat.Share", Json::object());
    actionShare(share);
    game.wait(100);
    EXPECT_EQ(successes, 0);
    actionShare(share);
    game.wait(100);
    EXPECT_EQ(successes, 1);
    // The cool-down is filed under the number of the reference kind, 2 for the feast, and holds
    // the stamp at which it ends, about 300 ahead.
    EXPECT_NEAR(getNewChatData().shareCD.at(2) - timelib::getCurrentStamp(), 300, 1);
}

TEST(ChatModel, APrivateShareWritesItsFieldsOverTheSenderBlock) {
    Client game = Client::inMainCity();
    bool isShared = false;
    // The sender block is built first and the caller's fields are laid over it: vip becomes 99,
    // while logo, which the caller does not give, stays the player's own.
    actionPrivateShare({.extra = {{"vip", 99}}, .privateId = "07", .onSuccess = [&] { isShared = true; }});
    game.wait(100);
    const Json sent = game.server().lastSent("Chat.PrivateShare");
    const Json extra = Json::parse(sent["extra"].string()).value();
    EXPECT_TRUE(isShared);
    EXPECT_EQ(sent["privateId"], "07");
    EXPECT_EQ(extra["vip"], 99);
    EXPECT_EQ(extra["logo"], roleRtUtils::getRoleHeadID());
}

}

// The texts of JSON that a message carries are read within what is left of the budget of the poll that brought it:
// a block of twenty million zeros, fine to send as a text, would take far more than a reply's budget once read.
TEST(ChatModel, APollWhoseMessageCarriesAHugeBlockStaysWithinOneReplysBudget) {
    constexpr std::size_t megabyte = 1 << 20;
    Client game = Client::inMainCity();
    Received polled;
    // Taken before anything large exists, so the last check can tell whether the poll left memory
    // behind.
    const std::size_t held = memory::heapInUse();
    {
        Json message = line(5);
        message.set("Extra", keptZeros(20'000'000));
        const std::string reply = text::cat(R"({"Stat":1,"Session":"","Body":{"MsgList":[)", message.dump(), "]}}");
        // A raw reply goes out as it stands, so the test encrypts it with the server's key itself.
        // The surrounding block then frees the test's own copies before the measuring starts.
        game.server().replyNextRaw("Chat.Receive", {.body = *aes::encrypt(reply, game.server().world().config.key)});
    }
    memory::resetPeak();
    // The baseline is read after the reply has been queued, so the rise counts what reading it
    // takes and not what holding it takes.
    const std::size_t resident = memory::resident();
    actionChatGetLast({.room = {CHANNEL_CROSS_WHOLE_RUN}, .onSuccess = [&](const Received& got) { polled = got; }});
    game.wait(100);
    const std::size_t rise = memory::peak() - resident;

    ASSERT_EQ(polled.messages.size(), 1);
    EXPECT_EQ(polled.messages[0].msg, "话");
    EXPECT_FALSE(polled.messages[0].extra.vip) << "a block that could not be read reads as none";
    EXPECT_LT(rise, netModule::replyBudget) << rise / megabyte << " MB";
    // The test's own copy of the messages has to go before the heap is compared. The difference is
    // cast to a signed type because the heap may have shrunk, which would wrap around to a huge
    // unsigned number.
    polled = {};
    EXPECT_LT(static_cast<std::ptrdiff_t>(memory::heapInUse() - held), static_cast<std::ptrdiff_t>(megabyte));
}

/// Sending an envelope runs its success or its failure, and its end, once; only a sent one takes its item.
TEST(ChatModel, SendingARedEnvelopeRunsEachOfItsEndsOnce) {
    constexpr int envelope = 166;
    for (const Answer answer : everyAnswer) {
        SCOPED_TRACE(static_cast<int>(answer));
        // A new client for each answer, so that neither the item count nor the sent requests carry
        // over from the round before.
        Client game = Client::inMainCity();
        propMod::setPropNumber(envelope, 2);
        const EndCounts counts = countEnds<>(game, "RedEnvelope.Send", answer, [](Outcome<> outcome) {
            chatModel::actionSendRedBox({.propId = envelope}, outcome);
        });
        EXPECT_EQ(counts, expectedEnds(answer));
        // Of two envelopes a granted answer leaves one and any other answer two. A missing entry
        // reads as 0 and fails in both cases.
        EXPECT_EQ(propMod::getPropNumber(envelope).value_or(0), answer == Answer::granted ? 1 : 2);
    }
}
