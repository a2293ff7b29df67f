/*
 * Checks the notices of drawn artifacts at three levels: the ticker that polls its owner, the list
 * that reads back page by page, and the model that turns server replies into notices. The ticker
 * and the list are built directly on the popup group, and the test itself supplies their answers.
 * The model test uses server replies and looks at the stored strings instead of the screen.
 */
#include <gmock/gmock.h>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/view.hpp"
#include "launch/screen.hpp"
#include "lib/common/characters.hpp"
#include "scenes/artifacts/component.hpp"
#include "scenes/artifacts/model.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"

namespace {

using namespace artifactsComponent;

Notice notice(int id, std::string name) { return {.noticeId = id, .name = std::move(name), .artifactName = "轩辕剑"}; }

/// An owner whose answers the test hands out.
struct NoticeOwner : NoticeAction {
    // Nothing is answered here: the id and the callback are stored at the same index, so a test
    // can let time pass and then call answers[i] as the reply to asked[i].
    void getLastNotice(const Json& noticeId, Fn<void(const NoticeReply&)> funcCallBack) override {
        asked.push_back(noticeId);
        answers.push_back(std::move(funcCallBack));
    }
    std::vector<Json> asked;
    std::vector<Fn<void(const NoticeReply&)>> answers;
};

}

TEST(DrawNotices, TheTickerShowsNoticesInTheirOrderAndKeepsThreeLines) {
    Client game = Client::inMainCity();
    NoticeOwner owner;
    const Group holder = display::newGroup(mainPopupGroup());
    setDelegate(&owner, holder);
    createNoticeBoard(holder, {.noticeId = 7, .newList = {notice(7, "甲君")}});
    game.wait(500);
    EXPECT_TRUE(game.sees("甲君"));

    // 500 + 4600 ms is just past the 5 s poll. The request carries 7, the last id the board knows.
    // The answer adds three lines to the one shown, so the oldest of the four goes, and the next
    // poll carries 10.
    game.wait(4600);
    ASSERT_EQ(owner.asked.size(), 1u);
    EXPECT_EQ(owner.asked[0], 7);
    owner.answers[0]({.noticeId = 10, .newList = {notice(8, "乙君"), notice(9, "丙君"), notice(10, "丁君")}});
    game.wait(2000);
    EXPECT_TRUE(game.sees("丁君"));
    EXPECT_FALSE(game.sees("甲君"));  // the fourth line pushed it off
    EXPECT_TRUE(game.sees("乙君"));

    // The pause outlasts one interval, so a timer that still ran would have asked again. After the
    // resume a single request follows within 5100 ms.
    pauseTimer();
    game.wait(6000);
    EXPECT_EQ(owner.asked.size(), 1u);
    resumeTimer();
    game.wait(5100);
    ASSERT_EQ(owner.asked.size(), 2u);
    EXPECT_EQ(owner.asked.back(), 10);
}

TEST(DrawNotices, TheListLoadsEarlierPagesAndAFailedPageCanBeAskedForAgain) {
    Client game = Client::inMainCity();
    std::vector<int> asked;
    // The page asked for is the one before the last page inserted, not before the last one
    // requested: from 3 both taps ask for 2, and once page 2 is in, the next asks for 1. After
    // page 1, though it is empty, a tap shows the toast and no longer calls the listener.
    const auto view = createLotteryNoticeView(
        mainPopupGroup(), {.noticeList = {{.name = "甲君", .artifactName = "轩辕剑", .time = "2026-01-01"}},
                           .curPage = 3,
                           .moreListener = [&asked](int page) { asked.push_back(page); }});
    game.wait(400);
    game.expect("甲君");
    EXPECT_TRUE(game.sees("【轩辕1区】：甲君"));  // an area that was not sent is 1001
    // The list starts at the sheet's top edge; its first row still clears the sheet's arrow, the topmost one.
    std::optional<Rect> sheetArrow;
    for (const display::Sight& sight : display::sights())
        if (sight.text == "assets/kit/arrow.png" && (!sheetArrow || sight.bounds.top() < sheetArrow->top()))
            sheetArrow = sight.bounds;
    ASSERT_TRUE(sheetArrow);
    EXPECT_GT(game.locate("【轩辕1区】：甲君").top(), sheetArrow->bottom());
    game.tap("加载更多");
    game.tap("加载更多");  // the first page never came
    EXPECT_THAT(asked, testing::ElementsAre(2, 2));
    view->insertData(
        {.list = {{.name = "乙君", .areaId = 0, .artifactName = "盘古斧", .time = "2026-01-02"}}, .currentPage = 2});
    game.wait(200);
    EXPECT_TRUE(game.sees("乙君"));
    game.tap("加载更多");
    EXPECT_EQ(asked.back(), 1);
    view->insertData({.list = {}, .currentPage = 1});
    game.wait(200);
    game.tap("加载更多");
    game.expect("暂无更多数据");
    EXPECT_EQ(asked.size(), 3u);
}

