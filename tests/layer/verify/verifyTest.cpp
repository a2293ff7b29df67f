/*
 * Plays the account check's puzzles as a player would and tests how their boards are dealt. A
 * fixture opens a puzzle by its type, and a counter behind the success callback tells whether the
 * player was let through. Wrong answers are counted in the shared configuration and the lock is
 * kept in the saved file, so both reach beyond a single puzzle.
 */
#include <numeric>
#include <set>

#include "engine/core/text.hpp"
#include "engine/display/inspect.hpp"
#include "launch/screen.hpp"
#include "layer/verify/deals.hpp"
#include "layer/verify/puzzles.hpp"
#include "modules/system/storageMod.hpp"
#include "store/role.hpp"
#include "support/accountPlay.hpp"

using namespace globalFunction;

namespace {

constexpr auto puzzleWords = "检测到您的账号存在异常";
constexpr auto sendVerdict = "Basic.VerifySumCaptcha";

/// The topmost picture whose path holds that text.
Object picture(std::string_view path) {
    // Takes the first match, and gives back an empty object when no picture fits.
    for (const display::Sight& sight : display::sights())
        if (text::contains(sight.text, path)) return sight.object;
    return {};
}

// Enters digits on the number pictures. The pictures are listed anew for every digit, since a tap
// may change the screen, and the loop stops at the first match so that a digit is tapped once. The
// slash in the file name keeps 1 from matching 21. A digit without a picture is passed over
// silently.
void tapDigits(Client& game, std::string_view digits) {
    for (const char digit : digits) {
        const std::string file = text::format("/{}.png", digit);
        for (const display::Sight& sight : display::sights()) {
            if (!sight.text.starts_with("assets/unpack/num/") || !sight.text.ends_with(file)) continue;
            game.tap(sight.bounds.center());
            break;
        }
    }
}

// Every test gets a fresh client. The callback captures the fixture, so passes adds up over all
// puzzles of one test.
struct Verification : testing::Test {
    void show(int examType) {
        showOneVerify({.verifySuccessAfter = goOn, .eventId = 7, .examData = {{"examType", examType}}});
        game.expect(puzzleWords);
    }
    Json lastVerdict() { return game.server().lastSent(sendVerdict)["IsVerify"]; }

    Client game = Client::inMainCity();
    int passes = 0;
    Fn<void()> goOn = [this] { ++passes; };
};

}

TEST_F(Verification, ThreeWrongAnswersLockForFiveMinutesAlsoAcrossARelaunch) {
    enterDoor(game, "实名登记");
    submitRealName(game, "李世民", lawfulIdentity);
    game.tap("确");
    game.expect("您的答案");
    // First wrong answer: confirmed with nothing entered, so the request has the type but no
    // answer.
    game.tap("确认");
    EXPECT_EQ(game.server().lastSent("Basic.NewVerifySumCaptcha")["examData"], (Json{{"examType", 1}}));
    game.tap("五个");
    game.tap("确 认");
    game.expect("正面朝上");
    // A grip to the right of the wheel's centre; pulling it down turns the picture. The loop below
    // stops once the picture is nearer to upside down than to upright, which makes the third
    // answer surely wrong.
    const Point start = game.locate("emoji/s_").center() + Point{100, -90};
    while (std::abs(picture("emoji/s_").parent().rotation() - 180) > 90) game.drag(start, start + Point{0, 100});
    game.tap("提  交");
    game.expect("验证失败");
    game.tap("确");
    game.expect("头像框");

    game.relaunch();
    game.logIn();
    game.expect("圣上还未绑定账号");
    game.expectGone("圣上还未绑定账号");
    // Reset before the door opens, because the following steps need the puzzle with the answer
    // box.
    game.server().player().set("latestExam", 0);
    enterDoor(game, "安全验证");
    game.expect("您的答案");
    // Deleting takes the last digit off: 0198 becomes 019, which is sent as the number 19.
    tapDigits(game, "0198");
    game.tap("删除");
    // Clears the requests so far, so that the empty list below speaks for this one tap.
    game.server().forgetSent();
    game.tap("确认");
    // A little under five minutes remain, so the lock has outlived the relaunch.
    game.expect("错误次数过多，请00:04:");
    EXPECT_TRUE(game.server().sent("Basic.NewVerifySumCaptcha").empty());

    // Moves the wall clock on by the whole lock. The answer entered before is still there and can
    // be confirmed again.
    game.clock().wallAtStart += 300;
    game.tap("确认");
    game.expect("账号验证完成");
    EXPECT_EQ(game.server().lastSent("Basic.NewVerifySumCaptcha")["examData"]["answer"], 19);
    EXPECT_FALSE(game.sees(puzzleWords));
}

