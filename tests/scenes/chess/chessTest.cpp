#include <gtest/gtest.h>

#include "engine/display/inspect.hpp"
#include "engine/widgets/scrollView.hpp"
#include "lib/common/characters.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "scenes/chess/cellDetails.hpp"
#include "scenes/chess/model.hpp"
#include "scenes/chess/records.hpp"
#include "server/periods.hpp"
#include "store/activities.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"
#include "support/longTexts.hpp"

namespace {

// The piece is found by the name of its image; its absence is how the tests recognise a board
// closed to throws.
constexpr auto piece = "progress_icon";
constexpr auto throwDice = "Checkerboard.ThrowDice";
constexpr Point die{375, 1034};
constexpr Millis patience = 30'000;

/// A returning player, whose Enter reply is changed in these fields.
void enter(Client& game, const Json& changes = {}) {
    // The edit is armed before the scene opens, because opening it sends Enter. The caller's
    // changes are merged last and can therefore override the two defaults.
    game.server().editNext("Checkerboard.Enter", [changes](Json& reply) {
        reply.edit("Body").merge({{"isFirst", 0}, {"isGet", 0}}).merge(changes);
    });
    game.open(Scene::SCENE_CHESS);
}

Json& serverState(Client& game) { return game.server().player().edit("chess"); }
/// He holds that many dice of the round that runs, as the days and adverts of the round gave them to him.
void holdDice(Client& game, Count dice) {
    // A round is identified by the time it begins, so the dice are stored together with that time.
    const Count round = server::calendar::roundOf(server::calendar::boardGame, game.server().world().now()).begin;
    serverState(game).merge({{"round", round}, {"dice", dice}});
}
/// The stand-in's clock in the last hour of the round's throws, when its rivals' every notice has been made.
void lateInTheThrows(Client& game) {
    server::World& world = game.server().world();
    // Moves the clock to one hour before the round's end, wherever it stood: with 25 hours left it
    // goes forward by 24, and with half an hour left it goes back by half an hour.
    world.clockOffset +=
        server::calendar::roundOf(server::calendar::boardGame, world.now()).end - server::calendar::hour - world.now();
}

// The faces are used up one per throw, in the order given.
void loadDice(Client& game, const std::vector<int>& faces) { serverState(game).set("loadedDice", faces); }

void pickChests(Client& game) {
    game.expect("kit/chest", patience);
    game.wait(4000);
    // Three picks, as many as the awards that the chest's own box promises.
    for (int pick = 0; pick < 3; ++pick) game.tapNth("kit/chest.png", 1);
}

/// Rows and columns of the page in sight, from 1.
void expectPieceOn(Client& game, int row, int column) {
    // Cells are 108 apart. Row 4, column 1, where a new piece stands, has its centre at x 108 and
    // y 284 + 3 * 108 = 608; the piece may be off by less than 12.
    const Point cell{108.0 * column, 284.0 + 108 * (row - 1)};
    EXPECT_LT(game.locate(piece).center().distanceTo(cell), 12) << "row " << row << ", column " << column;
}

}

TEST(BoardGame, AFirstVisitGrantsTheDailyDieAndToursTheThreeBoards) {
    Client game = Client::inMainCity();
    holdDice(game, 40);
    game.open(Scene::SCENE_CHESS);
    game.expect("活动期间每日进入活动获得骰子x1");
    dismissRewards(game, congratulation, patience);
    game.expect("棋局（三）");
    // The tour is still open here, so this tap on the die ends the tour instead of throwing. The
    // empty list of throws below proves it.
    game.tap(die);
    game.expectGone("棋局等级越高");

    EXPECT_TRUE(game.server().sent(throwDice).empty());
    // 40 held and 1 granted for the day.
    game.expect("数量: 41");
    expectPieceOn(game, 4, 1);
}

