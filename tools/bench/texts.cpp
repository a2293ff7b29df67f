// What laying out a long text costs, as a share of a short one's cost.
#include <fmt/core.h>

#include <algorithm>

#include "bench/measures.hpp"
#include "engine/core/loop.hpp"
#include "engine/display/display.hpp"
#include "host/kit/uiMod.hpp"
#include "support/sandbox.hpp"

namespace {

constexpr double width = 650;

/// Chinese and Latin words, as a notice or a chat message mixes them.
std::string textOf(int characters) {
    std::string text;
    for (int count = 0; count < characters; count += 5) text += count % 10 ? "明日休朝，" : "court";
    return text;
}

/// The least processor time of a layout, over rounds that together take a while.
double layoutMs(const std::string& text, bool isRich) {
    double least = 1e9;
    for (int round = 0; round < 200 && (round < 5 || least * round < 300); ++round) {
        const Group page = display::newGroup();
        const double before = cpuMs();
        if (isRich) {
            uiMod::richText(page, {{.content = text}}, {.width = width, .size = 24});
        } else {
            display::newText(page, {.text = text, .size = 24, .width = width});
        }
        least = std::min(least, cpuMs() - before);
        page.remove();
        // As at the end of a frame, so that one round does not lay out in memory that the last still holds.
        loop::freeRetired();
    }
    return least;
}

}

void measureTextLayout() {
    const Sandbox box;
    const std::string shortText = textOf(1'000), longText = textOf(100'000);
    const double plain = layoutMs(shortText, false), plainLong = layoutMs(longText, false);
    const double rich = layoutMs(shortText, true), richLong = layoutMs(longText, true);
    fmt::print(
        "texts text_1k_ms {:.3f} text_100k_ms {:.1f} ratio {:.0f} rich_1k_ms {:.3f} rich_100k_ms {:.1f} ratio {:.0f}\n",
        plain, plainLong, plainLong / plain, rich, richLong, richLong / rich);
}
