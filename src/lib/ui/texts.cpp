/*
 * Creates texts from the client's options and keeps what they need later attached to the text
 * itself: the full number behind a short one, and the timer of a running count. The other makers
 * adjust a copy of the options and go through `newText`, so each text gets its restore record
 * there. Functions that change a text afterwards find these records again through the text.
 */
#include "lib/ui/texts.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/uiMod.hpp"

namespace ui {
namespace {

struct RestoreNumber {
    std::string fullValue;
    int xDir = 1;
    int style = 1;
};

struct RunningCount {
    Timer timer;
};

display::TextOptions toEngineOptions(const TextOptions& options) {
    return {.text = options.text,
            .size = options.size,
            .width = options.width,
            .height = options.height,
            .align = options.align,
            .color = palette::color(options.color),
            .font = options.font.empty() ? uiMod::getSystemFont(options.fontType) : options.font};
}

// Goes through the same conversion as `newText`, so the font and size measured are those that will
// be drawn.
double measureWidth(const TextOptions& options) { return display::measureText(toEngineOptions(options)).width; }

void stopCount(Text text) {
    if (const RunningCount* count = text.attached<RunningCount>()) count->timer.cancel();
}

}

Text newText(Group group, const TextOptions& options) {
    const Text text = display::newText(group, toEngineOptions(options))
                          .anchor(options.anchorX, options.anchorY)
                          .at(options.x, options.y)
                          .setName(options.name);
    text.attach(RestoreNumber{options.restoreNumber, options.xDir, options.style});
    showBubbleNumber(text);
    return text;
}

Text newTextWithWidth(Group group, const TextOptions& options, double fixedWidth) {
    TextOptions fitted = options;
    // A text of size 26 that is 300 wide gets size 17 for a width of 200: 17.33 rounded down, so
    // that it does not overshoot. The size never falls below 1.
    if (const double width = measureWidth(options); width > fixedWidth && width > 0) {
        fitted.size = std::max(1.0, std::floor(options.size * fixedWidth / width));
    }
    return newText(group, fitted);
}

Text newAlignText(Group group, const TextOptions& options) {
    if (options.width <= 0) return newText(group, options);
    TextOptions aligned = options;
    // Measured without a width, since a wrapped text would not tell how long its single line is.
    aligned.width = 0;
    aligned.align = measureWidth(aligned) > options.width ? Align::left : Align::center;
    aligned.width = options.width;
    return newText(group, aligned);
}

TextWithValue newTextWithValue(Group group, const TextOptions& label, const ValueOptions& value) {
    TextWithValue texts{.label = newText(group, label), .value = {}};
    if (!value.value) return texts;

    TextOptions options = label;
    options.text = *value.value;
    if (!value.valueColor.empty()) options.color = value.valueColor;
    if (value.valueSize > 0) options.size = value.valueSize;
    if (options.width <= 0) options.width = value.valueWidth;
    texts.value = newText(group, options);
    // Shifts by the anchor so that the left edges meet: after a label ending at 100, a value 40
    // wide with anchor 0.5 goes to 120 and covers 100 to 140.
    texts.value.setX(texts.label.boundsInParent().right() + texts.value.width() * options.anchorX);
    return texts;
}

Text newFloatWord(Group group, const TextOptions& options) {
    const Text word = newText(group, options);
    // The word removes itself after 750 ms, so a caller should not count on it beyond that.
    tween::to(word, {.time = 750, .dy = -50, .alpha = 0, .onComplete = [word] { word.remove(); }});
    return word;
}

void setScrollText(Text text, std::optional<double> destination, Millis time, double step) {
    // Comes first in every case, or two timers would write to the same text.
    stopCount(text);
    if (!destination) return;
    const double goal = *destination;
    if (time <= 0 || step <= 0) {
        text.setText(text::number(goal));
        return;
    }

    // A text that does not read as a number counts from 0.
    const double start = text::toNumber(text.text()).value_or(0);
    const double stride = goal > start ? step : -step;
    const auto advance = [text, goal, stride, value = start]() mutable {
        value += stride;
        // Only a value beyond the goal ends the count. From 0 to 10 by 3 it shows 3, 6, 9 and then
        // 10 in place of 12; by 5 it shows 5 and 10, and one more tick shows 10 again and stops.
        // When start and goal are equal, the first tick already steps past and restores the goal.
        const bool isPast = stride > 0 ? value > goal : value < goal;
        text.setText(text::number(isPast ? goal : value));
        if (isPast) stopCount(text);
    };
    text.attach(RunningCount{timer::every(text, time, advance)});
}

void setRestoreNumber(Text text, std::string restoreNumber) {
    // A known record keeps its direction and style; a new one takes the defaults.
    RestoreNumber* known = text.attached<RestoreNumber>();
    (known ? *known : text.attach(RestoreNumber{})).fullValue = std::move(restoreNumber);
    showBubbleNumber(text);
}

void setRestoreNumber(Text text, Count restoreNumber) { setRestoreNumber(text, text::cat(restoreNumber)); }

void showBubbleNumber(Text text) {
    // A text with nothing to tell must not take the taps of the button or card beneath it.
    const RestoreNumber* number = text.attached<RestoreNumber>();
    if (!number || number->fullValue.empty()) return;
    // Looks the record up at each call instead of copying the string now, so a number set later is
    // the one given. Direction and style are fixed here.
    const auto fullValue = [text] {
        const RestoreNumber* current = text.attached<RestoreNumber>();
        return current ? current->fullValue : "";
    };
    uiMod::touchShowBubble(text, {.text = fullValue, .xDir = number->xDir, .style = number->style});
}

}