TEST(DrawNotices, TheListClosesByItsBoxWhetherTappedAtItsArrowOrBelowTheRows) {
    for (const bool atArrow : {true, false}) {
        Client game = Client::inMainCity();
        createLotteryNoticeView(mainPopupGroup(),
                                {.noticeList = {{.name = "甲君", .artifactName = "轩辕剑", .time = "2026-01-01"}}});
        game.wait(400);
        game.expect("甲君");
        std::optional<Rect> sheetArrow;
        for (const display::Sight& sight : display::sights())
            if (sight.text == "assets/kit/arrow.png" && (!sheetArrow || sight.bounds.top() < sheetArrow->top()))
                sheetArrow = sight.bounds;
        ASSERT_TRUE(sheetArrow);
        // Either spot must close the list: the centre of the topmost arrow, or a point 40 units
        // above the bottom edge, below the single row.
        game.tap(atArrow ? sheetArrow->center() : Point{screenMW(), screenH() - 40});
        game.wait(400);
        EXPECT_FALSE(game.sees("甲君")) << (atArrow ? "at the arrow" : "below the rows");
    }
}

// The ticker keeps what waits behind its line poll after poll, and the list's pages pile up as the player reads back;
// each notice keeps of its texts no more than a row draws, even of bytes that are no text.
TEST(ArtifactNotices, NoticesKeepOfTheirTextsWhatARowDraws) {
    // The second text is invalid UTF-8: 0xC3 takes the first 0x80 as its second byte, and the
    // other 299,999 are continuation bytes with nothing to continue.
    for (const std::string& huge : {longText("器", 100'000), "a\xC3" + std::string(300'000, '\x80')}) {
        Client game = Client::inMainCity();
        // The expected text is repaired first and clipped second; clipping the raw bytes could
        // give another result.
        const std::string cut = common::clipped(text::madeUtf8(huge), common::longestRowText);
        const auto model = std::make_shared<artifacts::Model>();
        game.server().replyNext(
            "Artifact.NewNotice",
            {{"messageList", Json::array({{{"noticeId", 1}, {"name", huge}, {"artifactName", huge}}})}});
        artifactsComponent::NoticeReply ticker;
        model->request_lastNotice(
            {}, {.onSuccess = [&ticker](const artifactsComponent::NoticeReply& got) { ticker = got; }});
        game.server().replyNext("Artifact.Notice",
                                {{"rows", Json::array({{{"name", huge}, {"artifactName", huge}, {"time", huge}}})}});
        artifactsComponent::NoticePage page;
        model->request_notice(2, {.onSuccess = [&page](const artifactsComponent::NoticePage& got) { page = got; }});
        game.wait(200);
        ASSERT_EQ(ticker.newList.size(), 1u);
        ASSERT_EQ(page.list.size(), 1u);
        // EXPECT_TRUE is used instead of EXPECT_EQ so that a failure prints a length and not the
        // huge text itself.
        for (const std::string& kept : {ticker.newList[0].name, ticker.newList[0].artifactName, page.list[0].name,
                                        page.list[0].artifactName, page.list[0].time})
            EXPECT_TRUE(kept == cut) << kept.size() << " bytes kept";
    }
}
