/*
 * Checks how text is measured, cut, wrapped and decoded, and how text fields take input, each test
 * in its own sandbox where it needs a display. Expected results come from a slow count, from plain
 * numbers or from what is on show. The field tests send simulated taps, typing and keys, then
 * compare the committed text with what sights() displays.
 */
#include <gtest/gtest.h>

#include "engine/display/display.hpp"
#include "engine/display/input.hpp"
#include "engine/display/inspect.hpp"
#include "engine/display/textField.hpp"
#include "engine/display/textFit.hpp"
#include "engine/display/utf8.hpp"
#include "support/sandbox.hpp"

namespace {

using namespace display;

TEST(Texts, AreCutByWidthWhereTheirMeasureSaysAndNoFurtherThanTheyFit) {
    Sandbox sandbox;
    const std::string text = "奉天 court承运，\tmmm皇帝\xff诏曰";
    const std::u32string characters = utf8::decode(text);
    const TextOptions style{.size = 21, .font = systemFontBold};
    // The expected count grows a prefix by one character until its measured width exceeds the
    // room. It starts below zero, where not even one character fits and the count must be 0.
    for (double room = -1; room < 260; room += 3.5) {
        std::size_t fitting = 0;
        while (fitting < characters.size() &&
               measureText({.text = utf8::encode(characters.substr(0, fitting + 1)), .size = 21}).width <= room)
            ++fitting;
        EXPECT_EQ(countFitting(text, style, room), fitting) << room;
    }
    // What lies beyond the room must not change the count, however long the text is.
    EXPECT_EQ(countFitting(std::string(200'000, 'm'), style, 100), countFitting("mmmmmmmmmm", style, 100));
}

TEST(Texts, AreMeasuredAtOnceAndWrapWhereAReaderExpects) {
    Sandbox sandbox;
    const Text text = newText({}, "奉天承运", 20);
    EXPECT_EQ(text.width(), 80);
    EXPECT_EQ(text.setText("皇帝").width(), 40);

    // At size 20 each of these Chinese characters is 20 wide, so four fit in 80 but need two lines
    // in 79. Width 0 breaks only at the newline, width 1 still puts one character on each line,
    // and an empty text counts as one line.
    const std::vector<std::tuple<std::string, double, int>> cases = {
        {"奉天承运", 80, 1},      {"奉天承运", 79, 2}, {"奉天\n承运", 0, 2}, {"奉天承。运皇帝", 60, 3},
        {"mmm mmmm mmm", 110, 3}, {"mmmmmmmm", 80, 2}, {"奉天", 1, 2},       {"", 50, 1},
    };
    for (const auto& [content, width, lines] : cases) {
        const Text wrapped = newText({}, {.text = content, .size = 20, .width = width});
        EXPECT_EQ(wrapped.lineCount(), lines) << content;
        EXPECT_EQ(wrapped.height(), lines * text.height()) << content;
    }
}

TEST(Texts, BrokenBytesBecomeReplacementMarksAndSpareWhatFollows) {
    // The literal is split because "a" is a hex digit and would otherwise join the escape before
    // it. The cut-off sequence e5 a5 gives one mark for each of its two bytes.
    EXPECT_EQ(utf8::decode("\xe5\xa5"
                           "a\xff皇\xe5"),
              U"\ufffd\ufffda\ufffd皇\ufffd");
}

TEST(TextFields, TakeTypingCompositionAndKeysBetweenATapAndEnter) {
    Sandbox sandbox;
    std::string phases;
    const TextField field = newTextField({}, {.placeholder = "名字"}).at(200, 200);
    field.onEdit([&](const TextEdit& edit) { phases += "BESX"[int(edit.phase)]; });
    EXPECT_FALSE(input::type("lost"));
    EXPECT_EQ(sights()[0].text, "名字");

    input::tap({330, 200});
    input::type("皇");
    input::compose("di");
    EXPECT_EQ(sights()[0].text, "皇di");
    EXPECT_EQ(field.text(), "皇");
    input::type("帝");
    // "left" puts the cursor between the two characters, so backspace deletes 皇 and leaves 帝.
    for (const char* name : {"left", "backspace", "enter"}) input::key({name});

    EXPECT_EQ(field.text(), "帝");
    // The three E's match the three changes to the committed text: 皇 typed, 帝 typed, 皇 deleted.
    EXPECT_EQ(phases, "BEEESX");
    EXPECT_FALSE(keyboardFocus());
}

TEST(TextFields, AdmitOnlyWhatTheirOptionsAllow) {
    Sandbox sandbox;
    // The same input goes into each field. Without isMultiline the line break is dropped, a
    // decimal keeps only its first point, and maxLength counts characters, not bytes: 圣 is one of
    // the three.
    const std::vector<std::pair<TextFieldOptions, std::string>> cases = {
        {{}, "1.圣2.3"},
        {{.inputType = InputType::number}, "123"},
        {{.inputType = InputType::decimal}, "1.23"},
        {{.isMultiline = true}, "1.圣\n2.3"},
        {{.maxLength = 3}, "1.圣"},
    };
    for (const auto& [options, expected] : cases) {
        setKeyboardFocus(newTextField({}, options));
        input::type("1.圣\n2.3");
        EXPECT_EQ(keyboardFocus().text(), expected);
    }
}

TEST(TextFields, HideSecretsEndOnATapOutsideAndMayBeRemovedByTheirListener) {
    Sandbox sandbox;
    const TextField field = newTextField({}, {.text = "key", .isSecure = true}).at(200, 200);
    EXPECT_EQ(sights()[0].text, "•••");
    // The field is removed from inside its own listener, while the end of the edit is still being
    // reported. The handle is checked after the next frame.
    field.onEdit([&](const TextEdit& edit) {
        if (edit.phase == TextEdit::Phase::ended) field.remove();
    });
    input::tap({200, 200});
    input::tap({200, 600});
    sandbox.frame();
    EXPECT_FALSE(field);
}

}
