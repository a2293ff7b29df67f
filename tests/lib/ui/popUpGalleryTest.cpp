// Opens every pop-up and effect of the toolkit on a short and on a tall screen. `./dev tour` keeps their pictures.
#include <gtest/gtest.h>

#include "launch/screen.hpp"
#include "lib/func/itemDetails.hpp"
#include "lib/func/ministerInfoView.hpp"
#include "lib/func/playerMessage.hpp"
#include "lib/func/progress.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/minister.hpp"
#include "store/prince.hpp"
#include "store/role.hpp"
#include "support/client.hpp"
#include "support/devices.hpp"

namespace {

constexpr auto closeButton = "kit/close.png";
constexpr int friendId = 30002;

// Each test runs once for every content height given at the end, with a fresh client in the main
// city on a phone of that height.
class PopUpGallery : public testing::TestWithParam<int> {
protected:
    void openShowcase() {
        game.tap("样式陈列");
        game.wait(300);
    }

    // Gives the popup half a second to open, checks its words, then taps the closer and waits for
    // the words to go. The words must therefore appear nowhere on the page below, or the last step
    // fails.
    void lookAndClose(std::string_view words, std::string_view closer = closeButton) {
        game.wait(500);
        game.expect(words);
        game.tap(closer);
        game.expectGone(words);
    }

