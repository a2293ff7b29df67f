/*
 * Checks how a picture path becomes a picture: first the rules by which a catalogue picks a
 * description, then the art modules held against those rules, then sprite sheets, and last real
 * art taking over from what the skin draws. The catalogue tests compare looks as text, mostly
 * through described(), which turns a look into one line. The RealArt tests write small bitmaps,
 * and descriptors where an atlas needs them, into a temporary folder before they start a KitPhone
 * with that folder as its resources. The Figures tests start a plain KitPhone and read back what
 * the kit placed or played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/core/dataModules.hpp"
#include "engine/core/files.hpp"
#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/sheetInfo.hpp"
#include "host/kit/skin/catalogue.hpp"
#include "host/kit/skin/skin.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "support/kitPhone.hpp"

namespace {

// n7.png matches "n*", "n{2-12}" and "n7", and the plain name wins; n13 lies outside the range and
// falls back to "n*". For n12 the matched number replaces $1, which gives 第12. The entry for
// btn_run has no size, so its width of 10 comes from "btn*", also a button. The title n7 keeps 0,
// although the digit range that it matches too has 5x6.
TEST(Catalogue, TheMostExactEntryDecides) {
    skin::Catalogue catalogue;
    catalogue.add(*Json::parse(R"({"*": {"btn*": "button 10x20", "*.jpg": "poster"},
        "scene/a": {"btn_go|btn_run": "button #jade 前  往", "n*": "icon", "n{2-12}": "digit 5x6 第$1", "n7": "title"}})"));
    // A second add() joins the first instead of replacing it: n8 is now a stamp, while n12 still
    // gets its digit from the first call. The key "scene/b/n8" names one whole path, so n9 in the
    // same folder finds nothing.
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
    // An absent look is written as the empty string, so an empty expectation means that the
    // catalogue has no answer, as for a path outside assets/ or for a .wav. A look without a
    // caption still ends in a space, hence "button 10 ".
    for (const auto& [path, expected] : cases) {
        const auto look = catalogue.find(path);
        EXPECT_EQ(look ? text::cat(look->kind, " ", look->size.width, " ", look->caption) : "", expected) << path;
    }
}

// Writes a look as kind:variant, size, # and hue, then caption, for example a size of "10x20"
// followed by "#jade". Two looks can then be compared as text, and a failed test prints both. The
// caption comes last because it may contain spaces itself, while a later test splits the line and
// counts on the places of the words before it.
std::string described(const std::optional<skin::Look>& look) {
    if (!look) return "nothing";
    std::string_view hue;
    // The look holds a colour and not its name, so the name is found by comparing base colours.
    // The loop does not stop at a match: of two names with the same base the later one would be
    // written. A hue that matches none of them, or no hue, leaves a bare "#".
    for (const std::string_view name :
         {"red", "gold", "amber", "jade", "blue", "purple", "rose", "wood", "ink", "grey", "paper"})
        if (look->hue && look->hue->base == skin::hueNamed(name)->base) hue = name;
    // An entry without a size counts as having the usual size of its kind, so leaving the size out
    // and writing the usual one compare as equal. A kind that has no usual size gives 0x0.
    const Size size = look->size == Size{} ? skin::usualSize(look->kind).value_or(Size{}) : look->size;
    return text::cat(look->kind, ":", look->variant, " ", size.width, "x", size.height, " #", hue, " ", look->caption);
}

// "n*" and "n{2-12}" are families. "btn_go|btn_run" is not, since it only lists two pictures by
// name.
bool isFamily(std::string_view pattern) { return pattern.find_first_of("*{") != pattern.npos; }

/// The entries of an art file that name no single picture.
Json familiesIn(const Json& file) {
    Json families = Json::object();
    for (const auto& [key, value] : file.members()) {
        // A string directly under a top-level key describes a whole path, so the key alone decides
        // whether the entry is kept.
        if (value.isString() && isFamily(key)) families.edit(key) = value;
        for (const auto& [names, description] : value.members()) {
            // One key may mix both sorts. Of "a|b*" under a plain folder only b* is kept; under a
            // folder that is itself a pattern both stay, because there even a plain name can match
            // a picture in more than one folder.
            std::vector<std::string> kept;
            for (const std::string& name : text::split(names, "|"))
                if (isFamily(key) || isFamily(name)) kept.push_back(name);
            // edit() creates the entry that it is asked for, so without this check a folder that
            // names only single pictures would be left behind as an empty object.
            if (!kept.empty()) families.edit(key).edit(text::join(kept, "|")) = description;
        }
    }
    return families;
}

TEST(ArtFiles, DescribeEachPictureOnce) {
    // A screen is laid out against its own file's description of a picture, so another file that describes it
    // otherwise moves what that screen shows. A pattern ("*", a range) describes a family, which a named picture may
    // refine and whose size an entry without one takes; but a picture named twice, or a pattern given twice, gets
    // one of the looks by the order of the files.
    const std::vector<std::string> names = dataModules::namesIn("art");
    skin::Catalogue painted;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> describers;  // path: file, pattern
    for (const std::string& name : names) {
        painted.add(dataModule(name));
        // A catalogue of one module alone tells which paths that module describes, and by which
        // pattern. The entries of art/defaults are not recorded as describers and so are not held
        // against the others here, though they still take part in painted and in asWritten.
        skin::Catalogue own;
        own.add(dataModule(name));
        if (name != "art/defaults")
            for (const auto& [pattern, path] : own.examples()) describers[path].emplace_back(name, pattern);
    }
    std::map<std::string, skin::Catalogue> asWritten;  // each file with the families of the others
    for (const std::string& name : names) {
        // Only the families of the other modules come in, so a picture that another module names
        // cannot hide what this one says about it. A size that this module leaves to another's
        // pattern is still found.
        for (const std::string& other : names)
            if (other != name) asWritten[name].add(familiesIn(dataModule(other)));
        asWritten[name].add(dataModule(name));
    }
    // If the modules were not found, the loop below would have nothing to compare and the test
    // would pass without checking a picture.
    ASSERT_GT(describers.size(), 1000u);

    for (const auto& [path, fileAndPattern] : describers) {
        const std::string shown = described(painted.find(path));
        for (const auto& [file, pattern] : fileAndPattern) {
            // A pattern that one module alone gives for this path is skipped, because a more exact
            // entry may rightly overrule it. With "n*" in one module and "n7" in another, only the
            // second is checked for n7; with "n*" in both, the count is 2 and both are checked.
            if (isFamily(pattern) &&
                std::ranges::count(fileAndPattern, pattern, &std::pair<std::string, std::string>::second) < 2)
                continue;
            EXPECT_EQ(described(asWritten[file].find(path)), shown) << path << " in " << file;
        }
    }
}

TEST(ArtFiles, TimeEachClipOfASkeletonOnce) {
    std::map<std::pair<std::string, std::string>, std::pair<std::string, Json>> timed;  // skeleton, clip: file, length
    for (const std::string& name : dataModules::namesIn("art"))
        for (const auto& [skeleton, clips] : dataModule(name)["skeletons"].members())
            for (const auto& [clip, length] : clips.members()) {
                // try_emplace leaves an entry that is already there untouched and returns it, so
                // the first module to time a clip sets the length for the rest. A repeat with an
                // equal length passes; a different one fails, and the message names both modules.
                const auto [first, isNew] = timed.try_emplace({skeleton, clip}, name, length);
                EXPECT_TRUE(isNew || first->second.second == length)
                    << skeleton << " " << clip << " in " << first->second.first << " and " << name;
            }
}

// A currency that an activity keeps for itself is not drawn like the diamonds of his purse, so that no screen seems
// to give or take diamonds that the top bar never shows.
TEST(ArtFiles, AnActivitysOwnCurrencyDoesNotLookLikeHisDiamonds) {
    skin::Catalogue painted;
    for (const std::string& name : dataModules::namesIn("art")) painted.add(dataModule(name));
    // What the eye tells apart at a glance: the thing drawn and its colour, whatever its size.
    const auto look = [&](const char* path) {
        // Splitting the line of described() at its spaces gives kind:variant, size and #hue as
        // words 0, 1 and 2, so leaving out word 1 drops the size. A picture without a look is the
        // single word "nothing", which has no word 2 to read.
        const std::vector<std::string> words = text::split(described(painted.find(path)), " ");
        return words.size() < 3 ? words.at(0) : words[0] + " " + words[2];
    };
    const std::string diamond = look("assets/unpack/icon/prop_small/diamond.png");
    for (const char* own :
         {"assets/scene/cross_battle/cross_battle3/battle_lingshi.png",
          "assets/scene/champion_china_new/champion_china_stones.png", "assets/unpack/icon/prop_small/hunshi.png"})
        EXPECT_NE(look(own), diamond) << own;
}

// The path alone is not enough for an image: hanlin_head/1.png is answered and 900.png in the same
// folder is not. The last line asks the documents source for a path under assets/, which the skin
// does not answer for either.
TEST(Skin, DoesNotAnswerForWhatIsNotPackaged) {
    KitPhone phone;
    EXPECT_TRUE(imgMod::newImage({}, "assets/unpack/icon/minister/hanlin_head/1.png"));
    EXPECT_FALSE(imgMod::newImage({}, "assets/unpack/icon/minister/hanlin_head/900.png"));
    EXPECT_FALSE(imgMod::newImage({}, "assets/unpack/icon/reiki_treasure/900.png"));
    EXPECT_FALSE(imgMod::newImage({}, "assets/kit/panel.png", display::Source::documents));
}

TEST(Canvas, CoversPixelsByTheirShareAndClipsToTheBitmap) {
    Bitmap pixels(4, 2);
    // The rectangle starts at -30, -30 and is 32.5 wide and 31 high, so it ends at x = 2.5 and y =
    // 1. Pixel 1 of the first row is covered fully, pixel 2 by half, pixel 3 not at all, and the
    // second row stays empty. What lies at negative coordinates must be cut off and not written.
    skin::Canvas(pixels, 1).fill(skin::Path::rect({-30, -30, 32.5, 31}), Color::rgb(0xff0000));
    EXPECT_EQ(pixels.at(1, 0), Color::rgb(0xff0000));
    EXPECT_NEAR(pixels.at(2, 0).a, 0.5, 0.01);
    EXPECT_EQ(pixels.at(3, 0).a + pixels.at(0, 1).a, 0);
}

// An atlas of three frames, shared by the tests below. The frameIndex values count from 1 and do
// not follow the names: "10" is the first frame. The second frame is trimmed: 8x8 pixels are
// stored of a source picture that measures 20x8.
const char* const descriptor = R"({"frameIndex": {"10": 1, "2": 2, "knee-3": 3},
    "sheet": {"sheetContentWidth": 24, "sheetContentHeight": 8, "frames": [
        {"x": 0, "y": 0, "width": 8, "height": 8},
        {"x": 8, "y": 0, "width": 8, "height": 8, "sourceX": 12, "sourceY": 0, "sourceWidth": 20, "sourceHeight": 8},
        {"x": 16, "y": 0, "width": 8, "height": 8}]}})";

TEST(SheetInfo, FindsFramesByNameAndByPattern) {
    const SheetInfo info(SheetInfo::Folder::sprite, "bird", *Json::parse(descriptor));
    // The answer has one place for each name asked, so the unknown "9" gives an empty optional and
    // does not shift the others.
    EXPECT_EQ(info.getFrameIndexs({"2", "9"}), (std::vector<std::optional<int>>{2, std::nullopt}));
    EXPECT_EQ(info.imageSheet()->path, "assets/sheets/sprite/bird.png");
    // The patterns are those of Lua: % escapes or names a class, and "-" after a character is its
    // shortest repetition. So "e%-3" finds a real hyphen, while "ne-x" needs an x and finds
    // nothing. The result maps the number in a frame's name to its position, so "knee-3" appears
    // as 3 and "10" leads to position 1.
    const std::pair<const char*, std::map<int, int>> cases[] = {{"", {{2, 2}, {3, 3}, {10, 1}}},
                                                                {"%d%d", {{10, 1}}},
                                                                {"e%-3", {{3, 3}}},
                                                                {"k.-3", {{3, 3}}},
                                                                {"ne-x", {}},
                                                                {"%a%-", {{3, 3}}},
                                                                {"%D", {{3, 3}}}};
    for (const auto& [pattern, frames] : cases) EXPECT_EQ(info.getFrames(pattern), frames) << pattern;
}

TEST(SheetInfo, PlaysFramesInTheOrderOfTheirNumbersWhereverThePackerPutThem) {
    // The packer lists "1" to "49" in the order of texts, and "5" twice in another atlas.
    std::vector<std::string> names;
    for (int number = 1; number <= 49; ++number) names.push_back(std::to_string(number));
    std::ranges::sort(names);
    Json frameIndex = Json::object();
    Json frames = Json::array();
    // Positions in frameIndex count from 1, while the vector of names counts from 0.
    for (std::size_t position = 1; position <= names.size(); ++position) {
        frameIndex.edit(names[position - 1]) = static_cast<int>(position);
        frames.editItems().push_back(*Json::parse(R"({"x": 0, "y": 0, "width": 2, "height": 2})"));
    }
    Json bird = Json::object();
    bird.edit("frameIndex") = frameIndex;
    bird.edit("sheet").edit("frames") = frames;
    const std::map<int, int> played = SheetInfo(SheetInfo::Folder::sprite, "bird1", bird).getFrames();
    ASSERT_EQ(played.size(), 49u);
    std::vector<int> first;
    for (int number = 1; number <= 11; ++number) first.push_back(played.at(number));
    // Sorted as texts, the names run 1, 10, 11 to 19, 2, 20 and so on. Number 2 therefore stands
    // at position 12, after "1" and the ten names from 10 to 19, and number 10 stands at position
    // 2.
    EXPECT_EQ(first, (std::vector<int>{1, 12, 23, 34, 45, 46, 47, 48, 49, 2, 3}));

    const SheetInfo light(SheetInfo::Folder::sprite, "fight_light",
                          *Json::parse(R"({"frameIndex": {"5": 5, "6": 6, "5": 7},
        "sheet": {"frames": [{}, {}, {}, {}, {}, {}, {}]}})"));
    // Of the two entries for "5" the later one counts, which gives 7. Frame 5, at index 4, is then
    // pointed to by no entry and has an empty name.
    EXPECT_EQ(light.getFrameIndex("5"), 7);
    EXPECT_EQ(light.getSheet().frames[4].name, "");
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

    // The last folder of the path, hall_1, names the atlas, and "2" is the frame in it. The size
    // is the untrimmed 20x8 and not the 8x8 that the atlas stores, so trimming does not change a
    // layout. A name that is neither in the atlas nor a loose file is still drawn by the skin.
    const Image trimmed = imgMod::newImage({}, "assets/scene/hall/hall_1/2.png");
    EXPECT_FALSE(trimmed.isStandIn());
    EXPECT_EQ(trimmed.size(), (Size{20, 8}));
    EXPECT_EQ(imgMod::newImage({}, "assets/scene/hall/hall_1/loose.png").size(), (Size{24, 8}));
    EXPECT_TRUE(imgMod::newImage({}, "assets/scene/hall/hall_1/other.png").isStandIn());

    // By their numbers 2, 3, 10 the frames play at positions 2, 3, 1. frame() counts from 0, so it
    // begins at 1 and, after the single loop, rests on 0.
    const Sprite bird = spriteMod::createSprite({}, {.sprName = "bird", .loopCount = 1}).play();
    EXPECT_EQ(bird.frame(), 1);
    phone.wait(1000);
    EXPECT_EQ(bird.frame(), 0);
}

TEST(RealArt, FramesNamedByTwoNumbersAllPlayInTheOrderOfBoth) {
    const TemporaryFolder install;
    ASSERT_TRUE(files::makeFolder(install.path + "/assets/sheets/sprite") &&
                Bitmap(24, 8).save(install.path + "/assets/sheets/sprite/knee.png"));
    files::write(install.path + "/assets2/sheets/sprite/knee.json",
                 R"({"frameIndex": {"knee1-2": 1, "knee1-10": 2, "knee1-1": 3},
        "sheet": {"sheetContentWidth": 24, "sheetContentHeight": 8, "frames": [
            {"x": 0, "y": 0, "width": 8, "height": 8}, {"x": 8, "y": 0, "width": 8, "height": 8},
            {"x": 16, "y": 0, "width": 8, "height": 8}]}})");
    KitPhone phone({.resourceFolder = install.path});

    // In the order 1-1, 1-2, 1-10 the positions are 3, 1, 2, which frame() gives as 2, 0, 1. The
    // 300 ms are shared by three frames, so looking at 0, 120 and 240 ms meets each frame once, 20
    // and 40 ms after a change.
    const Sprite knee = spriteMod::createSprite({}, {.sprName = "knee", .time = 300, .loopCount = 1}).play();
    std::vector<int> shown{knee.frame()};
    for (int step = 0; step < 2; ++step) {
        phone.wait(120);
        shown.push_back(knee.frame());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 1}));
}

TEST(RealArt, AFigureTakesThePlacementOfTheHeadThatItWears) {
    const TemporaryFolder install;
    const files::Path folder = install.path + "/assets/unpack/avatar/role_wholebody";
    ASSERT_TRUE(files::makeFolder(folder));
    for (const char* name : {"2015.png", "5100.png"}) ASSERT_TRUE(Bitmap(100, 200).save(folder / name));
    KitPhone phone({.resourceFolder = install.path});

    const auto body = headMod::createRoleWholeBody_role_half({}, {.headId = 2015, .isNotNeedContainer = true});
    // Head 2015 moves the figure off its origin and scales the 100 pixels of the bitmap to 95.
    // After setRoleBody the bounds must be those of a plain, centred 100x200, so nothing of the
    // former head's offset or scale may remain.
    EXPECT_LT(body.contentBounds().center().distanceTo({-82, -140}), 0.01);
    EXPECT_NEAR(body.contentBounds().width, 95, 0.01);
    body->setRoleBody("5100_0_0_0_0");
    EXPECT_EQ(body.contentBounds(), Rect::around({}, {100, 200}));
}

TEST(RealArt, AMinisterHalfFigureIsPlacedByItsRowOnlyInTheStyleThatAsksForIt) {
    const TemporaryFolder install;
    const files::Path folder = install.path + "/assets/unpack/avatar/minister_half";
    ASSERT_TRUE(files::makeFolder(folder) && Bitmap(100, 200).save(folder / "57.png"));
    KitPhone phone({.resourceFolder = install.path});

    const Group placed = headMod::newMinisterHalfWithName({}, {.ministerId = 57, .isShowName = false});
    // Row 57 moves the figure and scales its width from 100 to 136. With ministerCfgStyle 1 the
    // same bitmap stays centred at its own size.
    EXPECT_LT(placed.contentBounds().center().distanceTo({83.375030517578, 208.04795837402}), 0.01);
    EXPECT_NEAR(placed.contentBounds().width, 136, 0.01);
    const Group plain =
        headMod::newMinisterHalfWithName({}, {.ministerId = 57, .isShowName = false, .ministerCfgStyle = 1});
    EXPECT_EQ(plain.contentBounds(), Rect::around({}, {100, 200}));
}

TEST(Figures, ASkeletalSkinOpensWithItsOwnClipAndThenLoops) {
    KitPhone phone;
    // as<Skeleton>() gives an empty handle when the first child is something else. That is how the
    // last check sees that minister 2 without a skin is not a skeleton.
    const auto skeleton = [](int ministerId, int serverSkinId) {
        return headMod::newMinisterHalfWithName({},
                                                {.ministerId = ministerId, .skinId = serverSkinId, .isShowName = false})
            .child(0)
            .as<Skeleton>();
    };
    const Skeleton opening = skeleton(1, 61);  // his second skin
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening.currentClip(1)->animationName, "kaishi");
    // After 1.1 seconds the opening clip has ended, and the looping one must have followed without
    // a further call.
    phone.wait(1100);
    EXPECT_EQ(opening.currentClip(1)->animationName, "animation");
    EXPECT_TRUE(opening.currentClip(1)->isLoop);

    EXPECT_TRUE(skeleton(2, 22).isPlaying());  // his first skin, which idles
    EXPECT_FALSE(skeleton(2, 0));
}

TEST(Figures, ABreathingFigureGetsRoomAtItsSides) {
    KitPhone phone;
    const auto window = [](const headMod::RoleBodyOptions& options) {
        return headMod::createRoleHalfBody_role_half({}, options)->root.child(0);
    };
    // The extra width is given here too, but without isShowSpine it has no effect and the window
    // stays at 200.
    const Object still = window({.containerWidth = 200, .containerHeight = 300, .spineExtraWidthScale = 1.5});
    const Object breathing = window({.containerWidth = 200,
                                     .containerHeight = 300,
                                     .isShowSpine = true,
                                     .spineExtraWidthScale = 1.5,
                                     .isSnapshot = true});
    EXPECT_EQ(still.contentWidth(), 200);
    EXPECT_FALSE(still.hasFill());
    // The extra room is 1.5 times the width: 200 + 300 = 500. The centre stays where it was, so
    // 150 are added on each side.
    EXPECT_EQ(breathing.contentWidth(), 500);
    EXPECT_EQ(breathing.contentBounds().center().x, still.contentBounds().center().x);
    EXPECT_TRUE(breathing.hasFill());
}

}