TEST_F(Verification, ThePlayerGoesOnWhenNoCheckIsDueOrCanBeMade) {
    judgeShowVerify({JudgeType::role, goOn});
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(game.server().sent("Basic.SmurfVerify").empty());

    game.setSwitch("sliderVerify", 1);
    // Five replies, used up in order by the loop below: passed, refused, lost, a puzzle type that
    // does not exist, and an empty body. The count rises to 4 over the first three calls and stays
    // there for the last two; no case may show a puzzle or an error.
    game.server().replyNext("Basic.SmurfVerify", {{"isPass", true}});
    game.server().refuseNext("Basic.SmurfVerify", "繁忙");
    game.server().dropNext("Basic.SmurfVerify");
    game.server().replyNext("Basic.SmurfVerify", {{"examData", {{"examType", 7}}}});
    game.server().replyNext("Basic.SmurfVerify", Json::object());
    for (const int expected : {2, 3, 4, 4, 4}) {
        judgeShowVerify({JudgeType::role, goOn});
        game.wait(1000);
        EXPECT_EQ(passes, expected);
        EXPECT_FALSE(game.sees(puzzleWords) || game.sees("繁忙"));
    }
}

TEST_F(Verification, ALongSumStaysInsideItsBox) {
    showOneVerify({.examData = {{"examType", 1}, {"calcStr", "12345678901234567890+98765432109876543210"}}});
    game.expect(puzzleWords);
    const Rect box = game.locate("remind_box");
    int digits = 0;
    for (const display::Sight& sight : display::sights()) {
        if (!sight.text.starts_with("assets/unpack/num/")) continue;
        ++digits;
        // Uniting a picture with the box gives back the box exactly when the picture lies wholly
        // inside it.
        EXPECT_EQ(sight.bounds.united(box), box) << sight.text;
    }
    // The two numbers have 20 digits each, so this also guards against a loop that found nothing
    // to check.
    EXPECT_GT(digits, 40);
}

TEST_F(Verification, APictureTurnsLikeAWheelAndPassesUpright) {
    // Two earlier errors, so that the reset to 0 after the success can be seen.
    gConfigure::continueVerifyErrCount() = 2;
    show(3);
    const Object wheel = picture("emoji/s_").parent();
    // Left of the centre, so dragging down turns the wheel backwards and its rotation falls by 20
    // a drag. The assertion in the loop also ends the test if a drag has no effect, as the loop
    // would otherwise run forever.
    const Point onTheLeft = wheel.localToContent() + Point{-200, -100};
    while (wheel.rotation() > 20) {
        const double before = wheel.rotation();
        game.drag(onTheLeft, onTheLeft + Point{0, 20}, 100);
        ASSERT_NEAR(wheel.rotation(), before - 20, 0.001);
    }
    game.tap("提  交");
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(gConfigure::continueVerifyErrCount(), 0);
}

TEST_F(Verification, ThePulsingFrameCanBeTriedAgainAfterALock) {
    // Writes a lock that ends in two seconds before the puzzle opens, so the first tap is refused.
    storageMod::readExtraFile().edit("route").set("verifyLockStamp", clocks::now() + 2);
    show(4);
    const Point portrait = picture("avatar_box/21").localToContent();
    game.tap(portrait);
    game.expect("错误次数过多");

    // The portrait is right only while the pulsing frame has shrunk to its size, so the tap waits
    // for that. The single verdict at the end shows that the refused tap sent none.
    const Object pulse = picture("avatar_box/12").parent();
    while (pulse.xScale() > 1.01) game.wait(100);
    game.tap(portrait);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(game.server().sent(sendVerdict).size(), 1);
}

