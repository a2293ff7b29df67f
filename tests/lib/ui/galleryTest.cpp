// The toolkit's widgets in the skin. `./dev tour` keeps their pictures.
#include <gtest/gtest.h>

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/frames.hpp"
#include "lib/func/goldBox.hpp"
#include "lib/func/numberEffects.hpp"
#include "lib/ui/areaBadge.hpp"
#include "lib/ui/box.hpp"
#include "lib/ui/heads.hpp"
#include "lib/ui/images.hpp"
#include "lib/ui/multipleText.hpp"
#include "lib/ui/tabs.hpp"
#include "lib/ui/texts.hpp"
#include "support/client.hpp"

namespace {

// Shows the widgets on a page above the running main city. The game must stay declared before the
// page, because members are built in that order and the page hangs in the popup group of the
// started client. The backdrop swallows touches so that a tap on the page can't reach the city
// below.
class ToolkitGallery : public testing::Test {
protected:
    ToolkitGallery() { imgMod::newBackdrop(page, "assets/unpack/bg/setting_bg.jpg").swallowTouches(); }

    Client game = Client::inMainCity();
    const Group page = ui::newGroup(mainPopupGroup());
    const std::string beam = "assets/unpack/scroll/top.png", sheet = "assets/unpack/scroll/center.png";
    const std::string paper = "assets/unpack/box_draw/common_box_xi1.png";
};

TEST_F(ToolkitGallery, SmallWidgets) {
    using enum func::GoldBox::Style;
    func::goldBox(page).setY(100);
    func::goldBox(page, badge).at(120, 200);
    func::goldBox(page, box).setY(180);
    func::goldBox(page, wideBox).at(620, 180);
    ui::createPlaque(page, "rank").setY(300);
    ui::createAreaSmallG(page, true, 101, ui::AreaMark::crown).at(150, 410);
    ui::createAreaSmallG(page, false, 102, ui::AreaMark::star).at(400, 410);
    ui::newCursor(page, {.x = 620, .y = 410});
    func::numberUsingImage(page, "+1200", 60, 490);
    func::createInputBox(page, 300).at(480, 490);
    ui::createMultipleText(
        page, {.texts = {{"启禀圣上，今年风调雨顺，国库新增"}, {"白银三百万两", "newColor3", true}, {"，请过目。"}},
               .width = 520})
        .at(60, 550);
    ui::drawMinisterHead(page, 3).at(150, 760);
    func::createKuangImg(page, 12).at(150, 760);
    ui::drawMinisterHead(page, 1001).at(350, 760);

    // The label shows a short form and keeps the full number for a tap. setRestoreNumber replaces
    // only the kept number: the tap still finds 1234万, and what appears is 12345678 rather than
    // the 12340000 given at creation.
    const Text shortened = ui::newText(page, {.text = "1234万", .x = 580, .y = 760, .restoreNumber = "12340000"});
    ui::setRestoreNumber(shortened, 12345678);
    game.tap("1234万");
    game.expect("12345678");
}

TEST_F(ToolkitGallery, FramesCoverTheirRectangles) {
    const std::string corner = "assets/unpack/box/kuang_box9/box1.png", edge = "assets/unpack/box/kuang_box9/box2.png";
    // Placed by its centre: 200 - 300 / 2 = 50 and 200 - 200 / 2 = 100 give the left and top
    // expected below, whereas the nine-part frame has its anchor at 0 and starts right at (400,
    // 100).
    const Group edged = func::stitchingImages2(
        ui::newGroup(page), {.centerX = 200, .centerY = 200, .width = 300, .height = 200, .imgContent = paper});
    const auto nine = func::create9Image(page, {.width = 300,
                                                .height = 200,
                                                .corner = {corner},
                                                .border = {edge},
                                                .padding = paper,
                                                .anchorX = 0,
                                                .anchorY = 0})
                          .at(400, 100);
    const Group stitched =
        func::stitchingImages(page, {.xValue = 375, .pieces = {beam, sheet, beam}, .isMask = true, .height = 300})
            .setY(550);
    game.expect("box1.png");

    // The stitched frame is centred on (375, 550). With a width of 640 and a height of 300 it
    // starts at 375 - 320 = 55 and 550 - 150 = 400.
    for (const auto& [frame, area] : {std::pair<Group, Rect>{edged, {50, 100, 300, 200}},
                                      {nine, {400, 100, 300, 200}},
                                      {stitched, {55, 400, 640, 300}}}) {
        const Rect bounds = frame.contentBounds();
        // Two opposite corners fix the whole rectangle, and the small tolerance absorbs rounding
        // from scaled pieces.
        EXPECT_LT(Point(bounds.left(), bounds.top()).distanceTo({area.left(), area.top()}), 0.01);
        EXPECT_LT(Point(bounds.right(), bounds.bottom()).distanceTo({area.right(), area.bottom()}), 0.01);
    }
}

// The story string records the order of calls. Creation opens tab 1 by itself, the tap on the
// second tab closes 1 before it opens 2, and the refused tap on the third adds nothing, neither a
// close nor an open. Here onCheck answering true means refusal.
TEST_F(ToolkitGallery, TabsSwapTheirContentUnlessRefused) {
    std::string story;
    const auto tabs =
        ui::tabChoose(page, {.tabBtns = {{1, {.label = {"商业"}, .width = 100}},
                                         {2, {.label = {"农业"}, .width = 100}},
                                         {3, {.label = {"军事"}, .width = 100}}},
                             .createSellView =
                                 [&](int index) {
                                     story += text::cat("open", index, " ");
                                     return ui::newText({}, {.text = text::cat("第", index, "页"), .x = 375, .y = 400});
                                 },
                             .onCheck = [](ui::TabChoice&, int index) { return index == 3; },
                             .onClose = [&](int index) { story += text::cat("close", index, " "); }});
    // Buttons 100 wide with centres 110 apart leave a gap of 10 between neighbours.
    for (const auto& [label, x] : {std::pair{"商业", 130}, {"农业", 240}, {"军事", 350}}) {
        EXPECT_NEAR(game.locate(label).center().x, x, 1) << label;
        EXPECT_NEAR(game.locate(label).center().y, 143, 1) << label;
    }
    game.tap("农业");
    game.tap("军事");
    EXPECT_EQ(story, "open1 close1 open2 ");
    EXPECT_TRUE(game.sees("第2页") && !game.sees("第1页"));
    // Called from code with true, the switch goes through to tab 3 although onCheck refuses that
    // tab to a tap.
    tabs->refreshBtnView(3, true);
    game.expect("第3页");
}

// Without noCloseFunc the close button removes the box, and its handle turns false. With it the
// box stays and closing is left to the owner.
TEST_F(ToolkitGallery, ABoxClosesUnlessItsOwnerDoesThat) {
    int calls = 0;
    const auto count = [&] { ++calls; };
    ui::BoxOptions options{.topImg = beam,
                           .centerImg = sheet,
                           .downImg = beam,
                           .titleImg = "assets/unpack/title/rank.png",
                           .closeListener = count};
    const auto box = ui::drawBox(page, options);
    game.tap("close2.png");
    EXPECT_FALSE(box);

    // closeListener is still set in these options, yet the total is 2, one call for each box, so a
    // single tap never runs both callbacks.
    options.noCloseFunc = count;
    const auto keptBox = ui::drawBox(page, options);
    game.tap("close2.png");
    EXPECT_TRUE(keptBox);
    EXPECT_EQ(calls, 2);
}

TEST_F(ToolkitGallery, LettersHopInWaves) {
    // Taken before the letters are made, so the hop times count from their creation.
    const Millis start = clocks::uptime();
    const Object first = ui::textBounce(page, "assets/unpack/text/battle.png", 4, {50, 52}, {300, 400}).child(0);
    // The first letter leaves its resting height of 400 after 500 ms and then every 1100 ms: 500,
    // 1600, 2700. The 40 ms of slack allow for the change being noticed only on a later frame.
    for (const Millis hop : {500, 1600, 2700}) {
        ASSERT_TRUE(game.waitUntil([&] { return first.y() < 400; }));
        EXPECT_NEAR(clocks::uptime() - start, hop, 40);
        // Waits for the landing; otherwise the next turn would find the same hop still in the air
        // and measure it again.
        game.waitUntil([&] { return first.y() == 400; });
    }
}

}
