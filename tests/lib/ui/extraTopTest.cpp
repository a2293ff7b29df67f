/*
 * Builds the strip that fills the top of a 1624 pixel high screen under four different top insets
 * and checks its picture and place. Each case gets its own sandbox, since the inset belongs to the
 * simulated device.
 */
#include "lib/ui/extraTop.hpp"

#include <gtest/gtest.h>

#include "host/kit/skin/skin.hpp"
#include "support/sandbox.hpp"

namespace {

Environment withTopInset(double top) {
    Environment surroundings;
    surroundings.device.pixelHeight = 1624;
    surroundings.device.insets = {.top = top};
    return surroundings;
}

TEST(ExtraTop, FillsOnlyTheNotchesThatHaveAPicture) {
    struct Case {
        double inset;
        std::string style, path;
    };
    for (const auto& [inset, style, path] :
         {Case{100, "text", "assets/unpack/bg/adaptive/mainscene_extra_100.jpg"},
          Case{88, "no_text", "assets/unpack/bg/adaptive/extra_88.jpg"}, Case{60, "text", ""}, Case{0, "text", ""}}) {
        Sandbox box(withTopInset(inset));
        skin::install();
        const Group page = display::newGroup();
        const Image filler = ui::createExtraTopBg({.group = page, .style = style});
        EXPECT_EQ(filler.path(), path) << inset;
        // Insets of 60 and 0 yield an empty handle with an empty path, so there is nothing to
        // place.
        if (!filler) continue;
        EXPECT_EQ(page.child("extraTopBg"), filler);
        EXPECT_EQ(filler.contentBounds().top(), 0);
        EXPECT_EQ(filler.x(), 375);
    }
}

}
