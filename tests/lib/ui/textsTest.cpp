/*
 * Checks how texts count, align, shrink and wrap, and which characters the checks refuse. Expected
 * widths are measured with the same fonts that the texts use, so the cases hold for whatever font
 * the machine has. Counting is followed frame by frame in a sandbox, whereas the splitting and
 * checking functions are called directly and judged by their results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/kit/uiMod.hpp"
#include "lib/func/paragraph.hpp"
#include "lib/func/textChecks.hpp"
#include "lib/ui/label.hpp"
#include "lib/ui/multipleText.hpp"
#include "lib/ui/texts.hpp"
#include "support/sandbox.hpp"

namespace {

using Lines = std::vector<std::string>;

/// Room for that many Chinese characters of size 20, and a little more.
double roomFor(int characters) {
    // The spare half character absorbs small differences in measured width, yet is too narrow to
    // let one more character in.
    return (characters + 0.5) * display::measureText({.text = "字", .size = 20, .font = display::systemFontBold}).width;
}

TEST(Texts, ACountWalksToItsDestinationAndStopsThere) {
    struct Case {
        const char* start;
        double destination, step;
        Lines shown;
    };
    Sandbox box;
    // The step is a size without direction: 5 walks down to 2. A last step that would overshoot is
    // cut short, so 9 goes to 10 and 7 with step 5 goes to 8.
    for (const Case& count : {Case{"0", 10, 3, {"0", "3", "6", "9", "10"}}, Case{"5", 2, 2, {"5", "3", "2"}},
                              Case{"7", 7, 1, {"7"}}, Case{"7", 8, 5, {"7", "8"}}}) {
        const Text text = ui::newText({}, {.text = count.start});
        ui::setScrollText(text, count.destination, 50, count.step);
        Lines shown;
        for (int frame = 0; frame < 40; ++frame, box.frame()) {
            // Frames between two steps show the same text, so only changes are noted.
            if (shown.empty() || shown.back() != text.text()) shown.push_back(text.text());
        }
        EXPECT_EQ(shown, count.shown);
    }
}

TEST(Texts, ANewCountEndsTheRunningOne) {
    Sandbox box;
    const Text text = ui::newText({}, {.text = "0"});
    ui::setScrollText(text, 100, 50);
    // Stops the count in mid-run; without this the next call would have nothing to end.
    box.waitUntil([&] { return text.text() == "2"; });
    // No destination means stop here: the text keeps 2 and does not jump to 100.
    ui::setScrollText(text, std::nullopt);
    box.wait(500);
    EXPECT_EQ(text.text(), "2");

    ui::setScrollText(text, 100, 50);
    // Begun before the first count has moved. Were both alive, the first would carry the text on
    // past 40.
    ui::setScrollText(text, 40);
    box.wait(500);
    EXPECT_EQ(text.text(), "40");
}

TEST(Texts, AValueStartsWhereItsLabelEnds) {
    Sandbox box;
    for (const double anchorX : {0.0, 0.5, 1.0}) {
        const auto [label, value] = ui::newTextWithValue({}, {.text = "国力：", .x = 300, .anchorX = anchorX},
                                                         {.value = "1200", .valueSize = 40});
        // Holds for each anchor, though the same x is the label's left edge, its middle or its
        // right edge in turn.
        EXPECT_NEAR(value.contentBounds().left(), label.contentBounds().right(), 0.001);
        EXPECT_EQ(value.fontSize(), 40);
    }
    // Without a value the second handle is empty, so callers must test it before use.
    EXPECT_FALSE(ui::newTextWithValue({}, {.text = "国力："}).value);
}

TEST(Texts, FitTheirRoom) {
    Sandbox box;
    const std::string name = "承天广运圣德神功大帝";
    const double wide = display::measureText({.text = name, .size = 26, .font = uiMod::getSystemFont(1)}).width;
    for (const double room : {100.0, 200.0, 1.0}) {
        const Text fitted = ui::newTextWithWidth({}, {.text = name}, room);
        // The size shrinks in proportion and is rounded down, but not below 1. A name 260 wide at
        // size 26 would get size 10 in a room of 100.
        EXPECT_EQ(fitted.fontSize(), std::max(1.0, std::floor(26 * room / wide))) << room;
        // In a room of 1 the smallest size still sticks out, so the width is not checked there.
        EXPECT_TRUE(room < 10 || fitted.width() <= room) << room;
    }
    EXPECT_EQ(ui::newTextWithWidth({}, {.text = name}, 500).fontSize(), 26);
    EXPECT_EQ(ui::newAlignText({}, {.text = name, .width = 500}).align(), Align::center);
    // The name no longer fits on one line here, and wrapped text is set to the left.
    EXPECT_EQ(ui::newAlignText({}, {.text = name, .width = 100}).align(), Align::left);

    const auto label = ui::newLabel({}, {.bounds = Rect{100, 50, 200, 40}, .text = "一", .align = Align::right});
    label->setText("一二三");
    // The right edge of the bounds is 100 + 200; the longer text must grow to the left of it.
    EXPECT_NEAR(label.contentBounds().right(), 300, 0.001);
    EXPECT_NEAR(label.contentBounds().top(), 50, 0.001);
}

TEST(Texts, AWholeWordMovesToTheNextLine) {
    Sandbox box;
    // Four characters do not fit in room for three, so the empty first piece leaves the current
    // line as it is and the text starts on the next.
    EXPECT_EQ(ui::funcWithSplit(roomFor(3), roomFor(3), 20, "甲乙丙丁").pieces, (Lines{"", "甲乙丙", "丁"}));
    for (const bool isWholeWord : {false, true}) {
        const auto block = ui::createMultipleText(
            {},
            {.texts = {{"甲乙"}, {"丙丁戊", "newColor3", isWholeWord}}, .width = roomFor(3), .size = 20, .yDis = 6});
        ASSERT_EQ(block->lineNum(), 2);
        const Text first = block->lineObject[1].front();
        // The first two characters leave room for one more. A splittable text puts 丙 there and
        // moves the rest; a whole word moves entirely.
        EXPECT_EQ(first.text(), isWholeWord ? "丙丁戊" : "丁戊");
        EXPECT_EQ(first.position(), (Point{0, first.height() + 6}));
    }
}

TEST(Paragraphs, BreakAtTheWidthAndAtLineFeeds) {
    Sandbox box;
    EXPECT_EQ(func::splitStr(""), Lines{});
    // A line feed at the very end opens no further line, while two in a row keep the empty line
    // between them.
    EXPECT_EQ(func::splitStr("甲\n\n乙\n"), (Lines{"甲", "", "乙"}));
    // The last width is taken off the first line only: 3.5 characters less half a one and 5 leaves
    // just under three, so two fit.
    EXPECT_EQ(func::splitStr("甲乙丙丁戊", 20, roomFor(3), roomFor(0) + 5), (Lines{"甲乙", "丙丁戊"}));
    EXPECT_EQ(func::splitStr("甲乙", 20, 5), (Lines{"甲", "乙"})) << "too wide for any line";
    // Text kept whole goes to a fresh line and stays in one piece even where it is wider than that
    // line.
    EXPECT_EQ(func::splitStr("甲乙丙", 20, roomFor(1), 10, true), (Lines{"", "甲乙丙"}));

    const auto paragraph = func::createMultipleText(
        {}, {.texts = {{"甲乙"}, {.text = "丙丁", .indent = 15, .keepWhole = true}}, .width = roomFor(3)});
    EXPECT_EQ(paragraph->lineNum, 2);
    EXPECT_EQ(paragraph.children().back().position(), (Point{15, paragraph.child(0).height()}));
}

TEST(TextChecks, FindWhatTheServersRefuse) {
    using enum func::TextRule;
    Sandbox box;
    // The result is the offending character itself; the slash before it is accepted.
    EXPECT_EQ(func::textCheck("a/b\\c"), "\\");
    // The wide ideographic space is refused, the plain one in the next case is not.
    EXPECT_EQ(func::textCheck("大帝\u3000"), "\u3000");
    EXPECT_EQ(func::textCheck("大帝 abc"), std::nullopt);
    EXPECT_FALSE(func::textCheck("0129", digitsOnly));
    EXPECT_TRUE(func::textCheck("01a9", digitsOnly));
    EXPECT_FALSE(func::textCheck("abXZ", lettersOnly));
    EXPECT_TRUE(func::textCheck("ab帝", lettersOnly));
    EXPECT_TRUE(func::textCheck("a;b", noSeparators));

    for (const char* text : {"加QQ聊", "看http://a.b/c", "online"}) EXPECT_TRUE(func::checkAuditWord(text)) << text;
    EXPECT_FALSE(func::checkAuditWord("qQ 万岁"));
    // A long message is read in one pass.
    const std::string letters(200'000, 'a');
    EXPECT_TRUE(func::checkAuditWord("见http://" + letters + " 聊"));
    EXPECT_FALSE(func::checkAuditWord("HTTP://" + letters));
    EXPECT_EQ(func::replaceFormatChar("a\r\nb"), "ab");
}

}