TEST(BoardGame, OneVisitPlaysTheWholeBoard) {
    Client game = Client::inMainCity();
    holdDice(game, 40);
    game.open(Scene::SCENE_CHESS);
    dismissRewards(game, congratulation, patience);
    game.expectGone("棋局等级越高", patience);
    const Count goldBefore = roleRtUtils::getGoldNum();

    // From the first cell, 3 leads to step 4, which pays gold; 2 leads to step 6, a chest; 4 leads
    // to step 10, a game that sends the piece back to step 6.
    loadDice(game, {3, 2, 4});
    game.tap(die);
    dismissRewards(game, congratulation, patience);
    game.wait(2000);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 10);

    game.tap(die);
    pickChests(game);
    dismissRewards(game, congratulation, patience);
    game.wait(2000);
    // 6 points from the throw of 3 and 20 from the chest's awards.
    EXPECT_EQ(gConfigure::chess().point, 6 + 20);

    game.tap(die);
    game.expect("game_1", patience);
    game.expect("已回原位置", patience);
    expectPieceOn(game, 4, 6);
    // 40 held plus the daily die, less three throws. Being sent back returns no die.
    game.expect("数量: 38");

    // With a target of 120, three ones at 2 points a pip lead from 114 to exactly 120, so the
    // upgrade is due at the third throw and not before.
    serverState(game).set("point", 114);
    loadDice(game, {1, 1, 1});
    const std::size_t throwsBefore = game.server().sent(throwDice).size();
    game.tap("check_1");
    game.tap(die);
    game.expect("棋局升级", patience);
    // Counted from the throws already made by hand. A single tap starts all three, as check_1
    // turns on automatic throwing.
    EXPECT_EQ(game.server().sent(throwDice).size(), throwsBefore + 3);
    game.tap("确  定");
    game.wait(1000);
    // The next board is another page, on which the piece begins in row 2, column 1.
    expectPieceOn(game, 2, 1);

    game.tap("chess_award");
    game.tap("累计投掷骰子次数");
    game.tap("领取奖励");
    dismissRewards(game, congratulation, patience);
    game.tap("kit/close");
    EXPECT_EQ(game.server().lastSent("Checkerboard.GetLevelReward")["Id"], 6);
    // Closing the achievements has to leave the player in the scene, not close the board along
    // with them.
    EXPECT_TRUE(game.isIn(Scene::SCENE_CHESS));
}

TEST(BoardGame, AThrowWalksPaysAndLetsAnAchievementBeClaimed) {
    Client game = Client::inMainCity();
    holdDice(game, 40);
    enter(game);
    const Count goldBefore = roleRtUtils::getGoldNum();
    loadDice(game, {3});
    game.tap(die);
    // 40 held, 1 more for the day's visit and 1 spent on this throw.
    game.expect("数量: 40");
    dismissRewards(game, congratulation, patience);
    game.wait(2000);
    expectPieceOn(game, 3, 3);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 10);
    EXPECT_EQ(gConfigure::chess().point, 6);
    // The points still missing: 120 less the 6 just earned.
    game.expect("114");

    game.tap("award_box2");
    game.expect("投掷次数: 1");
    game.tourStop();
    game.tap("kit/close");
    game.tap("rank1.png");
    game.expect("承天大帝");
    game.tap("kit/close");

    game.tap("chess_award");
    game.tap("累计投掷骰子次数");
    game.expect("(1/1)");
    // The next level, of ten throws, stays hidden until the first has been claimed.
    EXPECT_FALSE(game.sees("(1/10)"));
    game.tap("领取奖励");
    dismissRewards(game, congratulation, patience);
    game.expect("(1/10)");
    game.tap("全服奖励");
    game.tap("一键领取");
    // Its gold stands as one award.
    game.expect("恭喜获得");
    EXPECT_EQ(game.count("元宝"), 1);
    dismissRewards(game, congratulation, patience);
    // Of the server-wide levels, the world's throws have reached one by noon of the round's third day: 20 gold.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 10 + 20 + 20);
    game.tap("排名奖励");
    game.expect("尚未开始领奖");
    game.tap("kit/close");
    game.expect(std::to_string(roleRtUtils::getGoldNum()));
    // With both kinds of award claimed and the ranking not yet payable, no dot may remain.
    EXPECT_FALSE(game.sees("red_dot"));
}

TEST(BoardGame, ALandingOnPointsShowsThemWithTheThrowsPointsAsOneAward) {
    Client game = Client::inMainCity();
    enter(game);
    // The board may show this word itself, so the count before the throw is subtracted.
    const int pointsShown = game.count("积分");
    loadDice(game, {4});
    game.tap(die);
    game.expect("恭喜获得", patience);
    // The cell's points and the throw's stand as one icon with its name.
    EXPECT_EQ(game.count("积分") - pointsShown, 2);
}

