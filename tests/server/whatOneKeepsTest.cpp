// What one player may leave in the world is bounded, whatever he sends and however often: a message by its bytes, his
// shares by their cool-down and by the children that are his, his shield list and his photos by their count and size,
// an application to a boat team by one; and what all share of a round goes with the round.
#include <gtest/gtest.h>

#include "engine/core/encoding.hpp"
#include "engine/core/text.hpp"
#include "protocol/chatText.hpp"
#include "server/bothReign.hpp"
#include "server/periods.hpp"
#include "server/pushPeer.hpp"

using namespace server;

namespace {

class WhatOneKeeps : public BothReign {
protected:
    // The reference travels twice, as the message and inside `extra`, which the command takes as
    // JSON text, hence the `dump()`. The padding makes that text longer without changing what is
    // shared.
    Json share(const char* mark, const std::string& refCode, const std::string& padding = {}) {
        const Json extra = Json{{"isRef", true}, {"refCode", refCode}, {"padding", padding}};
        return reply(mark, "chat.Share", {{"chatId", 1}, {"msg", refCode}, {"extra", extra.dump()}});
    }
    // The rooms are measured as serialized text, so whatever a refused message left in them would
    // change the figure.
    std::size_t roomBytes() { return world.shared["chatRooms"].dump().size(); }

