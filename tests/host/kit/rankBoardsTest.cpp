// The bottom sheet, the two-list rank boards, the sign of a hidden player, and the ranking-score button with the
// ranking of the areas that it opens.
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "host/kit/gameUiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/sceneGroup.hpp"
#include "net/routeRtUtils.hpp"
#include "support/client.hpp"
#include "support/kitPhone.hpp"

namespace {

// The order matters: the rewards page gives the whole list to rank 1 and the first two entries to
// ranks 2 to 10, so a new entry in front changes both rows.
const Awards awards{{1, 4, 0, 50}, {1, 1, 0, 12000}, {1, 2, 0, 8000}, {2, 1, 0, 2}, {2, 3, 0, 1}};

TEST(BottomBox, RisesByItsHeightTakesTapsOnlyOnceEnabledAndGoesAwayDownwards) {
    KitPhone phone;
    int taps = 0, tapsBelow = 0;
    // Lies at the spot tapped later, under the box, so its counter tells whether a tap falls
    // through.
    myWidget::newButton({}, {.label = {"下层"}, .onRelease = [&] { ++tapsBelow; }}).at(screenMW(), screenH() - 300);
    const auto box = gameUiMod::createCommonBottomBox({}, {.style = 2, .height = 800});
    // Closed, the box waits 30 below the screen's bottom edge. Sliding in lifts it by its height,
    // so with 800 its y ends at screenH() - 770, and the point tapped at screenH() - 300 lies on
    // it.
    EXPECT_EQ(box.y(), screenH() + 30);
    // A listener alone is not enough: the same tap counts nothing until enableTap() has run.
    box->addTaplistener([&] { ++taps; });
    box->slideIn();
    phone.wait(250);
    EXPECT_EQ(box.y(), screenH() + 30 - 800);

    const Point onTheBox{screenMW(), screenH() - 300};
    phone.tap(onTheBox);
    EXPECT_EQ(taps, 0);
    box->enableTap();
    phone.tap(onTheBox);
    EXPECT_EQ(taps, 1);
    // Checked after both taps, so the box must keep them from the button even while it is not yet
    // enabled.
    EXPECT_EQ(tapsBelow, 0);

    bool isGone = false;
    box->slideOut([&] { isGone = true; });
    // A second call during the slide must neither lose the first call's callback nor stop the
    // removal.
    box->slideOut();
    // After 100 ms the box still exists; by 250 ms it is removed, which turns the handle false.
    phone.wait(100);
    EXPECT_TRUE(box);
    phone.wait(150);
    EXPECT_FALSE(box);
    EXPECT_TRUE(isGone);
    phone.tap("下层");
    EXPECT_EQ(tapsBelow, 1);
}

// What the builder was given for one page, copied out because the test holds no RankPage past the
// call.
struct PageCall {
    int tabIndex = 0;
    bool isDouble = false;
    double posY = 0;
    int seasonChoice = 0;
    std::string mark;
};

TEST(DoubleListView, ShowsTwoPagesOnlyWhenTheSecondListHoldsSomethingAndBuildsEachOnce) {
    const Json rows = Json::array({{{"name", "甲"}}});
    struct Case {
        bool isRewards;
        Json record;
        bool isDouble;
    };
    // The second list alone decides: missing or empty, it gives one page. The rank view looks for
    // it under rankLazy and the rewards view under rewardsLazy, so the fourth case, a rewards
    // record with rankLazy, stays single.
    const Case cases[] = {
        {false, {{"rankList", rows}}, false},
        {false, {{"rankList", rows}, {"rankLazy", Json::array()}}, false},
        {false, {{"rankList", rows}, {"rankLazy", rows}}, true},
        {true, {{"list", rows}, {"rankLazy", rows}}, false},
        {true, {{"list", rows}, {"rewardsLazy", rows}}, true},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.record.dump());
        KitPhone phone;
        const auto board = gameUiMod::createNewBoardBgNew({}, {.sTitle = "排行榜"});
        std::vector<PageCall> calls;
        const auto builder = [&](const gameUiMod::RankPage& page) {
            calls.push_back(
                {page.tabIndex, page.isDouble, page.posY, page.seasonChoice, page.drwaParams["mark"].string()});
            // Drawn into page.group, because a tab shows and hides its page through that group.
            uiMod::newText(page.group, {text::cat("第", page.tabIndex, "页")}).at(screenMW(), page.posY + 40);
        };
        const Json params{{"mark", "记"}};
        const auto view = given.isRewards ? gameUiMod::createDoubleRewardsView({.gParent = board->content,
                                                                                .area = board->area,
                                                                                .rankReward = given.record,
                                                                                .seasonChoice = 1,
                                                                                .drwaParams = params,
                                                                                .createRankRewardDetail = builder})
                                          : gameUiMod::createDoubleRankView({.gParent = board->content,
                                                                             .area = board->area,
                                                                             .rankData = given.record,
                                                                             .seasonChoice = 1,
                                                                             .drwaParams = params,
                                                                             .createRankDetail = builder});
        EXPECT_EQ(view->isDouble(), given.isDouble);
        // Two tabs need room above the rows, so the pages start 80 below the area's top instead of
        // 10.
        const double posY = board->area.top() + (given.isDouble ? 80 : 10);
        // Both pages are built on creation, before a tab is tapped. This has to be an ASSERT, as
        // the loop below would pass on an empty list.
        ASSERT_EQ(calls.size(), given.isDouble ? 2U : 1U);
        // The index rises inside the check, so the calls must come as page 1, then page 2, both
        // with the same posY.
        for (int index = 0; const PageCall& call : calls) {
            EXPECT_EQ(call.tabIndex, ++index);
            EXPECT_EQ(call.isDouble, given.isDouble);
            EXPECT_EQ(call.posY, posY);
            EXPECT_EQ(call.seasonChoice, 1);
            EXPECT_EQ(call.mark, "记");
        }
        phone.expect("第1页");
        EXPECT_EQ(phone.sees("第一榜单"), given.isDouble);
        if (!given.isDouble) continue;
        EXPECT_FALSE(phone.sees("第2页"));
        phone.tap("第二榜单");
        phone.expect("第2页");
        EXPECT_FALSE(phone.sees("第1页"));
        phone.tap("第一榜单");
        phone.expect("第1页");
        // Going to the second page and back builds nothing anew: the count is still 2.
        EXPECT_EQ(calls.size(), 2U);
    }
}