TEST(BoardGame, AChestPaysWhatItsReplyGivesAndAFailedChoiceFreesTheBoard) {
    Client game = Client::inMainCity();
    enter(game);
    game.tapNth("box1.png", 1);
    game.expect("神秘小宝箱");
    EXPECT_EQ(game.server().lastSent("Checkerboard.CheckTreasureChest")["Position"], Json({1, 5}));
    game.tap("close");
    game.tapNth("chess_game", 1);
    game.expect("获得当前棋局中随机两种奖励");
    game.tap("close");

    loadDice(game, {5});
    // The reply to the choice is lost. The throw has landed on the chest, but nothing has been
    // awarded yet.
    game.server().dropNext("Checkerboard.ReceiveTreasureChestRewards");
    game.tap(die);
    pickChests(game);
    game.tap("确");
    // This works only if the failed choice no longer locks the board.
    game.tap("kit/close");
    EXPECT_FALSE(game.isIn(Scene::SCENE_CHESS));
    // The points of a chest come with its own reply, not with the throw, so they are still 0.
    EXPECT_EQ(gConfigure::chess().point, 0);

    enter(game);
    // Entering again offers the unclaimed chest at once, with no second throw.
    pickChests(game);
    dismissRewards(game, congratulation, patience);
    EXPECT_EQ(gConfigure::chess().point, 20);
    game.wait(3000);
    // 120 less the chest's 20 points.
    game.expect("100");
}

TEST(BoardGame, ALuckyThrowCostsOneDiePaysOnlyItsBonusHopsAndReturns) {
    Client game = Client::inMainCity();
    holdDice(game, 40);
    enter(game, {{"currentLoc", {1, 16}}});
    const Count goldBefore = roleRtUtils::getGoldNum();
    // One hop: the cell it ends on, and the same amount as gold and as points, so that any entry
    // paid by mistake shows up in both sums.
    const auto entry = [](int step, int gold) {
        return Json({{"dice", 2}, {"location", {1, step}}, {"award", {{1, 4, 0, gold}}}, {"point", gold}});
    };
    // The first entry is the landing that starts the lucky run and its 50 must not be paid; the
    // two bonus hops pay 7 and 3.
    game.server().replyNext(throwDice, {{"isLuck", 1}, {"award", {entry(2, 50), entry(4, 7), entry(4, 3)}}});
    game.tap(die);
    game.expect("game_4", patience);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore);
    game.expect(congratulation, patience);
    // Read while the first pop-up is open: the first hop has been paid, the second has not.
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 7);
    game.expect("已回原位置", patience);

    // Back on the cell of step 16 where the visit began, not on step 2 or 4 of the hops.
    expectPieceOn(game, 3, 2);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 10);
    // The whole run costs one die, although three entries came back: 40 + 1 - 1.
    game.expect("数量: 40");
    // Points follow the same rule as gold: 7 + 3 are counted, which leaves 110 of 120.
    game.expect("110");
}

TEST(BoardGame, AThrowPaysOnceEvenWhenThePlayerIsTakenAway) {
    // Covers both orders: the reply is released before the scene changes, or after the scene is
    // gone. Either way the gold has to rise by 10 exactly, neither lost nor paid twice.
    for (const bool isReplyLate : {false, true}) {
        Client game = Client::inMainCity();
        enter(game);
        const Count goldBefore = roleRtUtils::getGoldNum();
        loadDice(game, {3});
        const auto reply = game.server().hold(throwDice);
        game.tap(die);
        if (!isReplyLate) reply.release();
        game.open(Scene::SCENE_THRONE);
        if (isReplyLate) reply.release();
        game.wait(5000);
        EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 10) << isReplyLate;
    }
}

