// The client's everyday texts: plain ones, counting ones, and a label with its value.
//
//     ui::newText(card, {.text = "剩余次数", .size = 22, .color = "newColor4"}).anchor(0, 0.5).at(30, 96);
#pragma once

#include "engine/display/text.hpp"

namespace ui {

struct TextOptions {
    std::string text{};
    double size = 26;
    std::string color = "white";  ///< A name of the palette.
    double width = 0;             ///< Above 0 the text wraps.
    double height = 0;
    Align align = Align::left;
    double x = 0;
    double y = 0;
    double anchorX = 0.5;
    double anchorY = 0.5;
    int fontType = 1;    ///< 2 is bold.
    std::string font{};  ///< In place of the font of `fontType`.
    std::string name{};  ///< By which the group's `child` finds it.
    /// The full value behind a shortened number, which a tap shows in a bubble of that direction and style.
    std::string restoreNumber{};
    int xDir = 1;
    int style = 1;
};

Text newText(Group group, const TextOptions& options = {});
/// A text that would be wider than `fixedWidth` gets the size at which it fits.
Text newTextWithWidth(Group group, const TextOptions& options, double fixedWidth);
/// Centred in its `width` while it fits on one line, otherwise flush left.
Text newAlignText(Group group, const TextOptions& options);

/// What is left out is as for the label.
struct ValueOptions {
    std::optional<std::string> value{};
    std::string valueColor{};
    double valueSize = 0;
    double valueWidth = 0;  ///< Counts only when the label has no width.
};

struct TextWithValue {
    Text label;
    Text value;  ///< Empty without a value.
};

/// The value starts where the label ends, so place the label through its options.
TextWithValue newTextWithValue(Group group, const TextOptions& label, const ValueOptions& value = {});

/// A word that rises from its place, fades and goes.
Text newFloatWord(Group group, const TextOptions& options);

/// Counts the shown number to `destination`, a step every `time`; at once when that is 0. A count that is running
/// stops, which is all that happens without a destination.
void setScrollText(Text text, std::optional<double> destination, Millis time = 0, double step = 1);

void setRestoreNumber(Text text, std::string restoreNumber);
void setRestoreNumber(Text text, Count restoreNumber);
/// Lets a tap on the text show its restore number. `newText` and `setRestoreNumber` do this already.
void showBubbleNumber(Text text);

}
