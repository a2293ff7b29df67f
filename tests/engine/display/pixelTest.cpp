#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/files.hpp"
#include "engine/display/capture.hpp"
#include "engine/display/display.hpp"
#include "engine/platform/folders.hpp"
#include "support/sandbox.hpp"

namespace {

using namespace display;

constexpr Color black = Color::black();
constexpr Color white = Color::white();
constexpr Color red = Color::rgb(0xff0000);
constexpr Color green = Color::rgb(0x00ff00);
constexpr Color blue = Color::rgb(0x0000ff);

// The place is in pixels of the captured picture, not in scene units: in a capture at scale 0.5,
// what stands at 100, 200 is probed at 50, 100.
struct Probe {
    int x;
    int y;
    Color color;
};

// The worst of the four channels counts, alpha included, and may be off by less than 0.04, about
// ten steps of 255. That leaves room for rounding and JPEG loss, so probes belong well inside an
// area or clearly beyond its edge.
void expectPixels(const Bitmap& picture, const std::vector<Probe>& probes, const std::string& label = "") {
    for (const auto& [x, y, color] : probes) {
        const Color found = picture.at(x, y);
        const double error = std::max({std::abs(found.r - color.r), std::abs(found.g - color.g),
                                       std::abs(found.b - color.b), std::abs(found.a - color.a)});
        EXPECT_LT(error, 0.04) << label << " at " << x << ", " << y << ": " << found.r << " " << found.g << " "
                               << found.b << " " << found.a;
    }
}

class Pixels : public testing::Test {
protected:
    // The resolver holds this fixture's `this`. Googletest builds a new fixture for each test, so
    // it is set again every time.
    Pixels() {
        setPictureResolver([this](const std::string& path) { return fileOf(path); });
    }

    // Both the resolver and the tests that write files go through here, so a name given to
    // newImage finds the file written under that name.
    std::string fileOf(const std::string& name) const { return folders::root(Directory::documents) / name; }

    /// A picture of 40 by 40 whose left and right parts differ.
    void writePicture(const std::string& name, Color left, Color right, int leftWidth = 20) const {
        Bitmap picture(40, 40);
        for (int y = 0; y < picture.height; ++y) {
            // With the default width, columns 0 to 19 are left and 20 to 39 are right.
            for (int x = 0; x < picture.width; ++x) picture.set(x, y, x < leftWidth ? left : right);
        }
        picture.save(fileOf(name));
    }