TEST(LazySign, NumbersTheHiddenPlayerAndKeepsToTheRow) {
    KitPhone phone;
    for (const int model : {0, 1}) {
        // Model 0 gets number 2 at y 300 and model 1 number 3 at y 400, so the labels expected
        // below tell the two apart.
        const Group sign =
            gameUiMod::createLazySign({}, {.nModel = model, .nLazyRank = 2 + model, .width = 670, .height = 60})
                .at(screenMW(), 300 + 100 * model);
        EXPECT_LE(sign.width(), 670);
        EXPECT_LE(sign.height(), 60);
    }
    phone.expect("隐世君主2");
    phone.expect("隐世君主3");
}

TEST(RankScoreButton, OpensTheRankingOfTheAreasForItsActivityAndARefusalClosesIt) {
    Client game = Client::inMainCity();
    gameUiMod::createRankScoreBtn(func::getCurrentSceneGroup(), {.style = 2, .activityType = 3, .id = 79}).at(100, 500);
    game.tap("霸榜");
    game.expect("本服排名：");
    const Json sent = game.server().sent("RankScore.AreaRank").back();
    EXPECT_EQ(sent["activityType"].integer(), 3);
    EXPECT_EQ(sent["id"].integer(), 79);
    game.expect("霸榜排名");
    game.expect("本服霸榜值：");
    // Built from the client's own area id, so the check holds whichever area the client is in.
    game.expect(func::createAreaTxt(routeRtUtils::getCurAreaId()));
    game.tap("kit/close");
    game.expectGone("霸榜排名");

    // The refusal comes with a message that has its own confirm button; once that is tapped,
    // neither the message nor the ranking may remain.
    game.server().refuseNext("RankScore.AreaRank", "榜单尚未生成");
    game.tap("霸榜");
    game.expect("榜单尚未生成");
    game.tap("确  定");
    game.expectGone("霸榜排名");
    game.expectGone("榜单尚未生成");

    // Holding the answer shows that the panel opens before its data has come. The late answer then
    // brings a message instead of a ranking, which must close the panel and still be readable.
    const auto held = game.server().hold("RankScore.AreaRank");
    game.tap("霸榜");
    game.expect("霸榜排名");
    held.answerEnvelope({{"Stat", 870702}, {"uiType", 1}, {"Message", "榜单整理中"}});
    game.expect("榜单整理中");
    game.expectGone("霸榜排名");
}