    /// A photo uploaded by the live session of the emperor whose user id its `PostStr` begins with.
    Response upload(const std::string& postStr, std::size_t size) {
        const std::string sealed = url::escape(*aes::encrypt(postStr, world.config.key));
        // The semicolon belongs to the prefix, so an id such as 100012 would not match. Any other
        // id goes with newPlayer's session, as "20002;65;1;1" does below.
        const std::string session = sessions[postStr.starts_with("10001;") ? "established" : "newPlayer"].string();
        return respond(world, {.path = "/photo/upload",
                               .headers = {{"poststr", sealed}, {"session", session}},
                               .body = std::string(size, 'j')});
    }
};

TEST_F(WhatOneKeeps, AMessageIsKeptOnlyWithinItsBytesReferencesAndSenderBlockIncluded) {
    const Json fits = Json{{"vip", 3}, {"padding", std::string(1'000, 'x')}};
    // The padding alone takes up `longestExtra` bytes, so the key, quotes and `vip` around it
    // carry the text past the bound whatever its value is.
    const Json overflows = Json{{"vip", 3}, {"padding", std::string(chatText::longestExtra, 'x')}};
    const Json room = {{"ChatId", 1}, {"Id", 1}, {"Msg", "众卿平身"}};
    EXPECT_FALSE(body("established", "Chat.SendPub", Json(room).set("Extra", fits.dump()))["MsgList"].empty());
    // Taken after the accepted message, so the baseline already holds it and the refusals below
    // must add nothing.
    const std::size_t before = roomBytes();
    for (const char* cmd : {"Chat.SendPub", "Chat.Send", "ChatSend"}) {
        EXPECT_EQ(reply("established", cmd, Json(room).set("Extra", overflows.dump()))["Message"], wrongFigure) << cmd;
    }
    EXPECT_EQ(share("established", "[f,1]", std::string(chatText::longestExtra, 'x'))["Message"], wrongFigure);
    EXPECT_EQ(roomBytes(), before) << "nothing of them is kept";
}

TEST_F(WhatOneKeeps, ASharesCoolDownIsTheServersAndAChildIsOnlyHisWhoOfferedItFirst) {
    ASSERT_EQ(share("established", "[p,2,2,501]")["Body"]["cd"], 300);
    // This `extra` is built by hand without `isRef`, so the refusal cannot hang on a flag that the
    // client chooses to send.
    EXPECT_EQ(
        reply("established", "chat.Share",
              {{"chatId", 1}, {"msg", "[p,2,2,502]"}, {"extra", Json{{"refCode", "[p,2,2,502]"}}.dump()}})["Stat"],
        Stat::refused)
        << "a second child within the cool-down";
    EXPECT_EQ(body("established", "Old.Enter")["NewChat"]["ShareCD"], Json::array({300, 0})) << "as his login tells";
    EXPECT_EQ(share("established", "[f,1]")["Stat"], 1) << "a link of another kind has its own";

    // The other offers the same child: it stays its first sharer's.
    EXPECT_EQ(share("newPlayer", "[p,2,2,501]")["Stat"], Stat::refused);
    // 501 is the last number of the shared code. The other player has shared nothing before in
    // this test, so the refusal just above cannot come from a cool-down of his own.
    const Count established = body("established", "Marriage.ViewPrinceDetail", {{"id", "501"}})["fatherUserId"].count();
    EXPECT_EQ(body("newPlayer", "Marriage.ViewPrinceDetail", {{"id", "501"}})["fatherUserId"].count(), established);

    // Exactly the 300 seconds that the first share reported: the cool-down is over at that second,
    // not one later.
    setClock(world.now() + 300);
    EXPECT_EQ(body("established", "Old.Enter")["NewChat"]["ShareCD"], Json::array({0, 0}));
    EXPECT_EQ(share("established", "[p,2,2,501]")["Stat"], 1) << "his own child, again once the cool-down is over";
}

TEST_F(WhatOneKeeps, TheShieldListHoldsAHundredAndNoMore) {
    const auto named = [](Count first, Count count) {
        Json users = Json::array();
        for (Count id = first; id < first + count; ++id) users.push({{"roleId", id}, {"areaId", 1}});
        return users;
    };
    EXPECT_EQ(reply("established", "Chat.AddOrRelieveShield", {{"type", 1}, {"userList", named(1, 99)}})["Stat"], 1);
    // Ids 99 and 100 are sent with 99 already listed, so the list grows from 99 to 100. Counting
    // both as new would make 101 and refuse the request.
    const Json full = reply("established", "Chat.AddOrRelieveShield", {{"type", 1}, {"userList", named(99, 2)}});
    EXPECT_EQ(full["Stat"], 1) << "one of them he had already";
    EXPECT_EQ(reply("established", "Chat.AddOrRelieveShield", {{"type", 1}, {"userList", named(500, 1)}})["Message"],
              "人数已满,请移除方可继续屏蔽");
    EXPECT_EQ(body("established", "Old.Enter")["userChatShieldList"].size(), 100u);
    // Type 2 takes names off the list: ids 1 to 50 go, 51 to 100 stay.
    EXPECT_EQ(reply("established", "Chat.AddOrRelieveShield", {{"type", 2}, {"userList", named(1, 50)}})["Stat"], 1);
    EXPECT_EQ(body("established", "Old.Enter")["userChatShieldList"].size(), 50u);
}

TEST_F(WhatOneKeeps, PhotosAreKeptWithinTheirSizeAndTheirCountForEachPlayer) {
    const auto taken = [](const Response& answer) { return Json::parse(answer.body).value()["Stat"] == 1; };
    constexpr std::size_t largest = std::size_t{8} << 20;
    EXPECT_FALSE(taken(upload("10001;1;1;1", largest + 1))) << "one photo beyond the largest";
    // Eight photos of 8 MiB fill 64 MiB, the whole of what one player's photos may take.
    for (int beauty = 1; beauty <= 8; ++beauty)
        EXPECT_TRUE(taken(upload(text::cat("10001;", beauty, ";1;1"), largest)));
    // Ten bytes are far below the largest size and this would be just the ninth photo, so the
    // total alone can refuse it.
    EXPECT_FALSE(taken(upload("10001;9;1;1", 10))) << "beyond the bytes that his photos may take";
    // The old photo's bytes must be taken off before the new ones are counted, or 64 MiB would
    // become 72 and the replacement would fail.
    EXPECT_TRUE(taken(upload("10001;1;1;1", largest))) << "a photo replaced gives up its place";
    // Shrinking seven photos frees nearly 56 MiB, so the uploads that follow run into the count
    // and not the bytes.
    for (int beauty = 2; beauty <= 8; ++beauty) EXPECT_TRUE(taken(upload(text::cat("10001;", beauty, ";1;1"), 10)));
    // These 56 new photos bring the count to 64, at 8 MiB and 630 bytes in total.
    for (int beauty = 9; beauty <= 64; ++beauty) EXPECT_TRUE(taken(upload(text::cat("10001;", beauty, ";1;1"), 10)));
    EXPECT_FALSE(taken(upload("10001;65;1;1", 10))) << "beyond the count";
    EXPECT_TRUE(taken(upload("20002;65;1;1", 10))) << "another's photos are his own";
}

TEST_F(WhatOneKeeps, AnApplicationToABoatTeamIsMadeOnceHoweverOftenHeAsks) {
    const Count no = body("newPlayer", "DragonBoat.CreateTeam", {{"TeamName", "新舟"}})["teamId"].count();
    // A repeated application is answered as a success too, so the leader's list below is what
    // shows that one was kept.
    for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(reply("established", "DragonBoat.Join", {{"teamNo", no}})["Stat"], 1);
    EXPECT_EQ(body("newPlayer", "DragonBoat.ApplyResponse")["reqMember"].size(), 1u);
}

// The notices and tallies that all share of a round are let go once a later round is asked of.
TEST_F(WhatOneKeeps, WhatAllShareOfARoundGoesWithTheRound) {
    // Blocks are found by their key, the name followed by `@`; the sign keeps out longer names
    // that begin alike.
    const auto kept = [this](std::string_view name) {
        std::vector<std::string> rounds;
        for (const auto& [key, block] : world.shared.members())
            if (key.starts_with(text::cat(name, "@"))) rounds.push_back(key);
        return rounds;
    };
    body("established", "Boisterous.NewNotice", {{"noticeId", 0}});
    ASSERT_EQ(kept("battlePassNotices").size(), 1u);
    for (int round = 1; round <= 3; ++round) {
        // One whole period further is the same moment of the next round, so each pass asks in a
        // round not seen before.
        setClock(world.now() + calendar::battlePass.every);
        body("established", "Boisterous.NewNotice", {{"noticeId", 0}});
        // Two would mean that the past round's block stayed, none that the new round got no block.
        EXPECT_EQ(kept("battlePassNotices").size(), 1u) << kept("battlePassNotices").front();
    }
}

TEST(PushOutput, APeerThatNeverReadsIsGivenUpOnceItsBacklogPassesTheBound) {
    World world;
    const std::shared_ptr<PushPeer> peer = PushPeer::accept(world);
    const Json message = {{"code", 0}, {"padding", std::string(10'000, 'x')}};
    // Nothing drains `output`, so it grows with each send until the peer is given up. The
    // assertion inside also ends the test if the bound is passed without that, where the loop
    // would otherwise go on.
    while (!peer->isGivenUp()) {
        ASSERT_LE(peer->output.size(), PushPeer::largestBacklog);
        peer->send(message);
    }
    // Giving up drops the backlog as well, so a dead peer does not go on holding its memory.
    EXPECT_TRUE(peer->output.empty());
    EXPECT_FALSE(peer->listensTo({}));
}

}
