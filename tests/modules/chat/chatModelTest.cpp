#include <gtest/gtest.h>

#include "engine/core/aes.hpp"
#include "engine/core/text.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/chat/channels.hpp"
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

Json line(double time, int userId = 7, int type = 2) {
    return {{"Time", time}, {"UserId", userId}, {"AreaId", 1}, {"Type", type}, {"Msg", "话"}};
}

ChatMessages linesAt(std::initializer_list<double> times) {
    ChatMessages messages;
    for (const double time : times) messages.push_back({.time = time});
    return messages;
}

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
        const auto expectSent = [&](const std::string& cmd, const Json& id) {
            game.wait(100);
            EXPECT_EQ(game.server().lastSent(cmd)["ChatId"], Json(expected.channel)) << cmd;
            EXPECT_EQ(game.server().lastSent(cmd)["Id"], id) << cmd;
            game.server().forgetSent();
        };
        actionChatSend({.room = room, .msg = "好"});
        expectSent(expected.send, expected.id);
        EXPECT_EQ(getChannelMsgs(expected.channel).back().msg, "好");
        actionChatGet({.room = room});
        expectSent(expected.get, expected.id);
        actionChatGetLast({.room = room});
        expectSent(expected.poll, expected.id);
        actionChatReport({.channelId = expected.channel});
        expectSent(expected.report, {});
    }
}

TEST(ChatModel, EveryListedChannelHasARowAndClosesWithItsSwitch) {
    Client game = Client::inMainCity();
    for (int scheme = 1; scheme <= 26; ++scheme) {
        EXPECT_FALSE(getChannelScheme(scheme).empty());
        for (const Channel channel : getChannelScheme(scheme)) EXPECT_TRUE(getChannelCfg(channel));
    }
    EXPECT_TRUE(getChannelScheme(27).empty());

    gConfigure::family().familyLock = 1;
    EXPECT_EQ(isChannelSwitchOpened(CHANNEL_FAMILY).text, "家族功能已锁定&请等待官方开启!");
    game.setSwitch("newChatFamilyOpen", 0);
    EXPECT_EQ(isChannelSwitchOpened(CHANNEL_FAMILY).text, "当前聊天频道维护中，请稍候重试");
}

TEST(ChatModel, OverlappingRepliesStoreNothingTwice) {
    Sandbox box;
    EXPECT_EQ(mergeOlder(CHANNEL_UNION, linesAt({5, 6})).size(), 2);
    EXPECT_EQ(mergeNewer(CHANNEL_UNION, linesAt({5.5, 6, 6.001})).size(), 1);
    EXPECT_EQ(mergeOlder(CHANNEL_UNION, linesAt({3, 4, 5})).size(), 2);
    std::vector<double> times;
    for (const ChatMessage& message : getChannelMsgs(CHANNEL_UNION)) times.push_back(message.time);
    EXPECT_EQ(times, (std::vector<double>{3, 4, 5, 6, 6.001}));
}

TEST(ChatModel, OnlyWholeNumbersOfASenderBlockCount) {
    Sandbox box;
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
    game.server().replyNextEnvelope("Chat.Enter", {{"Stat", 1}});
    actionChatEnter(request);
    game.wait(100);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(getNewChatData().isEnter);

    getNewChatData().isEnter = false;
    const Json costs = {{{"chatId", 1}, {"consumeProduct", {1, 4, 0, 2}}}, {{"chatId", 2}, {"consumeProduct", {1, 4}}}};
    game.server().replyNext(
        "Chat.Enter", {{"ReceiveRedBoxes", Json::array({Json::array({"55", 1000.5})})}, {"chatConsumeConfig", costs}});
    actionChatEnter(request);
    game.wait(100);
    actionChatEnter(request);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(game.server().sent("Chat.Enter").size(), 2);
    EXPECT_TRUE(isInReceiveRedBoxList(55));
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
    const Count gold = roleRtUtils::getGoldNum(), horns = *propMod::getPropNumber(crossHornPropId);

    game.server().replyNext("Chat.SendPub", {{"Permit", 0}});
    actionChatSend({.room = {CHANNEL_CROSS}});
    game.wait(100);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold - 5);
    EXPECT_EQ(propMod::getPropNumber(crossHornPropId), horns);
}

