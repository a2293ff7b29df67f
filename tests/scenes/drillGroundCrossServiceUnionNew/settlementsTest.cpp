/*
 * Tests the boxes that follow a fight: the account of a single or one-key fight, the final result,
 * the minister's report, the grade change and the prompt to spend an item. Most tests build a box
 * directly in mainGroup() from a small JSON reply or an options record, then look for its texts
 * and places on the screen. Where a box takes onRelease, a counter or flag shows whether and when
 * it ran, since the caller's next step hangs on it.
 */
#include <gtest/gtest.h>

#include "engine/display/input.hpp"
#include "launch/screen.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/settlements.hpp"
#include "support/awards.hpp"
#include "support/client.hpp"

namespace {

using namespace drillGround::component;

/// The next box may bear the same heading.
void closeBox(Client& game) {
    // A fixed wait is used because a heading shared by two boxes could not tell which of them is
    // showing.
    game.wait(600);
    game.tap(Point{20, 200});
}

}

TEST(DrillGroundSettlements, TheScoreCountsUpInSteps) {
    // The pairs agree with score * 30 / 700 rounded down, but at least 1: 46 gives 1.97 and so 1,
    // 47 gives 2.01 and so 2, and 0 is raised to 1.
    const std::pair<Count, Count> steps[] = {{700, 30}, {46, 1}, {47, 2}, {0, 1}};
    for (const auto& [score, step] : steps) EXPECT_EQ(scoreStep(score), step) << score;
}

TEST(DrillGroundSettlements, AWonFightLeadsToTheWipeOutOrTheScoreAndReleasesOnce) {
    // The second fight carries killAwards and so goes on to the wipe-out box; the first has none
    // and goes straight to the score.
    const struct {
        Json fight;
        std::string title, next;
    } cases[] = {
        {{{"isWin", 1}, {"winTimes", 3}, {"lastWinTimes", 2}}, "场获得额外奖励", "校场积分："},
        {{{"isWin", 1}, {"winTimes", 3}, {"awards", {{1, 4, 0, 5}}}, {"killAwards", {{1, 4, 0, 9}}}},
         "得到额外奖励",
         "恭喜圣上成功全歼【张三】"},
    };
    for (const auto& [fight, title, next] : cases) {
        Client game = Client::inMainCity();
        int released = 0;
        createFightSettleMentView(
            mainGroup(), readFightSettlement(fight),
            {.resultSettlement = ResultSettlement{.addScore = 40}, .name = "张三", .onRelease = [&] { ++released; }});
        game.expect(title);
        closeBox(game);
        game.expect(next);
        // Closing the first box must not release yet, because the second one still stands before
        // the caller's next step.
        EXPECT_EQ(released, 0);
        closeBox(game);
        game.wait(300);
        EXPECT_EQ(released, 1);
    }
}

TEST(DrillGroundSettlements, AMissingOutcomeWinsAOneKeyFightAndLosesTheFinalBox) {
    Client game = Client::inMainCity();
    createOnekeySettleMentView(mainGroup(), readOneKeySettlement({{"killNum", 3}, {"maxMinister", 5}}), {});
    game.expect("击杀敌方大臣：3/5");
    Client other = Client::inMainCity();
    // The false argument decides what a reply without isWin means: here it is a loss, while the
    // call above leaves the argument out and gets a win.
    createFinalResultBox(mainGroup(), readOneKeySettlement({}, false), {});
    other.expect("继续努力");
}

TEST(DrillGroundSettlements, ALongOneKeyAccountScrollsInItsWindowUnderTheHeadingAndATapCloses) {
    Client game = Client::inMainCity();
    // Six fight awards and ten streak awards make the account taller than its window, so that
    // there is something to scroll.
    Json fightAwards = Json::array(), streak = Json::array();
    for (int kind = 1; kind <= 6; ++kind) fightAwards.push({4, 1, kind, 2});
    for (int i = 0; i < 10; ++i) streak.push({2, 82, 0, 1});
    int released = 0;
    createOnekeySettleMentView(
        mainGroup(),
        readOneKeySettlement({{"killNum", 5}, {"maxMinister", 5}, {"fightAwards", fightAwards}, {"awards", streak}}),
        {.resultSettlement = ResultSettlement{.killNum = 5, .maxMinister = 5, .addScore = 66, .lvScore = 10},
         .onRelease = [&] { ++released; }});
    game.expect("战斗结算");
    game.wait(600);
    // The heading's place is the upper limit for every line of the account, so a line that slid
    // under it would fail here.
    const Rect heading = game.locate("恭喜获得");
    for (const Rect& line : game.placesOf("击杀敌方大臣："))
        EXPECT_GE(line.top(), heading.bottom()) << "the account starts below the heading";
    EXPECT_FALSE(game.sees("挑战书")) << "the streak's awards wait below the lines, inside the window";

    const Point middle = game.locate("战斗结算").center();
    game.drag(middle, {middle.x, middle.y - 600}, 600);
    game.wait(1500);
    EXPECT_EQ(released, 0) << "a drag only scrolls";
    const Rect streakTitle = game.locate("连胜奖励");
    for (const Rect& icon : game.placesOf("挑战书")) EXPECT_GE(icon.top(), streakTitle.bottom());
    EXPECT_FALSE(game.sees("君王等级分")) << "the first lines have scrolled out of the window";

    // The same finger that scrolled may now close: a tap without movement releases once and
    // removes the box.
    game.tap(streakTitle.center());
    game.wait(300);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(game.sees("连胜奖励"));
}