    Sandbox sandbox;
};

TEST_F(Pixels, ContainersClipWhenNestedAndWhenTurned) {
    const Container outer = newContainer({}, 100, 100).at(100, 100);
    // The outer container spans 50 to 149 both ways and the inner one 100 to 199 across, so only
    // their overlap, 100 to 149 by 50 to 149, may turn red.
    newRect(newContainer(outer, 100, 100).at(50, 0), 500, 500).setFillColor(red);
    // Turned by 45 degrees, the square reaches about 70 from its centre along the axes. So 462,
    // 100 is inside though an upright square would end at 450, and 445, 145 is outside though an
    // upright one would hold it.
    newRect(newContainer({}, 100, 100).at(400, 100).setRotation(45), 500, 500).setFillColor(green);
    // Drawn after the containers and outside them, it shows that their clipping ends with them.
    newRect({}, 20, 20).at(100, 300).setFillColor(blue);
    expectPixels(captureScreen(), {{99, 100, black},
                                   {100, 50, red},
                                   {149, 149, red},
                                   {150, 100, black},
                                   {120, 150, black},
                                   {462, 100, green},
                                   {445, 145, black},
                                   {100, 300, blue}});
}

TEST_F(Pixels, MasksScaleMoveAndNestAndAMissingOneClipsToItsRectangle) {
    writePicture("half.png", white, black);
    setStandInProvider([](const MissingPicture&) { return StandIn{{40, 40}}; });
    // Twice its size and moved by 10, the mask spans 70 to 150 across and 60 to 140 down, and its
    // white half ends at 110.
    const Group group = newGroup().at(100, 100).setMask({.path = "half.png", .x = 10, .xScale = 2, .yScale = 2});
    // The quarter turn brings the white half to the top, so this mask shows only what is above y =
    // 100. Together the two leave 70 to 110 by 60 to 100.
    newRect(group, 200, 200).setFillColor(red).setMask({.path = "half.png", .xScale = 4, .yScale = 4, .rotation = 90});
    newRect({}, 200, 200).at(400, 100).setMask({"missing.png"});
    expectPixels(captureScreen(), {{105, 90, red},
                                   {75, 65, red},
                                   {65, 90, black},
                                   {115, 90, black},
                                   {105, 110, black},
                                   {415, 115, white},
                                   {425, 100, black}});
}

TEST_F(Pixels, Effects) {
    writePicture("picture.png", red, Color::gray(0.4));
    defineEffect("mirror", {"vec4 shade(vec2 at) { return picture(vec2(1.0 - at.x, at.y)); }"});
    // Each case gives the colours expected in the red and in the grey half. Exposure -1 halves
    // every channel, brightness adds 0.2 and stops at 1, and monotone tints the grey level, 0.3
    // for red. A name with no definition leaves the picture as it was.
    const std::vector<std::tuple<Effect, Color, Color>> cases = {
        {{}, red, Color::gray(0.4)},
        {Effect::grayscale(), Color::gray(0.3), Color::gray(0.4)},
        {Effect::exposure(-1), {0.5, 0, 0}, Color::gray(0.2)},
        {Effect::brightness(0.2), {1, 0.2, 0.2}, Color::gray(0.6)},
        {Effect::monotone(green), {0, 0.3, 0}, {0, 0.4, 0}},
        {Effect::linearWipe(0.5), red, black},
        {Effect::outline(1, blue), blue, Color::gray(0.4)},
        {Effect::named("mirror"), Color::gray(0.4), red},
        {Effect::named("unknown"), red, Color::gray(0.4)},
    };
    int top = 0;
    for (const auto& [effect, left, right] : cases) {
        // The exchange hands over the old top and then moves it on, so the rows start at 0, 40, 80
        // and so on. The checking loop below must walk the same steps.
        newImage({}, "picture.png").anchor(0, 0).at(0, std::exchange(top, top + 40)).setEffect(effect);
    }
    const Bitmap screen = captureScreen();
    top = 0;
    for (const auto& [effect, left, right] : cases) {
        expectPixels(screen, {{2, top + 20, left}, {30, top + 20, right}}, std::to_string(int(effect.kind)));
        top += 40;
    }
}

TEST_F(Pixels, PicturesMirrorSliceTrimFillTintCombineAndBlend) {
    writePicture("picture.png", red, green, 10);
    writePicture("shade.png", white, black);
    newImage({}, "picture.png").at(20, 20).setXScale(-1);
    // The 12-pixel borders keep their size while the middle stretches, so red still ends at 10.
    // Stretched as a whole, it would reach 100.
    newImage({}, "picture.png", {400, 40}).setSlices({12, 12, 12, 12}).anchor(0, 0).at(0, 100);
    // The second frame is a trimmed one: its 10 by 10 area belongs at 30, 0 of a box of 40 by 40,
    // and the rest of the box stays empty.
    const Sheet sheet = newSheet(
        "picture.png", {{.area = {0, 0, 10, 10}}, {.area = {20, 0, 10, 10}, .fullSize = {40, 40}, .offset = {30, 0}}});
    newImage({}, sheet, 0).setFrame(1).anchor(0, 0).at(0, 200);
    newRect({}, Rect{0, 300, 40, 40}).setFillPictures("picture.png", "shade.png").setEffect(Effect::composite());
    newImage({}, "picture.png").at(20, 420);
    // Half of the blue is added to the red picture below it, which gives 1, 0, 0.5. Ordinary
    // blending would have dimmed the red.
    newRect(newGroup().setBlend(Blend::add).setAlpha(0.5), Rect{0, 400, 40, 40}).setFillColor(blue);
    newRect({}, Rect{500, 0, 80, 40}).setFillPicture("picture.png");
    newImage({}, "picture.png").anchor(0, 0).at(500, 100).setFillColor(Color::gray(0.5));
    expectPixels(captureScreen(), {{5, 20, green},
                                   {35, 20, red},
                                   {8, 120, red},
                                   {14, 120, green},
                                   {398, 120, green},
                                   {35, 205, green},
                                   {25, 205, black},
                                   {35, 215, black},
                                   {15, 320, green},
                                   {30, 320, black},
                                   {5, 420, {1, 0, 0.5}},
                                   {505, 20, red},
                                   {560, 20, green},
                                   {502, 120, {0.5, 0, 0}},
                                   {530, 120, {0, 0.5, 0}}});
}

TEST_F(Pixels, Shapes) {
    // The stroke reaches beyond the edge at 50, so 100, 48 is green, while 52, 52 lies outside the
    // rounded corner.
    newRoundedRect({}, 100, 100, 30).at(100, 100).setFillColor(red).setStroke(green, 6);
    newRect({}, Rect{200, 0, 100, 100}).setGradient({red, blue, Gradient::Direction::left});
    // The last point cuts a notch from the top edge down to y = 70, so 450, 30 stays black.
    // Filling the outline's hull would paint it.
    newPolygon({}, {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {50, 70}}).at(450, 50);
    // The appended point makes a corner, and 60, 330 lies between its two arms: it would be blue
    // if the line were filled like a polygon.
    newLine({}, {{0, 300}, {100, 300}}).append({100, 400}).setStroke(blue, 4);
    newMesh({}, {.vertices = {{0, 0}, {100, 0}, {0, 100}}, .indices = {0, 1, 2}}).at(250, 350).setFillColor(green);
    expectPixels(captureScreen(), {{100, 100, red},
                                   {100, 48, green},
                                   {52, 52, black},
                                   {201, 50, blue},
                                   {298, 50, red},
                                   {450, 30, black},
                                   {410, 50, white},
                                   {490, 50, white},
                                   {100, 380, blue},
                                   {60, 330, black},
                                   {210, 310, green},
                                   {290, 390, black}});
}

TEST_F(Pixels, ChineseTextIsAlignedAndSharpAtAnyScale) {
    newText({}, {.text = "口", .size = 40, .width = 200, .align = Align::right, .color = red}).anchor(0, 0);
    // A glyph drawn once and enlarged would pass at scale 1 and blur at 3, so the limit on blurred
    // pixels does not grow with the scale.
    for (const int scale : {1, 3}) {
        const Bitmap screen = captureScreen(scale);
        int solid = 0;
        int blurred = 0;
        for (int x = 0; x < 200 * scale; ++x) {
            const double ink = screen.at(x, 24 * scale).r;
            // One character of 40 aligned right in a width of 200 starts at 160, or at pixel 480
            // at scale 3. Any ink before that is an error.
            EXPECT_TRUE(ink == 0 || x >= 160 * scale);
            solid += ink > 0.9;
            blurred += ink > 0.1 && ink <= 0.9;
        }
        EXPECT_GE(solid, 4 * scale);
        EXPECT_LE(blurred, 4) << "one pixel at each edge of the two upright strokes";
    }
}

TEST_F(Pixels, BrokenBytesDrawAReplacementMark) {
    // The two bytes begin a UTF-8 character of three bytes and break off.
    const Text text = newText({}, {.text = "\xe5\xa5", .size = 40, .color = white}).anchor(0, 0);
    // With no width the loop below would have nothing to count.
    ASSERT_GT(text.width(), 10);
    const Bitmap screen = captureScreen();
    int ink = 0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) ink += screen.at(x, y).r > 0.5;
    }
    EXPECT_GT(ink, 40);
}

