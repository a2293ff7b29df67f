// The mappings that reach beyond the store, and logins whose replies make no sense.
#include <gtest/gtest.h>

#include "modules/chat/marqueeMod.hpp"
#include "net/dataNetMod.hpp"
#include "support/client.hpp"

namespace {

/// The same shape, with every plain value replaced.
Json filledWith(const Json& shape, const Json& junk) {
    // Arrays keep their length and objects their keys; the recursion replaces just the leaves, so
    // a block stays where its mapping looks for it.
    if (shape.isArray()) return shape.list([&](const Json& item) { return filledWith(item, junk); });
    if (!shape.isObject()) return junk;
    Json filled = Json::object();
    for (const auto& [key, member] : shape.members()) filled.set(key, filledWith(member, junk));
    return filled;
}

}

TEST(Notices, TheAuctionIsAnnouncedOnceALogin) {
    constexpr auto cmd = "RedDot.NewRedDotEnter";
    Client game = Client::inMainCity();
    game.server().replyAlways(cmd, {{"RedDotResult", {{"Auction", 1}}}});
    for (const bool isFirst : {true, false}) {
        // Without this the notice of the first round might still be on the screen and pass for a
        // second one.
        marqueeMod::cleanNotice();
        dataNetMod::callNewServer({.data = command(cmd), .isSend = true});
        EXPECT_EQ(game.waitUntil([&] { return game.sees("珍宝拍卖会已开始"); }, 2000), isFirst);
    }
}

TEST(LoginReplies, ValuesOfAnyKindOrSizeStillLeadIntoTheGame) {
    // -2'000'000'000 lies just within 32 bits and 4e15 far beyond them.
    for (const Json& junk : {Json("?"), Json(-2'000'000'000), Json(4e15), Json(true), Json::array()}) {
        const auto garble = [&](Json& envelope) {
            for (auto& [key, block] : envelope.edit("Body").editMembers()) {
                if (key != "newConfigVersion") block = filledWith(block, junk);
            }
        };
        Client game = Client::atLogin();
        for (const char* cmd : {"Old.BeforeEnter", "SendOut.GetConfigs", "Old.Enter", "SendOut.Enter"}) {
            // All four edits must be in place before logIn(), as each waits for the next reply to
            // its command.
            game.server().editNext(cmd, garble);
        }
        game.logIn();
        EXPECT_FALSE(game.isAtLogin()) << junk;
    }
}