TEST(BoardGame, AutomaticThrowingRunsUntilTheUpgradeBox) {
    Client game = Client::inMainCity();
    holdDice(game, 40);
    // Set before the visit, so that the board opens with it.
    serverState(game).set("point", 105);
    enter(game);
    // The faces add up to 4, so the third throw ends on the cell that a single 4 reaches from the
    // start, one that pays points. The pips alone give 2 + 4 + 2 and would stop at 113, short of
    // 120; that cell's points bring the upgrade.
    loadDice(game, {1, 2, 1});
    game.tap("check_1");
    game.tap(die);
    game.expect("停  止");
    game.expect("棋局升级", patience);
    // The upgrade box ends the sequence: no fourth throw is sent behind it.
    EXPECT_EQ(game.server().sent(throwDice).size(), 3u);
    EXPECT_FALSE(game.sees("停  止"));

    game.tap("暂不升级");
    // Declining takes back the prompt but not the upgrade, which stays open through its button on
    // the board.
    EXPECT_FALSE(gConfigure::chess().isShowUpgrade);
    game.tap("upgrade.png");
    game.tap("确  定");
    game.wait(1000);
    expectPieceOn(game, 2, 1);
    EXPECT_FALSE(game.sees("upgrade.png"));
}

TEST(BoardGame, TheStopButtonEndsTheSequenceEvenOnALandingWithoutAwards) {
    Client game = Client::inMainCity();
    enter(game);
    // The entry carries no award list, so the sequence has to end properly without a landing award
    // to wait for.
    game.server().replyNext(throwDice, {{"nextLv", 9}, {"award", Json::array({{{"dice", 1}, {"location", {1, 1}}}})}});
    game.tap("check_1");
    game.tap(die);
    game.tap("停  止");
    dismissRewards(game, congratulation, patience);
    // Leaving succeeds only once the sequence has let go of the board; a single recorded throw
    // shows that no further one was started.
    game.tap("kit/close");
    EXPECT_FALSE(game.isIn(Scene::SCENE_CHESS));
    EXPECT_EQ(game.server().sent(throwDice).size(), 1u);
}

