/*
 * Checks pictures put together from digits and the mask layers that lie behind popups. The digit
 * tests compare the left and right edges of neighbouring pictures; the mask tests compare bounds
 * and opacity and count the taps that reach a rectangle below.
 */
#include "lib/ui/images.hpp"

#include <gtest/gtest.h>

#include "engine/display/shape.hpp"
#include "lib/ui/maskLayer.hpp"
#include "support/kitPhone.hpp"

namespace {

std::vector<double> leftEdges(Group number) {
    std::vector<double> edges;
    for (const Object digit : number.children()) edges.push_back(digit.boundsInParent().left());
    return edges;
}

TEST(DigitPictures, StandAtTheirWidthOrTouch) {
    KitPhone phone;
    const std::string prefix = "assets/unpack/num/yellow1/";
    EXPECT_EQ(leftEdges(ui::createNum({}, {.number = "1205", .digitWidth = 20, .prefix = prefix})),
              (std::vector<double>{0, 20, 40, 60}));

    // Without a digitWidth each picture starts exactly where the one before it ends, the point
    // included.
    const Group touching = ui::createNum({}, {.number = "1.5", .prefix = prefix});
    const std::vector<Object> digits = touching.children();
    ASSERT_EQ(digits.size(), 3u);
    EXPECT_EQ(digits[0].as<Image>().path(), prefix + "1.png");
    for (std::size_t next = 1; next < digits.size(); ++next) {
        EXPECT_EQ(digits[next].boundsInParent().left(), digits[next - 1].boundsInParent().right());
    }
}

TEST(MaskLayers, CoverTheScreenAndLetNothingThrough) {
    KitPhone phone;
    int taps = 0;
    display::newRect({}, 200, 200).at(375, 600).onTap([&] { ++taps; });
    phone.tap(Point{375, 600});
    // Proves that the rectangle hears taps before the mask covers it, so the unchanged count
    // afterwards is the mask's doing.
    ASSERT_EQ(taps, 1);

    const Group page = display::newGroup();
    const Shape mask = ui::newMaskLayer(page);
    // The 750 by 1334 screen with 25 more on each side.
    EXPECT_EQ(mask.contentBounds(), (Rect{-25, -25, 800, 1384}));
    EXPECT_EQ(mask.alpha(), 0.01);
    phone.tap(Point{375, 600});
    EXPECT_EQ(taps, 1);

    // The colour's own opacity wins over the alpha option.
    EXPECT_EQ(ui::newMaskLayer(page, {.color = Color::black(0.4), .alpha = 0.9}).alpha(), 0.4);
    // A mask given a centre has the plain screen size, without the margin.
    EXPECT_EQ(ui::newMaskLayer(page, {.center = Point{100, 100}}).size(), (Size{750, 1334}));
}

}
