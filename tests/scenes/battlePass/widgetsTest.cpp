/*
 * Checks the pass's small widgets by building them on mainPopupGroup with values made up here,
 * without opening the pass's scene. Where the ticker asks for notices, a delegate of the test
 * takes the question.
 */
#include <gmock/gmock.h>

#include "launch/screen.hpp"
#include "scenes/battlePass/component.hpp"
#include "support/client.hpp"

namespace {

using namespace battlePassComponent;

const Awards twoAwards = {{.bigType = 2, .smallType = 1, .num = 1}, {.bigType = 2, .smallType = 2, .num = 2}};

// Keeps what the ticker asks and leaves the callbacks uncalled, so a test sees the id sent without
// a reply changing the board.
struct NoticeOwner : NoticeAction {
    void getLastNotice(const Json& noticeId, Fn<void(const NoticeReply&)> funcCallBack) override {
        asked.push_back(noticeId);
        answers.push_back(std::move(funcCallBack));
    }
    std::vector<Json> asked;
    std::vector<Fn<void(const NoticeReply&)>> answers;
};

}

TEST(BattlePassWidgets, AwardListsReadAsNamesAndCounts) {
    Client game = Client::inMainCity();
    EXPECT_EQ(getAwardListStr({twoAwards}), "藏宝图*1、体力丹*2");
    // The second value leaves the counts out.
    EXPECT_EQ(getAwardListStr({twoAwards, true}), "藏宝图、体力丹");
    EXPECT_EQ(getAwardListStr({}), "");
}

TEST(BattlePassWidgets, TheTickerNamesTheWinnerAndHoldsFourLines) {
    Client game = Client::inMainCity();
    NoticeOwner owner;
    const Group holder = display::newGroup(mainPopupGroup());
    // Set before the board is made, and by plain pointer, so owner must live as long as the board
    // may poll.
    setDelegate(&owner, holder);
    std::vector<BoardNotice> notices;
    for (const char* name : {"甲君", "乙君", "丙君", "丁君", "戊君"})
        notices.push_back({.noticeId = 1, .name = name, .award = twoAwards});
    // The reply's own noticeId, 5, is what the poll must ask with, not the 1 of the notices.
    createNoticeBoard(holder, {.noticeId = 5, .newList = notices});
    game.wait(3000);
    EXPECT_TRUE(game.sees("君主 "));
    EXPECT_TRUE(game.sees(" 转出了 "));
    EXPECT_TRUE(game.sees("藏宝图*1、体力丹*2"));
    // The newest stands on top; the window of the board shows three lines.
    EXPECT_TRUE(game.sees("戊君"));
    EXPECT_TRUE(game.sees("丙君"));
    EXPECT_FALSE(game.sees("乙君"));
    EXPECT_FALSE(game.sees("甲君"));
    EXPECT_EQ(game.count(" 转出了 "), 3);
    // 3000 and 2100 ms together pass 5 s: time for one poll but not for two.
    game.wait(2100);
    ASSERT_EQ(owner.asked.size(), 1u);
    EXPECT_EQ(owner.asked[0], 5);
}

TEST(BattlePassWidgets, TheListNamesTheSpinAndTheServer) {
    Client game = Client::inMainCity();
    // The first notice gives no areaId and gets a server's name by default; the second's 0 drops
    // it. spinType 2 reads 十连, 1 reads 单抽.
    createLotteryNoticeView(
        mainPopupGroup(),
        {.noticeList = {{.name = "甲君", .award = twoAwards, .time = "12:00", .spinType = 2},
                        {.name = "乙君", .award = twoAwards, .time = "12:01", .areaId = 0, .spinType = 1}},
         .curPage = 1});
    game.wait(400);
    game.expect("通过 十连 获得 ");
    EXPECT_TRUE(game.sees("通过 单抽 获得 "));
    EXPECT_TRUE(game.sees("【轩辕1区】：甲君"));
    EXPECT_FALSE(game.sees("】：乙君")) << "area 0 shows the bare name";
    game.tap("加载更多");
    game.expect("暂无更多数据");
}

TEST(BattlePassWidgets, TheExperienceIconAndTheBoxItemTakeTheirSizes) {
    Client game = Client::inMainCity();
    // Without a width the icon comes out at 130 by 130; the box item below takes the width given.
    const Group icon = newExpIcon(mainPopupGroup(), {.num = 60});
    EXPECT_EQ(icon.width(), 130);
    EXPECT_EQ(icon.height(), 130);
    game.wait(100);
    EXPECT_TRUE(game.sees("60"));
    // 77 differs from the 60 of the icon above, so the two cannot be confused.
    const Group box = newPropsItem(mainPopupGroup(), {.num = 77, .width = 100, .hideNumber = true});
    EXPECT_EQ(box.width(), 100);
    game.wait(100);
    EXPECT_FALSE(game.sees("77"));
}