TEST(DrillGroundSettlements, ATouchThatEndsOrIsCancelledTenUnitsFromItsStartClosesTheAccount) {
    // Up to ten units in either direction still counts as a tap, so -10 closes and 12 does not.
    // Cancelling follows the same limit: 9 closes and 14 does not.
    const struct {
        bool isFinal;
        double rise;
        bool isCancelled, closes;
    } cases[] = {
        {false, 8, false, true}, {false, -10, false, true}, {false, 12, false, false}, {false, 0, true, true},
        {false, 9, true, true},  {true, 8, false, true},    {true, 0, true, true},     {true, 14, true, false},
    };
    for (const auto& [isFinal, rise, isCancelled, closes] : cases) {
        Client game = Client::inMainCity();
        int released = 0;
        const SettlementOptions options{.resultSettlement = ResultSettlement{.killNum = 1, .maxMinister = 5},
                                        .onRelease = [&] { ++released; }};
        if (isFinal) {
            createFinalResultBox(mainGroup(), readOneKeySettlement({}, false), options);
        } else {
            createOnekeySettleMentView(mainGroup(), readOneKeySettlement({{"isWin", 1}}), options);
        }
        game.expect("战斗结算");
        game.wait(600);
        const Point from = game.locate("战斗结算").center();
        input::touchBegan(from);
        // The movement is split into four steps, so a rise of 12 comes as four moves of 3. No
        // single move passes ten, and the account must stay open all the same, so the distance has
        // to be taken from the start of the touch.
        for (int step = 1; step <= 4; ++step) {
            game.frame();
            input::touchMoved({from.x, from.y - rise * step / 4});
        }
        game.frame();
        if (isCancelled) {
            // A cancelled touch brings no point of its own; the last move above has already
            // reached the full rise.
            input::touchCancelled();
        } else {
            input::touchEnded({from.x, from.y - rise});
        }
        game.wait(300);
        EXPECT_EQ(released, closes ? 1 : 0)
            << (isFinal ? "final " : "one-key ") << rise << (isCancelled ? " cancelled" : "");
    }
}

TEST(DrillGroundSettlements, AnItemThatIsLackingOffersCombiningOrSaysSo) {
    Client game = Client::inMainCity();
    bool isSpent = false;
    propMod::setPropNumber(136, 0);
    showPropView({.propId = 136, .nFightType = 5, .onRelease = [&] { isSpent = true; }});
    game.expect("是否要消耗");
    game.tap("确  定");
    game.expect("不足，无法通缉");
    // onRelease stands for a completed spending, so it must not run when the item is lacking, even
    // after the player has confirmed.
    EXPECT_FALSE(isSpent);
}

TEST(DrillGroundSettlements, TheMinistersReportFollowsTheStreak) {
    // A wipe-out earns the highest praise even with no wins. Otherwise the streak decides: 10
    // earns the same praise, 9 the middle answer and 0 the rebuke.
    const struct {
        int isAllKill;
        Count winTimes;
        std::string answer;
    } cases[] = {{1, 0, "爱卿真乃国之栋梁！"},
                 {0, 9, "爱卿辛苦了。"},
                 {0, 10, "爱卿真乃国之栋梁！"},
                 {0, 0, "朕要你有何用？退下！"}};
    for (const auto& [isAllKill, winTimes, answer] : cases) {
        Client game = Client::inMainCity();
        createFailDialog(mainGroup(), {.ministerId = 1, .isAllKill = isAllKill, .winTimes = winTimes, .addScore = 12});
        game.expect(answer);
        game.expect("校场积分+12");
    }
}

TEST(DrillGroundSettlements, AGradeChangeTellsARiseFromAFall) {
    Client game = Client::inMainCity();
    // Grades count downwards: going from 7 to 6 is a rise, told with state 1, and going from 6 to
    // 7 is a fall, told with state 0.
    showGradeChange(
        mainGroup(),
        {.state = 1, .beforeGrade = 7, .currentGrade = 6, .gradeAward = {{.bigType = 1, .smallType = 4, .num = 5}}});
    game.expect("升段奖励");
    Client other = Client::inMainCity();
    showGradeChange(mainGroup(), {.state = 0, .beforeGrade = 6, .currentGrade = 7});
    other.expect("段位变化");
}

TEST(DrillGroundSettlements, AWonFightsBandFitsItsLinesBelowTheHeading) {
    const struct {
        Json fight;
        const char* title;
    } cases[] = {
        {{{"isWin", 1}, {"winTimes", 3}, {"lastWinTimes", 2}, {"fightAwards", {{1, 54, 0, 5}}}}, "场获得额外奖励"},
        {{{"isWin", 1}, {"winTimes", 3}, {"awards", {{1, 4, 0, 11}, {1, 4, 0, 12}, {1, 4, 0, 13}, {1, 4, 0, 14}}}},
         "得到额外奖励"},
    };
    for (const auto& [fight, title] : cases) {
        Client game = Client::inMainCity();
        createFightSettleMentView(mainGroup(), readFightSettlement(fight), {});
        game.expect(title);
        game.wait(600);
        const Rect heading = game.locate("恭喜获得"), band = game.locate("kit/beam"), line = game.locate(title);
        EXPECT_GE(line.top(), heading.bottom()) << title;
        // The filled area starts as the title line and grows by each further line found, so one
        // check serves both fights although they show different lines.
        Rect filled = line;
        for (const char* last : {"+5", "额外奖励："})
            if (game.sees(last)) filled = filled.united(game.locate(last));
        // The four awards have different amounts so that the last, 14, can be found by its text;
        // it marks the lower end of the award row.
        if (game.sees("额外奖励：")) filled = filled.united(game.locate("14"));
        EXPECT_LT(band.bottom() - filled.bottom(), 90) << title << ": no empty room under the lines";
    }
}