    Client game = Client::inMainCity({.device = phoneOfHeight(GetParam())});
};

TEST_P(PopUpGallery, ItemDetails) {
    openShowcase();
    for (const auto& [button, words] : {std::pair{"大臣碎片", "简介: "},
                                        {"宝物碎片", "专属宝物碎片"},
                                        {"大臣皮肤", "该皮肤*1"},
                                        {"头像边框", "掉落概率：5%"},
                                        {"古宝碎片", "可在赏宝阁中合成轩辕剑"},
                                        {"侠客兵器", "良品长剑"},
                                        {"77", "掷出几点"}}) {
        game.tap(button);
        lookAndClose(words);
    }
    // These are opened directly rather than from a showcase button, and the words to look for come
    // from getTreasureInfo for the same item.
    for (const AwardTuple& item : Awards{{1, 4, 0, 1}, {2, 1, 0, 1}, {3, 1, 1, 1}, {7, 1, 1, 1}, {9, 2, 0, 1}}) {
        func::treasureInfoView({.awardTable = item});
        lookAndClose(func::getTreasureInfo(item).effect);
    }
}

TEST_P(PopUpGallery, MinistersAndPrinces) {
    constexpr int ministerId = 1;
    MinisterRecord& minister = gConfigure::minister().at(ministerId);
    // The records are filled before any view opens. Level 80 with a zyLv of 3 is what the full
    // view shows as 80+3.
    minister.lv = 80;
    minister.zyLv = 3;
    minister.strongTimes = 12;
    minister.talentTb.business.points = 9999;
    minister.nobilityMinister = 6;
    gConfigure::prince().study[1] = {.name = "永瑆", .talentType = 2, .talent = {3, 9, 4, 5}};
    game.setSwitch("dufuSystem", 0);

    func::ministerInfoViewNew({ministerId});
    EXPECT_TRUE(game.sees("minister_square_box/5.png") && game.sees("strong.png"));
    lookAndClose("80+3");
    // Both simple views take the same options, so one loop covers them. For a minister they leave
    // out 80+3 and show 军功; for a prince they show 综合属性 and no 军功.
    for (const auto open : {func::ministerSimpleInfoViewNew, func::ministerSimpleInfoView}) {
        open({ministerId});
        EXPECT_FALSE(game.sees("80+3"));
        lookAndClose("军功 : ");
        open({.id = 1, .isPrince = true});
        EXPECT_FALSE(game.sees("军功 : "));
        lookAndClose("综合属性: ");
    }
    func::ministerInfoViewNew({.isPrince = true});
    // The full view writes a space before the colon and the simple ones do not, so the two texts
    // aren't interchangeable.
    lookAndClose("综合属性 : ");
}

TEST_P(PopUpGallery, OtherPlayers) {
    func::btnMessage({friendId});
    lookAndClose("地图通关");
    func::showBtnPrompt({.group = mainPopupGroup(), .userID = friendId});
    lookAndClose("屏蔽");
}

TEST_P(PopUpGallery, Celebrations) {
    openShowcase();
    for (const auto& [button, lastRow] : {std::pair{"一匣样式", "样式预览"}, {"长卷样式", "亲密度: "}}) {
        game.tap(button);
        game.expect("样式预览");
        EXPECT_FALSE(game.sees("恭喜获得")) << button;
        // The last row serves as the closer too: tapping the content itself dismisses the popup.
        lookAndClose(lastRow, lastRow);
    }
    for (const auto& [button, lastRow] : {std::pair{"唱名样式", "green1/2.png"},
                                          {"属性唱名", "军事"},
                                          {"属性飞升", "军事"},
                                          {"升腾样式", "yellow1/"}}) {
        game.tap(button);
        game.wait(500);
        game.expect(lastRow);
        // These effects end on their own, so nothing is tapped.
        game.expectGone(lastRow);
        // Two of the effects show the same 军事, so the pause keeps what is left of one from being
        // taken for the next.
        game.wait(1000);
    }
}

TEST_P(PopUpGallery, Notices) {
    openShowcase();
    game.tap("圣旨");
    game.expect("钦此");
    lookAndClose("奉天承运", "close2.png");
    // Unlike the decree above, these two notices disappear without a tap.
    for (const auto& [button, words] : {std::pair{"捷报", "边关大捷"}, {"口谕", "众卿平身"}}) {
        game.tap(button);
        game.wait(600);
        game.expect(words);
        game.expectGone(words);
    }
    // A shortage is told only to a player who is short.
    for (const auto& [button, enough, shortage] :
         {std::tuple{"元宝告急", "元宝尚足", "元宝不足!"}, {"银两告急", "银两尚足", "银两不足！"}}) {
        game.tap(button);
        game.expect(enough);
        EXPECT_FALSE(game.sees(shortage));
    }

    // Spends all the gold, so the same button that reported enough now has to report a shortage.
    roleRtUtils::addGoldNum(-roleRtUtils::getGoldNum());
    game.tap("元宝告急");
    game.expect("元宝不足!");
    game.tap(Point{20, 200});
    // The cast comes before the minus, so the amount is negated as a double. Adding it brings the
    // silver to zero.
    roleRtUtils::addSilverNum(-static_cast<double>(roleRtUtils::getSilverNum()));
    game.tap("银两告急");
    // Choosing the notes opens their own popup, and the shortage notice must not remain once that
    // is closed.
    game.tap("使用银票");
    lookAndClose("大额银票");
    EXPECT_FALSE(game.sees("银两不足！"));
}

TEST_P(PopUpGallery, ALevelUpPaysEveryLevelReached) {
    const int level = gConfigure::kingLv();
    const Count gold = roleRtUtils::getGoldNum();
    // Two levels are reached at once, with 100 gold for the first and 50 for the second. The view
    // must show the sum, 150, and both the level and the purse must reflect the two steps.
    func::kingLvAutoLevelUp({{level + 1, {{1, 4, 0, 100}}}, {level + 2, {{1, 4, 0, 50}, {2, 1, 0, 2}}}});
    game.wait(1000);
    game.expect("150");
    EXPECT_EQ(gConfigure::kingLv(), level + 2);
    EXPECT_EQ(roleRtUtils::getGoldNum(), gold + 150);
}

// The short and the tall screen; a test that depends on the layout has to hold on both.
INSTANTIATE_TEST_SUITE_P(ContentHeights, PopUpGallery, testing::Values(1334, 1624));

}