// What the rank boards look like on a screen, for `./dev tour`.
TEST(RankBoards, LookAsAnActivityUsesThem) {
    Client game = Client::inMainCity();
    const Group scene = func::getCurrentSceneGroup();
    const auto panel = tabPanel::createTabPanelNew(
        scene, {.board = {.sTitle = "排行榜", .isBlackRoundRect = true}, .tabCfg = {"个人排行", "排行奖励"}});
    const Json rows = Json::array({{{"name", "承天大帝"}, {"areaId", 1003}, {"score", 9800}},
                                   {{"name", "西域女王"}, {"areaId", 1004}, {"score", 8700}, {"isLazy", 1}},
                                   {{"name", "北境王"}, {"areaId", 1005}, {"score", 6100}},
                                   {{"name", "南海君"}, {"areaId", 1006}, {"score", 5000}, {"isLazy", 1}}});
    const Rect area = panel->area;
    const auto drawRanking = [area, rows](const gameUiMod::RankPage& page) {
        // With two pages seasonChoice counts from 0 and tabIndex from 1: choice 1 means page 2, so
        // page 1 says that the player takes no part and page 2 shows rank 12. A single page counts
        // as the player's own.
        const bool isMine = !page.isDouble || page.seasonChoice == page.tabIndex - 1;
        uiMod::newText(page.group, {isMine ? "我的排名：12" : "圣上未参与此榜单", 24}).at(screenMW(), page.posY + 30);
        // Hidden players are numbered among themselves, not by position: positions 2 and 4 become
        // 1 and 2. Being local, the count starts again for the other page.
        int lazyRank = 0;
        for (int position = 1; const Json& row : rows) {
            // Positions count from 1, so the first row lies at posY + 140 and the fourth at posY +
            // 380.
            const double y = page.posY + 60 + 80 * position;
            uiMod::newText(page.group, {text::cat(position), 26}).at(area.left() + 60, y);
            if (row["isLazy"].integer() == 1)
                gameUiMod::createLazySign(page.group, {.nModel = position <= 3 ? 1 : 0, .nLazyRank = ++lazyRank})
                    .at(screenMW(), y);
            else
                uiMod::newText(page.group, {row["name"].string(), 24}).at(screenMW(), y);
            uiMod::newText(page.group, {text::cat(row["score"].integer()), 24}).at(area.right() - 80, y);
            ++position;
        }
    };
    const auto drawRewards = [area](const gameUiMod::RankPage& page) {
        // Ends 90 above the area's bottom, leaving a strip in whose middle, 45 up, the button
        // sits.
        gameUiMod::createRankRewardView(page.group,
                                        {Rect::fromEdges(area.left(), page.posY, area.right(), area.bottom() - 90),
                                         {{1, 1, awards}, {2, 10, {awards.begin(), awards.begin() + 2}}}});
        // Grey on page 1, since seasonChoice 1 makes page 2 the player's own.
        myWidget::newButton(page.group, {.label = {"领取奖励"}, .isGray = page.tabIndex == 1})
            .at(screenMW(), area.bottom() - 45);
    };
    // Captures by reference and may run later than this call, so the locals it uses must live as
    // long as the panel.
    panel->tabPanelGroup->addCreateFunc(1, [&](Group tab) {
        // No rankList is given: a filled rankLazy is enough for two pages.
        gameUiMod::createDoubleRankView({.gParent = tab,
                                         .area = area,
                                         .rankData = {{"rankLazy", rows}},
                                         .seasonChoice = 1,
                                         .createRankDetail = drawRanking});
    });
    panel->tabPanelGroup->addCreateFunc(2, [&](Group tab) {
        gameUiMod::createDoubleRewardsView({.gParent = tab,
                                            .area = area,
                                            .rankReward = {{"rewardsLazy", rows}},
                                            .seasonChoice = 1,
                                            .createRankRewardDetail = drawRewards});
    });
    panel->tabPanelGroup->showTabContent(1);
    // Hangs on the panel's content rather than on a tab's group, so it can still be tapped after
    // the switch to the rewards tab.
    gameUiMod::createRankScoreBtn(panel->content, {.activityType = 3, .id = 22}).at(80, area.bottom() - 80);
    game.wait(500);
    game.expect("圣上未参与此榜单");
    game.expect("隐世君主2");
    game.tap("第二榜单");
    game.expect("我的排名：12");
    game.tap("排行奖励");
    game.expect("第2~10名");
    game.tap("第二榜单");
    game.expect("领取奖励");
    game.tap("霸榜");
    game.expect("本服霸榜值：");
    game.tap("kit/close");

    panel.remove();
    // Made before the box, so that the box lies over the mask.
    uiMod::createMaskLayer(scene);
    const auto box = gameUiMod::createCommonBottomBox(scene, {.height = screenH() - EX_T() - 200});
    uiMod::newText(box, {"1  承天大帝 开启了盛宴", 26}).at(0, 200);
    box->enableTap();
    // Added after enabling here and before it in the BottomBox test; both orders must work.
    box->addTaplistener([&] { box->slideOut(); });
    box->slideIn();
    game.wait(300);
    game.expect("开启了盛宴");
    game.tap("开启了盛宴");
    game.expectGone("开启了盛宴");
}

}