TEST_F(Verification, OnlyTheLatestNumberCanBeTakenBack) {
    show(5);
    // The text tells whether to count up or down. Counting up: 1, 2 and 4 are marked, 2 is ignored
    // because it is not the latest, 4 is taken back, and 3 is marked, which leaves three marks.
    // Then 4 and 5 finish the row. Counting down mirrors this.
    tapDigits(game, game.sees("12345") ? "124243" : "542423");
    EXPECT_EQ(game.count("yes_1.png"), 3);
    tapDigits(game, game.sees("12345") ? "45" : "21");
    EXPECT_EQ(passes, 1);
}

TEST_F(Verification, DiceWithoutAChoiceAreWrongAndTheCheckStartsOver) {
    game.setSwitch("sliderVerify", 1);
    show(6);
    // Confirmed without a chosen row, which must count as an error and not as a missing entry.
    game.tap("确 认");
    EXPECT_EQ(lastVerdict(), 0);
    game.tap("确");
    game.expect("您的答案");
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(gConfigure::continueVerifyErrCount(), 1);
}

TEST_F(Verification, TheIconPuzzlesAskForTheOddOneOrForAllThatAreTurned) {
    const auto tapIcons = [this](Group puzzle, bool turned) {
        // A copy of the list, so taps that change the board cannot disturb the loop. Places
        // without an icon are skipped.
        const std::vector<Object> places = puzzle.find("puzzleIcon").parent().parent().children();
        for (const Object& place : places) {
            const Object icon = place.as<Group>().child("puzzleIcon");
            if (icon && (icon.rotation() != 0) == turned) game.tap(place.localToContent());
        }
    };
    const Group one = showChooseOneRotationImgVerify(globalParentGroup(), {.verifySuccessAfter = goOn});
    game.expect(puzzleWords);
    // The question's wording decides whether the odd one is the turned icon or the upright one.
    tapIcons(one, game.sees("不正确"));
    EXPECT_EQ(passes, 1);

    tapIcons(showChooseManyRotationImgVerify(globalParentGroup(), {.verifySuccessAfter = goOn}), true);
    game.tap("确  认");
    EXPECT_EQ(passes, 2);
}

// The boards are random, so many rounds are dealt to make a rare bad one show up.
TEST(PuzzleDeals, AreAlwaysSolvable) {
    for (int round = 0; round < 500; ++round) {
        std::set<std::pair<int, int>> covered;
        std::multiset<int> numbers;
        // Walks the cells of each box row by row: in a box two wide, cell 3 lies one column and
        // one row from its corner. A cell that is already taken makes emplace fail, so 16 covered
        // cells mean a full 4 x 4 board without overlaps.
        for (const verify::NumberBox& box : verify::dealNumberBoxes()) {
            numbers.insert(box.number);
            for (int cell = 0; cell < box.columns * box.rows; ++cell)
                ASSERT_TRUE(covered.emplace(box.column + cell % box.columns, box.row + cell / box.columns).second);
        }
        ASSERT_EQ(covered.size(), 16);
        ASSERT_EQ(numbers, (std::multiset{0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5}));

        const verify::DiceBoard board = verify::dealDice();
        for (int position = 0; const auto& row : board.rows) {
            // A row has the wanted sum exactly when it is the answer row, counted from 1, so no
            // second row can be right as well. The position is advanced inside the assertion,
            // which evaluates it once.
            ASSERT_EQ(std::reduce(row.begin(), row.end()) == board.sum, ++position == board.answerRow);
            for (const int die : row) ASSERT_TRUE(die >= 1 && die <= 6);
        }
    }
}
