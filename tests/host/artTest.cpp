#include <gtest/gtest.h>

#include "engine/core/files.hpp"
#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/sheetInfo.hpp"
#include "host/kit/skin/catalogue.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kitPhone.hpp"

namespace {

TEST(Catalogue, TheMostExactEntryDecides) {
    skin::Catalogue catalogue;
    catalogue.add(*Json::parse(R"({"*": {"btn*": "button 10x20", "*.jpg": "poster"},
        "scene/a": {"btn_go|btn_run": "button #jade 前  往", "n*": "icon", "n{2-12}": "digit 5x6 第$1", "n7": "title"}})"));
    catalogue.add(*Json::parse(R"({"scene/a": {"n8": "stamp"}, "scene/b/n8": "plaque"})"));
    const std::pair<const char*, const char*> cases[] = {
        {"assets/x/btn.png", "button 10 "},
        {"assets/scene/a/btn_run.png", "button 10 前  往"},
        {"assets/x/y.jpg", "poster 0 "},
        {"assets/scene/a/n12.png", "digit 5 第12"},
        {"assets/scene/a/n13.png", "icon 0 "},
        {"assets/scene/a/n7.png", "title 0 "},
        {"assets/scene/a/n8.png", "stamp 0 "},
        {"assets/scene/b/n8.png", "plaque 0 "},
        {"assets/scene/b/n9.png", ""},
        {"props/btn.png", ""},
        {"assets/x/btn.wav", ""},
    };
    for (const auto& [path, expected] : cases) {
        const auto look = catalogue.find(path);
        EXPECT_EQ(look ? text::cat(look->kind, " ", look->size.width, " ", look->caption) : "", expected) << path;
    }
}

TEST(Skin, DoesNotAnswerForWhatIsNotPackaged) {
    KitPhone phone;
    EXPECT_TRUE(imgMod::newImage({}, "assets/unpack/icon/minister/hanlin_head/1.png"));
    EXPECT_FALSE(imgMod::newImage({}, "assets/unpack/icon/minister/hanlin_head/900.png"));
    EXPECT_FALSE(imgMod::newImage({}, "assets/unpack/icon/reiki_treasure/900.png"));
    EXPECT_FALSE(imgMod::newImage({}, "assets/kit/panel.png", display::Source::documents));
}

TEST(Canvas, CoversPixelsByTheirShareAndClipsToTheBitmap) {
    Bitmap pixels(4, 2);
    skin::Canvas(pixels, 1).fill(skin::Path::rect({-30, -30, 32.5, 31}), Color::rgb(0xff0000));
    EXPECT_EQ(pixels.at(1, 0), Color::rgb(0xff0000));
    EXPECT_NEAR(pixels.at(2, 0).a, 0.5, 0.01);
    EXPECT_EQ(pixels.at(3, 0).a + pixels.at(0, 1).a, 0);
}

const char* const descriptor = R"({"frameIndex": {"10": 1, "2": 2, "knee-3": 3},
    "sheet": {"sheetContentWidth": 24, "sheetContentHeight": 8, "frames": [
        {"x": 0, "y": 0, "width": 8, "height": 8},
        {"x": 8, "y": 0, "width": 8, "height": 8, "sourceX": 12, "sourceY": 0, "sourceWidth": 20, "sourceHeight": 8},
        {"x": 16, "y": 0, "width": 8, "height": 8}]}})";

TEST(SheetInfo, FindsFramesByNameAndByPattern) {
    const SheetInfo info(SheetInfo::Folder::sprite, "bird", *Json::parse(descriptor));
    EXPECT_EQ(info.getFrameIndexs({"2", "9"}), (std::vector<std::optional<int>>{2, std::nullopt}));
    EXPECT_EQ(info.imageSheet()->path, "assets/sheets/sprite/bird.png");
    const std::pair<const char*, std::map<int, int>> cases[] = {
        {"", {{2, 2}, {3, 3}, {10, 1}}}, {"%d%d", {{10, 1}}}, {"e%-3", {{3, 3}}}, {"k.-3", {{3, 3}}}, {"ne-x", {}}};
    for (const auto& [pattern, frames] : cases) EXPECT_EQ(info.getFrames(pattern), frames) << pattern;
}

TEST(RealArt, AnAtlasAndALooseFileTakeOverFromTheSkin) {
    const TemporaryFolder install;
    Bitmap texture(24, 8);
    texture.fill(Color::rgb(0x00ff00));
    for (const char* name : {"sheets/hall_1.png", "sheets/sprite/bird.png", "scene/hall/hall_1/loose.png"}) {
        const files::Path file = install.path + "/assets/" + name;
        ASSERT_TRUE(files::makeFolder(file.parent_path()) && texture.save(file));
    }
    for (const char* atlas : {"hall_1", "sprite/bird"})
        files::write(text::cat(install.path, "/assets2/sheets/", atlas, ".json"), descriptor);
    KitPhone phone({.resourceFolder = install.path});

    const Image trimmed = imgMod::newImage({}, "assets/scene/hall/hall_1/2.png");
    EXPECT_FALSE(trimmed.isStandIn());
    EXPECT_EQ(trimmed.size(), (Size{20, 8}));
    EXPECT_EQ(imgMod::newImage({}, "assets/scene/hall/hall_1/loose.png").size(), (Size{24, 8}));
    EXPECT_TRUE(imgMod::newImage({}, "assets/scene/hall/hall_1/other.png").isStandIn());

    const Sprite bird = spriteMod::createSprite({}, {.sprName = "bird", .loopCount = 1}).play();
    EXPECT_EQ(bird.frame(), 1);
    phone.wait(1000);
    EXPECT_EQ(bird.frame(), 0);
}

TEST(RealArt, AFigureTakesThePlacementOfTheHeadThatItWears) {
    const TemporaryFolder install;
    const files::Path folder = install.path + "/assets/unpack/avatar/role_wholebody";
    ASSERT_TRUE(files::makeFolder(folder));
    for (const char* name : {"2015.png", "5100.png"}) ASSERT_TRUE(Bitmap(100, 200).save(folder / name));
    KitPhone phone({.resourceFolder = install.path});

    const auto body = headMod::createRoleWholeBody_role_half({}, {.headId = 2015, .isNotNeedContainer = true});
    EXPECT_LT(body.contentBounds().center().distanceTo({-82, -140}), 0.01);
    EXPECT_NEAR(body.contentBounds().width, 95, 0.01);
    body->setRoleBody("5100_0_0_0_0");
    EXPECT_EQ(body.contentBounds(), Rect::around({}, {100, 200}));
}

}