TEST(BoardGame, AThrowIsRefusedForLackOfDiceBeforeTheTimeWindow) {
    // The first case breaks both rules and expects the message about dice, which fixes the order
    // of the checks. An end at second 1 is long past, and a beginning at 4'000'000'000 is far
    // ahead.
    const std::pair<Json, const char*> cases[] = {{{{"diceCount", 0}, {"endTime", 1}}, "骰子数不足"},
                                                  {{{"endTime", 1}}, "活动已结束"},
                                                  {{{"beginTime", 4'000'000'000}}, "活动未开始"}};
    for (const auto& [changes, toast] : cases) {
        Client game = Client::inMainCity();
        enter(game, changes);
        game.tap(die);
        game.expect(toast);
        EXPECT_TRUE(game.server().sent(throwDice).empty());
    }
}

TEST(BoardGame, AnAdvertAddsItsDie) {
    Client game = Client::inMainCity();
    holdDice(game, 40);
    enter(game);
    game.tap("btn_advertise");
    game.tap("领 取");
    // 40 held, 1 for the day and 1 for the advert.
    game.expect("数量: 42", patience);
}

TEST(BoardGame, OnlyADragOfMoreThanFiftyTurnsThePage) {
    Client game = Client::inMainCity();
    enter(game);
    // Exactly 50 to the left: the page has to stay, as the piece in its first cell shows. The next
    // drag, of 60, is past the limit.
    game.drag({400, 900}, {350, 900});
    game.wait(600);
    expectPieceOn(game, 4, 1);
    game.drag({400, 900}, {340, 900});
    game.wait(600);
    EXPECT_EQ(game.count("chess_arrow"), 2);
}

TEST(BoardGame, NoticesComeTenAtATime) {
    Client game = Client::inMainCity();
    // The clock is moved before the visit so that the list already holds enough notices to need a
    // second page.
    lateInTheThrows(game);
    enter(game);
    game.tap("意气风发");
    game.expect("点击查看更多");
    for (int swipe = 0; swipe < 4; ++swipe) game.drag({375, 1250}, {375, 750});
    game.wait(1500);
    game.tap("加载更多");
    // The next page is asked for by the id of the oldest notice loaded. Ten notices ending at 15
    // run from 24 down.
    EXPECT_EQ(game.server().lastSent("Checkerboard.GetAllNotices")["Id"], 15);
    game.tap("点击查看更多");
    game.expect("detail_line");
    EXPECT_EQ(game.server().lastSent("Checkerboard.GetAllNotices")["Type"], 3);
}

TEST(BoardGame, AFestiveThemeNamesTheBoardAndItsEmptyNoticeLine) {
    for (const auto& [theme, title] : {std::pair{"Christmas", "圣诞探宝"}, {"NewYear", "春节夺宝"}}) {
        Client game = Client::inMainCity();
        // The theme is set between creating the client and opening the scene, as the board takes
        // its title from it on opening.
        gConfigure::chess().theme = theme;
        // A 0 in place of a notice means that there is none, and the line falls back to the
        // theme's greeting.
        enter(game, {{"notice", 0}});
        game.expect(std::string(title) + "，静候圣上探索~");
        game.tourStop();
    }
}

// On the round's day of claims, as the calendar has it: the board says that its throws have ended on their last day,
// counts down to the end of the claims, shows no die to throw and pays the place that the round's throws reached.
TEST(BoardGame, OnItsDayOfClaimsTheBoardIsClosedAndPaysItsRanks) {
    Client game = Client::inMainCity();
    holdDice(game, 5);
    enter(game);
    // One throw is needed in the round, as the ranking pays for the points made in it.
    loadDice(game, {3});
    game.tap(die);
    dismissRewards(game, congratulation, patience);
    game.wait(2000);
    game.tap("kit/close");

    const server::Period round = server::calendar::roundOf(server::calendar::boardGame, game.server().world().now());
    // Times are in seconds and the suspension is in milliseconds. The player comes back one hour
    // after the last throw was allowed.
    game.suspendFor((round.end + server::calendar::hour - game.server().world().now()) * 1000);
    game.open(Scene::SCENE_CHESS);
    game.expect("( 活动已结束 )");
    game.expect("活动开启时间：2025.12.30-2026.01.05(0:00-24:00)");
    // One hour of the 24 for claims is gone, so slightly less than 23 remain. The text stops at
    // 22:5 to match 22:50 to 22:59, which leaves the test ten minutes to run.
    game.expect("领奖倒计时: 22:5");
    EXPECT_FALSE(game.sees(piece));
    EXPECT_FALSE(game.sees("btn_advertise")) << "no advert's die for a board closed to throws";

    const Count goldBefore = roleRtUtils::getGoldNum();
    game.tap("奖励");
    game.tap("排名奖励");
    game.expect("领奖倒计时 : 22:5");
    game.tap("领取奖励");
    dismissRewards(game, congratulation, patience);
    game.expect("stamp/geted");
    EXPECT_GT(roleRtUtils::getGoldNum(), goldBefore);
    EXPECT_EQ(game.server().sent(throwDice).size(), 1u) << "the throw of the round alone";
}

TEST(BoardGame, AfterTheEndOnlyTheRankAwardIsLeft) {
    Client game = Client::inMainCity();
    enter(game, {{"isOpen", -1}});
    game.expect("领奖倒计时: ");
    EXPECT_FALSE(game.sees(piece));

    const Count goldBefore = roleRtUtils::getGoldNum();
    // Both replies are queued before the taps: opening the achievements uses the first, claiming
    // the rank uses the second.
    game.server().replyNext("Checkerboard.FindAchievementReward", {{"personReward", {{"isGet", 0}, {"myRank", 2}}}});
    // The last number of an award is its amount, hence the 1500 gold expected at the end.
    game.server().replyNext("Checkerboard.ReceiveRankRewards", Json::array({{1, 4, 0, 1500}}));
    game.tap("chess_award");
    game.tap("排名奖励");
    game.expect("领奖倒计时 : ");
    game.tap("领取奖励");
    dismissRewards(game, congratulation, patience);
    game.expect("stamp/geted");
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 1500);
}

TEST(BoardGame, TheRankingShowsBadgesOnlyWhereAllowedAndAnUnrankedPlayerAsSuch) {
    Client game = Client::inMainCity();
    enter(game, {{"getAwards", {{1, 4, 0, 10}}}});
    // 甲 has no display flag and counts as allowed, 乙 forbids his badge, and 丙 has level 0, for
    // which no badge is drawn.
    const Json rows = Json::array({{{"name", "甲"}, {"score", 30}, {"vip", 3}},
                                   {{"name", "乙"}, {"score", 20}, {"vip", 5}, {"isDisplayVip", false}},
                                   {{"name", "丙"}, {"score", 10}, {"vip", 0}}});
    game.server().replyNext("Checkerboard.PersonalRank", {{"myRank", 0}, {"rank", rows}});
    game.tap("rank1.png");
    // The last row is awaited first, so the missing badges below are not merely rows that have yet
    // to appear.
    game.expect("丙");
    EXPECT_TRUE(game.sees("VIP3"));
    EXPECT_FALSE(game.sees("VIP5"));
    EXPECT_FALSE(game.sees("VIP0"));
    // Rank 0 stands for a player outside the ranking, not for a place above the first.
    game.expect("未上榜");
    EXPECT_TRUE(game.sees("我的积分："));
    EXPECT_TRUE(game.sees("0"));
    game.tap("kit/close");

    game.server().replyNext("Checkerboard.PersonalRank", {{"myRank", 0}, {"rank", Json::array()}});
    game.tap("rank1.png");
    game.expect("暂无排行榜数据");
    game.tap("kit/close");

    game.server().replyNext("Checkerboard.GetPersonalRecords", Json::array());
    game.tap("award_box2");
    game.expect("投掷次数: 0");
    game.expect("暂无奖励记录");
}

TEST(BoardGame, AFailedLookAtTheAchievementsClosesThemAndClearsTheBoardsDot) {
    Client game = Client::inMainCity();
    // Both flags are set, so the dot is lit before the look. The refusal has to put it out as well
    // as close the panel.
    enter(game, {{"isCanGet", {1, 1}}});
    EXPECT_TRUE(game.sees("red_dot"));
    game.server().refuseNext("Checkerboard.FindAchievementReward", "活动数据异常");
    game.tap("chess_award");
    game.expect("活动数据异常");
    game.tap("确");
    EXPECT_TRUE(game.isIn(Scene::SCENE_CHESS));
    EXPECT_FALSE(game.sees("棋局奖励"));
    EXPECT_FALSE(game.sees("red_dot"));
}

TEST(BoardGame, TheOpenedNoticeListGivesTheBottomLineItsNewestNotice) {
    // Ids fall from the newest notice to the oldest, so the one with id 3 is the one the bottom
    // line has to take over.
    const auto notice = [](int id, const char* name) {
        return Json({{"id", id}, {"name", name}, {"award", {{1, 4, 0, 5}}}, {"awardLv", 1}, {"time", 0}});
    };
    // In the second case a plain 0 stands where the list should be. It reads as an empty list, and
    // the bottom line keeps the name it had.
    const std::pair<Json, const char*> cases[] = {{Json::array({notice(3, "甲"), notice(2, "乙")}), "甲"},
                                                  {Json(0), "靖海王"}};
    for (const auto& [notices, bottomName] : cases) {
        Client game = Client::inMainCity();
        lateInTheThrows(game);
        enter(game);
        game.server().replyNext("Checkerboard.GetAllNotices", {{"notices", notices}, {"rare", 0}});
        game.tap("意气风发");
        game.expect(notices.isArray() ? "乙" : "暂无相关内容");
        // Two notices are less than a page and the count of rare ones is 0, so neither button has
        // anything more to fetch.
        EXPECT_FALSE(game.sees("加载更多"));
        EXPECT_FALSE(game.sees("点击查看更多"));
        game.tap(Point{375, 200});

        loadDice(game, {3});
        game.tap(die);
        dismissRewards(game, congratulation, patience);
        game.expect(bottomName);
        EXPECT_FALSE(game.sees(notices.isArray() ? "靖海王" : "甲")) << bottomName;
    }
}

TEST(BoardGame, OfCountlessAchievementsTheFirstThousandOfEachListAreKeptInTheirOrder) {
    Client game = Client::inMainCity();
    Json achievements = Json::array();
    // The ids equal the positions, so the last id kept shows both the cut and the order.
    for (int id = 1; id <= 20'000; ++id) achievements.push({{"id", id}, {"currentProgress", 0}});
    game.server().replyNext("Checkerboard.FindAchievementReward",
                            {{"persons", achievements}, {"servers", achievements}, {"personReward", Json::object()}});
    const auto model = std::make_shared<chess::Model>();
    bool found = false;
    model->request_6504({.onSuccess = [&found] { found = true; }});
    ASSERT_TRUE(game.waitUntil([&found] { return found; }));
    for (const chess::Achievements* list : {&model->chess->personList, &model->chess->serverList}) {
        // Asserted before the last entry is read, since an empty list has none.
        ASSERT_EQ(list->size(), 1000U);
        EXPECT_EQ(list->back().id, 1000);
    }
}

/// A claim of a level that a new reply has taken away is not sent, and fails; a refused chest fails at the refusal,
/// before its pop-up is read. Each ends once.
TEST(BoardGame, AClaimOfAVanishedLevelAndARefusedChestEachFailAndEndOnce) {
    using Calls = std::vector<std::string>;
    Client game = Client::inMainCity();
    // Drops what the client sent while starting, so the check for an unsent claim sees this test's
    // requests alone.
    game.server().forgetSent();
    const auto model = std::make_shared<chess::Model>();
    Calls calls;
    // The name is copied into the callback, which may run long after this call; the list is shared
    // by reference.
    const auto note = [&calls](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    model->request_6505(404, 0,
                        {.onSuccess = [&](const Awards&) { calls.push_back("success"); },
                         .onFail = note("fail"),
                         .onEnd = note("end")});
    // Compared right after the call, with no waiting: level 404 is not in the model, so the
    // failure is reported before any request goes out.
    EXPECT_EQ(calls, (Calls{"fail", "end"}));
    EXPECT_TRUE(game.server().sent("Checkerboard.GetLevelReward").empty());

    calls.clear();
    game.server().refuseNext("Checkerboard.ReceiveTreasureChestRewards", "不行");
    model->request_6507({1}, {.onSuccess = [&](const chess::Prize&) { calls.push_back("success"); },
                              .onFail = note("fail"),
                              .onEnd = note("end")});
    // The two calls arrive while the refusal's pop-up is still open. Dismissing it afterwards must
    // not add a third.
    ASSERT_TRUE(game.waitUntil([&] { return calls.size() == 2; }, patience));
    EXPECT_EQ(calls, (Calls{"fail", "end"}));
    game.tap("确");
    game.wait(500);
    EXPECT_EQ(calls, (Calls{"fail", "end"}));
}

TEST(BoardGame, TheBoardReadsTheCellsOfItsThreeLevelsAlone) {
    Client game = Client::inMainCity();
    Json levels = Json::array();
    // Five levels of two cells each: the first cell carries an award, the second a plain number.
    for (int level = 1; level <= 5; ++level) levels.push(Json::array({Json::array({1, 4, 0, 50}), 3}));
    game.server().editNext("Checkerboard.Enter", [&levels](Json& reply) { reply.edit("Body").set("awards", levels); });
    const auto model = std::make_shared<chess::Model>();
    bool entered = false;
    model->request_6500({.onSuccess = [&entered] { entered = true; }});
    ASSERT_TRUE(game.waitUntil([&entered] { return entered; }));
    std::vector<std::pair<int, int>> places;
    for (const auto& [place, cell] : model->chess->awards) places.emplace_back(place.level, place.step);
    // Levels and steps are counted from 1. Levels 4 and 5 are dropped, which leaves 3 * 2 places.
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
}

TEST(BoardGame, ATabOfAThousandAchievementsMakesTheRowsNearItsWindow) {
    // Returns the number of display objects once the tab is open. Without a number the server's
    // own list is used, as the measure to compare with.
    const auto openWith = [](Client& game, std::optional<int> achievements) {
        if (achievements) {
            Json rows = Json::array();
            for (int row = 0; row < *achievements; ++row) rows.push({{"id", 1}, {"currentProgress", 0}});
            game.server().editNext("Checkerboard.FindAchievementReward",
                                   [rows](Json& reply) { reply.edit("Body").set("persons", rows); });
        }
        enter(game);
        game.tap("chess_award");
        game.expect("全服奖励");
        game.wait(300);
        return display::objectCount();
    };
    int objectsOfFew = 0;
    {
        Client few = Client::inMainCity();
        objectsOfFew = openWith(few, std::nullopt);
    }
    Client many = Client::inMainCity();
    // A thousand rows of even one object each would exceed the allowance of 500, so making all of
    // them fails here.
    EXPECT_LT(openWith(many, 1000), objectsOfFew + 500) << "rows for the window and a few lengths beyond it";
    const int rowsMade = many.count("minister_list_box");
    for (int drag = 0; drag < 20; ++drag) many.drag({375, 1100}, {375, 300}, 100);
    EXPECT_GT(many.count("minister_list_box"), rowsMade) << "rows made as the list scrolls";
}

/// A chest whose reply names thousands of candidates: its window of icons makes those near it, as many as for a
/// handful, and the last one once the window scrolls to the end.
TEST(BoardGame, AChestOfThousandsOfCandidatesMakesTheIconsNearItsWindow) {
    const auto openWith = [](Client& game, int candidates) {
        enter(game);
        // All icons show 7 except the last, so 4321 on screen proves that the last icon has been
        // made.
        Awards awards(candidates, AwardTuple{AwardKind::item, 2, 0, 7});
        awards.back().num = 4321;
        // Counted after entering, so the difference is the box alone and not the board beneath it.
        const int before = display::objectCount();
        chess::createBoxDetail(awards, chess::Special::smallChest);
        game.wait(300);
        return display::objectCount() - before;
    };
    int objectsOfFew = 0;
    {
        Client few = Client::inMainCity();
        objectsOfFew = openWith(few, 12);
    }
    Client many = Client::inMainCity();
    // 2000 candidates are about 167 times the 12 of the small box. Staying under 20 times as many
    // objects is impossible if an icon is made for each.
    EXPECT_LT(openWith(many, 2000), objectsOfFew * 20) << "icons for the window and a few lengths beyond it";
    EXPECT_FALSE(many.sees("4321"));
    const Point inWindow = many.locate("可获得以下随机3种奖励").center() + Point{-187.5, 84};  // the first icon
    Ref<ScrollView> window;
    // The window has no name to look up, so it is taken from the first listener under the icon
    // that lies inside a scroll view.
    for (const Object& listener : display::listenersAt(inWindow))
        if (!window) window = ScrollView::around(listener);
    ASSERT_TRUE(window);
    window->scrollTo(ScrollView::Edge::bottom, 0);
    many.wait(300);
    EXPECT_TRUE(many.sees("4321")) << "the last icon, made as the window reaches it";
}

TEST(BoardGameRecords, AFlagSentAsABooleanReadsAsItsNumberDoes) {
    // The same visit written with booleans and with numbers; both have to read alike.
    for (const char* const visitText : {R"({"isFirst": true, "isGet": false, "isCanGet": [true, false]})",
                                        R"({"isFirst": 1, "isGet": 0, "isCanGet": [1, 0]})"}) {
        SCOPED_TRACE(visitText);
        const chess::Visit visit = chess::readVisit(*Json::parse(visitText));
        EXPECT_TRUE(visit.isFirst);
        EXPECT_FALSE(visit.isGet);
        // The first flag of the pair is for the personal awards, the second for the server-wide
        // ones.
        EXPECT_TRUE(visit.isCanGet.personal);
        EXPECT_FALSE(visit.isCanGet.serverWide);
    }
    EXPECT_TRUE(chess::readThrow(*Json::parse(R"({"isLuck": true})")).isLuck);
    const chess::Achievement achievement =
        chess::readAchievement(*Json::parse(R"({"levels": [{"isGet": true}, {"isGet": 1}, {"isGet": false}]})"));
    // The three levels are indexed below, so a shorter list has to end the test here.
    ASSERT_EQ(achievement.levels.size(), 3u);
    EXPECT_TRUE(achievement.levels[0].isGet);
    EXPECT_TRUE(achievement.levels[1].isGet);
    EXPECT_FALSE(achievement.levels[2].isGet);
}

// The notice pages pile up as the player reads back; each row keeps of its name no more than it draws.
TEST(Chess, ANoticeRowKeepsOfItsNameWhatItDraws) {
    const std::string huge = longText("棋", 100'000);
    const chess::NoticePage page = chess::readNoticePage({{"notices", Json::array({{{"id", 7}, {"name", huge}}})}});
    // Stops the test before the first notice is read if the page came back empty.
    ASSERT_EQ(page.notices.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure prints the number of bytes kept rather than
    // the huge name itself.
    EXPECT_TRUE(page.notices[0].name == common::clipped(huge, common::longestRowText))
        << page.notices[0].name.size() << " bytes kept";
    EXPECT_EQ(page.notices[0].id, 7);
}