TEST_F(Pixels, AStandInIsPaintedOnceForTheSizeItShowsAtAndNotWhileOffScreen) {
    std::vector<int> paintedWidths;
    setStandInProvider([&](const MissingPicture&) {
        return StandIn{.size = {10, 10}, .paint = [&](Bitmap& pixels, Size) {
                           paintedWidths.push_back(pixels.width);
                           pixels.fill(green);
                       }};
    });
    // Both panels have the same name and size, so they share one painting. The third picture is
    // far below the screen and must cause none.
    newImage({}, "panel.png", {100, 40}).at(100, 100);
    newImage({}, "panel.png", {100, 40}).at(100, 200);
    newImage({}, "far.png").at(100, 5000);
    captureScreen(0.5);
    expectPixels(captureScreen(0.5), {{50, 100, green}});
    // At scale 0.5 the width of 100 is painted as 50 pixels. A second entry would mean a repeated
    // painting, by the other panel, the second capture or the far picture.
    EXPECT_EQ(paintedWidths, std::vector{50});
}

// A few kilobytes can name a size that would take gigabytes to read, as a patched asset may.
TEST_F(Pixels, OnlyAPngOrJpegOfAtMostTheLargestSizeIsRead) {
    ASSERT_TRUE(Bitmap(4096, 4096).save(fileOf("largest.png")));
    // 4096 by 4096 is 2^24 pixels, the most that is read; this one has a single column more.
    ASSERT_TRUE(Bitmap(4097, 4096).save(fileOf("vast.png")));
    files::write(fileOf("dot.gif"),
                 "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                 "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;");
    EXPECT_TRUE(Bitmap::load(fileOf("largest.png")));
    EXPECT_FALSE(Bitmap::load(fileOf("vast.png")));
    EXPECT_FALSE(Bitmap::load(fileOf("dot.gif")));
}

// A patched picture of the largest size holds no frame: its header gives its size at once, it is decoded beside the
// loop when it is first shown and then appears whole, and one whose bytes break after its header gives way to what a
// missing picture shows once that is known.
TEST_F(Pixels, ALargePictureIsDecodedBesideTheLoopAndAppearsWholeOrFallsBack) {
    setStandInProvider([](const MissingPicture&) {
        return StandIn{.size = {30, 30}, .paint = [](Bitmap& pixels, Size) { pixels.fill(green); }};
    });
    Bitmap largest(4096, 4096);
    for (int y = 0; y < largest.height; ++y) {
        for (int x = 0; x < largest.width; ++x) largest.set(x, y, x < 2048 ? red : blue);
    }
    ASSERT_TRUE(largest.save(fileOf("largest.png")));
    // Half of the bytes keep the header, so the size can be read although the decoding fails.
    const std::string bytes = *files::read(fileOf("largest.png"));
    ASSERT_TRUE(files::write(fileOf("broken.png"), bytes.substr(0, bytes.size() / 2)));
    using Clock = std::chrono::steady_clock;
    // Keeps the longest of all the runs timed into the same variable, not their sum.
    const auto timed = [](Clock::duration& longest, const Fn<void()>& work) {
        const auto begun = Clock::now();
        work();
        longest = std::max(longest, Clock::now() - begun);
    };
    Clock::duration decoding{};
    // A whole decoding on this machine is the measure for the steps below, so the limit holds on
    // slow and fast machines alike.
    timed(decoding, [&] { ASSERT_TRUE(Bitmap::load(fileOf("largest.png"))); });
    // Any work that only a first drawing does stays out of the times taken below.
    captureScreen();

    // Each frame draws what it changed, as the window does; a drawing decodes nothing, and hands a large picture to
    // the card a band of rows at a time.
    Clock::duration longestStep{};
    Clock::duration longestDrawing{};
    sandbox.surroundFrames([&](const Fn<void()>& frame) {
        timed(longestStep, frame);
        timed(longestDrawing, [] { captureScreen(); });
    });
    Image whole;
    Image broken;
    // Making the images is timed as a step too, since a decoding at this point would hold up the
    // loop just as one in a frame would.
    timed(longestStep, [&] {
        whole = newImage({}, "largest.png", {200, 100}).anchor(0, 0).at(0, 0);
        broken = newImage({}, "broken.png").anchor(0, 0).at(300, 0);
    });
    // The broken file also reports its header's size here, and gives it up only once its decoding
    // has failed.
    EXPECT_EQ(whole.naturalSize(), (Size{4096, 4096}));
    EXPECT_EQ(broken.naturalSize(), (Size{4096, 4096}));
    EXPECT_TRUE(sandbox.waitUntil([&] { return captureScreen().at(20, 50).r > 0.9; }));
    // The wrapper holds local variables by reference and is taken off once the wait is over.
    sandbox.surroundFrames({});
    // Only the steps have a limit. The drawing times are merely recorded with the result.
    EXPECT_LT(longestStep, decoding / 2);
    const auto milliseconds = [](auto span) {
        return std::to_string(std::chrono::duration<double, std::milli>(span).count());
    };
    RecordProperty("decodingMs", milliseconds(decoding));
    RecordProperty("longestStepMs", milliseconds(longestStep));
    RecordProperty("longestDrawingMs", milliseconds(longestDrawing));

    EXPECT_EQ(broken.naturalSize(), (Size{30, 30}));
    expectPixels(captureScreen(), {{20, 50, red}, {180, 50, blue}, {310, 10, green}, {340, 10, black}});
    EXPECT_FALSE(hasPictureFile("broken.png"));
    EXPECT_TRUE(hasPictureFile("largest.png"));
}

// What is shown comes back from the card itself: its file is not read again, nor a stand-in painted again.
TEST_F(Pixels, TexturesThatPileUpAreDroppedAndWhatIsShownComesBack) {
    int paintings = 0;  // at the size that the whole screen shows
    setStandInProvider([&](const MissingPicture&) {
        return StandIn{.size = {40, 40}, .paint = [&](Bitmap& pixels, Size) {
                           paintings += pixels.width == 40;
                           pixels.fill(blue);
                       }};
    });
    writePicture("file.png", red, green);
    Bitmap tall(40, 400);
    tall.fill(blue);
    tall.save(fileOf("tall.png"));
    newImage({}, "file.png").at(20, 20);
    newImage({}, "tall.png").anchor(0, 0).at(300, 20);
    newImage({}, *Bitmap::load(fileOf("file.png"))).at(60, 20);
    newImage({}, "painted.png").at(100, 20);
    newText({}, "皇朝", 30).at(200, 20);
    const Bitmap before = captureScreen();
    // Measured while just these pictures have been drawn, this is the level to which the memory
    // must fall back.
    const std::size_t needed = textureMemoryUsed();
    // With the files gone, a picture that was read again could not match the first capture.
    files::remove(fileOf("file.png"));
    files::remove(fileOf("tall.png"));

    constexpr int side = 2000;  // 16 MB each
    const Bitmap large(side, side);
    bool wasDropped = false;
    // Each round adds a texture of 16 MB, up to 128 MB in all, and the loop ends at the first
    // drop.
    for (int shown = 0; shown < 8 && !wasDropped; ++shown) {
        const Image passing = newImage({}, large);
        captureScreen(0.1);
        // It goes before the full capture, so that the scene is again the one in `before` and the
        // pixels can be compared exactly.
        passing.remove();
        EXPECT_TRUE(captureScreen().pixels == before.pixels);
        wasDropped = textureMemoryUsed() == needed;
    }
    EXPECT_TRUE(wasDropped);
    EXPECT_EQ(paintings, 1);
}

TEST_F(Pixels, SnapshotsTakeEffectsAndCapturesIncludeWhatIsOffScreen) {
    // The wipe runs down the snapshot as a whole and hides what is below y = 50, although the
    // green rectangle goes on to 100.
    const Container snapshot = newSnapshot({}, 100, 100).at(50, 50).setEffect(Effect::linearWipe(0.5, {0, 1}));
    newRect(snapshot, Rect{-50, -50, 100, 20}).setFillColor(red);
    newRect(snapshot, Rect{-50, -30, 100, 80}).setFillColor(green);
    expectPixels(captureScreen(), {{50, 10, red}, {50, 40, green}, {50, 60, black}});

    const Group map = newGroup();
    newRect(map, Rect{-900, 0, 100, 100}).setFillColor(red);
    newRect(map, Rect{900, 100, 100, 100}).setFillColor(blue).setAlpha(0.5);
    // The capture fits the group's bounds, from -900 to 1000 across, so its pixel 0 is the scene's
    // -900. The blue at 950 is found at 1850, and the gap between the two rectangles stays clear.
    expectPixels(capture(map), {{50, 50, red}, {900, 50, Color::clear()}, {1850, 150, blue.withAlpha(0.5)}});
    ASSERT_TRUE(save(map, fileOf("maps/map.jpg")));
    // JPEG stores no alpha, so only the opaque red is compared.
    expectPixels(Bitmap::load(fileOf("maps/map.jpg")).value(), {{50, 50, red}});
}

}
