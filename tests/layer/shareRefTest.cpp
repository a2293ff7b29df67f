/*
 * Shares a feast or a prince from the main city into a chat channel and checks the request that
 * leaves. The shared text begins with a reference in brackets; while that is whole, it is sent as
 * a code along with the message, and once broken the player is asked before the text goes out as
 * plain words.
 */
#include <gmock/gmock.h>

#include "engine/display/textField.hpp"
#include "host/scenes/chatDoors.hpp"
#include "store/chat.hpp"
#include "support/client.hpp"

namespace {

constexpr auto shareCommand = "chat.Share";
constexpr auto clearButton = "清  空";

// Tells the button by its distance to the dialog's title, as its caption alone may not be unique
// on the screen.
void pressShare(Client& game) { game.tapNear("分  享", "分享至"); }

/// Empties the field down to the reference, and puts the caret behind it.
void startTyping(Client& game) {
    game.tap(clearButton);
    game.tap(Point{600, 600});
}

// The extra field travels as JSON text inside the request, so it is parsed a second time.
Json sentExtra(Client& game) { return Json::parse(game.server().lastSent(shareCommand)["extra"].string()).value(); }

}

TEST(Sharing, PostsTheReferenceWithWordsAndEmojiIntoTheChosenChannel) {
    Client game = Client::inMainCity();
    game.tap("内务");
    game.tap("宴会请帖");
    startTyping(game);
    game.type("快来");
    game.tap("btn_emoji_2");
    game.tap("emoji/s_1.png");
    game.drag({375, 1250}, {375, 1000});
    game.wait(1000);
    game.tap("emoji/s_33.png");
    game.expect("圣上尚未解锁此表情");
    game.tap("综  合");
    game.tap("联  盟");
    pressShare(game);

    // The feast's readable name in the field becomes the code [f,1], and the picked emoji becomes
    // a tag.
    EXPECT_EQ(game.server().lastSent(shareCommand)["msg"], "[f,1]快来<s_1>");
    EXPECT_EQ(game.server().lastSent(shareCommand)["chatId"], 2);
    EXPECT_EQ(sentExtra(game)["refCode"], "[f,1]");
    EXPECT_EQ(sentExtra(game)["isRef"], true);
    game.expect("分享成功");
    EXPECT_FALSE(game.sees("分享至"));
}

TEST(Sharing, RefusesWhatMayNotBeSaidAndAsksWhenTheReferenceIsBroken) {
    Client game = Client::inMainCity();
    mainCity::shareFeast();
    // 39 letters alone would fit into 40 characters, so the refusal shows that the reference in
    // front counts too.
    for (const auto& [typed, refusal] : {std::pair{std::string(39, 'a'), "输入内容超过40个字符!"},
                                         std::pair{std::string("a@b"), "输入内容包含特殊字符@"}}) {
        startTyping(game);
        game.type(typed);
        pressShare(game);
        game.expect(refusal);
        game.expectGone(refusal);
    }
    startTyping(game);
    // Deletes the closing bracket, which is enough to break the reference.
    game.press("backspace");
    pressShare(game);
    game.expect("分享信息已失效");
    EXPECT_TRUE(game.server().sent(shareCommand).empty());

    game.tap("确  定");
    EXPECT_EQ(game.server().lastSent(shareCommand)["msg"], "[亲藩宴");
    EXPECT_EQ(sentExtra(game)["isRef"], false);
}

TEST(Sharing, APrinceIsSharedAsWrittenAndOnlyByAStrongEnoughEmpire) {
    Client game = Client::inMainCity();
    mainCity::sharePrince();
    game.expect("分享至");
    EXPECT_FALSE(game.sees(clearButton));

    // The limit has to be printed in full digits, not as 9e12.
    gConfigure::conditionCfg().newChat.strengthForLocalChat = 9e12;
    pressShare(game);
    game.expect("发言需国力达到9000000000000");
    game.tap(Point{20, 100});

    gConfigure::conditionCfg().newChat.strengthForLocalChat = 0;
    pressShare(game);
    EXPECT_THAT(game.server().lastSent(shareCommand)["msg"].string(), testing::StartsWith("[p,2,2,501]"));
}