TEST(ChatModel, BothShieldsHideASenderFromTheBarExceptInTheGarden) {
    Client game = Client::inMainCity();
    actionAddShieldUser({.areaId = 1, .shieldUserId = 7});
    action4552({.areaId = 1, .userId = "8"});
    game.wait(100);
    const Json wire = {line(1, 9), line(2, 7), line(3, 8), line(4, 9, 4)};
    for (const auto& [channel, sender] : {std::pair{CHANNEL_FRIEND, 9}, {CHANNEL_ENLIGHTENMENTGARDEN, 8}}) {
        mergeNewer(channel, wire.list(decodeMsgData));
        EXPECT_EQ(getChannelMsgForChatBar(channel)->roleId, Json(sender));
    }
    EXPECT_FALSE(isInSheildList(7, 2));

    Received polled;
    game.server().replyNext("Chat.Receive", {{"MsgList", wire}, {"Notice", {{"Msg", "告示"}, {"Time", 9}}}});
    actionChatGetLast({.room = {CHANNEL_CROSS_WHOLE_RUN}, .onSuccess = [&](const Received& got) { polled = got; }});
    game.wait(100);
    EXPECT_EQ(polled.messages.size(), 2);
    EXPECT_FALSE(polled.notice);
    EXPECT_EQ(getNewChatData().notice->msg, "告示");
}

TEST(ChatModel, AShareSucceedsOnlyWithACoolDown) {
    Client game = Client::inMainCity();
    int successes = 0;
    const ShareRequest share{.refType = gEnum::Chat::REFERENCE_FEAST, .onSuccess = [&] { ++successes; }};
    game.server().replyNext("chat.Share", Json::object());
    actionShare(share);
    game.wait(100);
    EXPECT_EQ(successes, 0);
    actionShare(share);
    game.wait(100);
    EXPECT_EQ(successes, 1);
    EXPECT_NEAR(getNewChatData().shareCD.at(2) - timelib::getCurrentStamp(), 300, 1);
}

TEST(ChatModel, APrivateShareWritesItsFieldsOverTheSenderBlock) {
    Client game = Client::inMainCity();
    bool isShared = false;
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
    const std::size_t held = memory::heapInUse();
    {
        Json message = line(5);
        message.set("Extra", keptZeros(20'000'000));
        const std::string reply = text::cat(R"({"Stat":1,"Session":"","Body":{"MsgList":[)", message.dump(), "]}}");
        game.server().replyNextRaw("Chat.Receive", {.body = *aes::encrypt(reply, game.server().world().config.key)});
    }
    memory::resetPeak();
    const std::size_t resident = memory::resident();
    actionChatGetLast({.room = {CHANNEL_CROSS_WHOLE_RUN}, .onSuccess = [&](const Received& got) { polled = got; }});
    game.wait(100);
    const std::size_t rise = memory::peak() - resident;

    ASSERT_EQ(polled.messages.size(), 1);
    EXPECT_EQ(polled.messages[0].msg, "话");
    EXPECT_FALSE(polled.messages[0].extra.vip) << "a block that could not be read reads as none";
    EXPECT_LT(rise, netModule::replyBudget) << rise / megabyte << " MB";
    polled = {};
    EXPECT_LT(static_cast<std::ptrdiff_t>(memory::heapInUse() - held), static_cast<std::ptrdiff_t>(megabyte));
}

/// Sending an envelope runs its success or its failure, and its end, once; only a sent one takes its item.
TEST(ChatModel, SendingARedEnvelopeRunsEachOfItsEndsOnce) {
    constexpr int envelope = 166;
    for (const Answer answer : everyAnswer) {
        SCOPED_TRACE(static_cast<int>(answer));
        Client game = Client::inMainCity();
        propMod::setPropNumber(envelope, 2);
        const EndCounts counts = countEnds<>(game, "RedEnvelope.Send", answer, [](Outcome<> outcome) {
            chatModel::actionSendRedBox({.propId = envelope}, outcome);
        });
        EXPECT_EQ(counts, expectedEnds(answer));
        EXPECT_EQ(propMod::getPropNumber(envelope).value_or(0), answer == Answer::granted ? 1 : 2);
    }
}
