/*
 * Checks the pictures that stand for awards: which files an icon is made of, how missing ones are
 * fetched, and what shows meanwhile. A client enters the main city, icons are built from award
 * rows, and the picture names in the display tree are compared in drawing order. Downloads run
 * against the client's own server, so the tests can count requests, serve bad replies and look at
 * the files left on disk. The client has to be given time for a picture to arrive, while icons
 * made from files at hand are complete at once.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/display/display.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/kit/headMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/events.hpp"
#include "lib/func/layout.hpp"
#include "lib/ui/maskLayer.hpp"
#include "modules/award/downloads.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/imgdownMod.hpp"
#include "server/picture.hpp"
#include "store/beauty.hpp"
#include "store/items.hpp"
#include "store/minister.hpp"
#include "store/settings/minister.hpp"
#include "support/client.hpp"

using namespace goodsAwardMod;
using testing::ElementsAre;

namespace {

class AwardPictures : public testing::Test {
protected:
    std::string urlOf(const std::string& name) { return game.server().world().url("/pictures/" + name); }
    // Compares whole addresses, so it finds requests only for pictures asked for through the
    // helper above.
    Count requestsFor(const std::string& name) {
        return std::ranges::count(game.server().requests(), urlOf(name), &HttpRequest::url);
    }
    static files::Path onDisk(std::string_view path) { return folders::root(Directory::documents) / path; }
    static Group newPlace() { return display::newGroup().at(screenMW(), screenMH()); }

    Client game = Client::inMainCity();
};

/// The names of the pictures in an icon, bottom first.
std::string picturesIn(Object object) {
    // An image gives its file name and a space; anything else is walked as a group, children in
    // order. A box with a coin on it gives "new_item_box.png gold.png ".
    if (const Image image = object.as<Image>()) return files::Path(image.path()).filename().string() + " ";
    std::string names;
    for (const Object& child : object.as<Group>().children()) names += picturesIn(child);
    return names;
}

}

TEST_F(AwardPictures, AnAwardOfEveryKindIsAppliedNamedAndDrawn) {
    const Awards awards{{1, 4, 0, 500}, {1, 97, 0, 1234}, {1, 125, 0, 5},   {2, 5, 0, 3},   {3, 7, 1, 10},
                        {4, 95, 13, 1}, {4, 7, 2, 3},     {4, 12, 14, 3},   {4, 12, 16, 2}, {5, 1, 1, 1},
                        {6, 1, 12, 9},  {7, 3, 1, 1},     {7, 4, 2, 1},     {8, 2, 1, 1},   {9, 3, 0, 1},
                        {10, 2, 0, 1},  {12, 4, 0, 1},    {13, 1001, 0, 1}, {14, 2, 0, 6},  {15, 1, 2, 1},
                        {16, 1, 0, 1},  {17, 1, 3, 1},    {11, 2, 0, 1}};
    std::vector<std::optional<int>> retrained;
    func::addEventListener(mainGroup(), events::onMinisterTalentChange,
                           [&](const events::MinisterTalentChange& change) { retrained.push_back(change.ministerId); });
    // Drops what was sent while entering the city, so that the count below covers the awards
    // alone.
    game.server().forgetSent();

    Award(awards);
    Award({{4, 95, 13, 1}});
    EXPECT_THAT(retrained, ElementsAre(std::nullopt, 7, std::nullopt));
    game.wait(1500);

    EXPECT_FALSE(gConfigure::minister().at(95).isLock);
    // Minister 95 was granted twice, yet the server is asked only once.
    EXPECT_EQ(game.server().sent("hanLin.getAllInfo").size(), 1);
    for (const AwardTuple& award : awards) {
        // Medals and player heads are the two kinds without a name; a missing name in another kind
        // is an error.
        const bool isNameless = award.bigType == AwardKind::medal || award.bigType == AwardKind::playerHead;
        EXPECT_EQ(GetGoodsName(award).empty(), isNameless) << toJson(award);
        const Group icon = loadImg({}, award);
        EXPECT_GT(icon.width(), 40) << toJson(award);
        // Taken away again, so that the screen looked at below holds the grid and not these icons.
        icon.remove();
    }
    ui::newMaskLayer({}, {.alpha = 0.9});
    headMod::newAwardGrid({}, awards, {.item = {.width = 130, .hideSprite = true, .isShowName = true}, .gap = 46})
        .at(screenMW(), screenMH());
    game.expect("轩辕剑碎片");
}

TEST_F(AwardPictures, AnIconIsMadeOfThePicturesOfItsKind) {
    gConfigure::minister().at(7).nobilityMinister = 8;
    gConfigure::minister().at(12).strongTimes = 2;
    // Without a crown prince, his id among the ministers must fall back to 0.png.
    gConfigure::crownPrince().reset();
    // Each kind treats an unknown id in its own way: an item shows the loading pictures, kind 15
    // an empty box, a title nothing. An amount may be drawn digit by digit, as 12 becomes 1.png
    // and 2.png.
    const std::vector<std::pair<AwardTuple, std::string>> cases{
        {{1, 4}, "new_item_box.png gold.png "},
        {{1, 51}, "new_item_box.png zhuoyue.png "},
        {{1, 93}, "new_item_box.png minister_card_20.jpg "},
        {{1, 97, 0, 12}, "double_appraisal_score.jpg 1.png 2.png "},
        {{1, 5}, ""},
        {{4, 7, 13}, "0.png 7.png "},
        {{4, 12, 14}, "debris_bg.png 12.png debri.png "},
        {{4, 1005, 2}, "0.png "},
        {{8, 7, 1}, "medal2.png "},
        {{8, 7, 3}, "medal6.png "},
        {{8, 7, 4}, ""},
        {{7, 9999}, ""},
        {{9, 9999}, ""},
        {{9, 9999, 0, 1, {Json(""), Json(2)}}, "treasure_box5.png loading.png "},
        {{2, 5555}, "new_item_box.png treasure_box5.png loading.png "},
        {{14, 999}, "new_item_box.png 1.png debris.png "},
        {{15, 1, 99}, "new_item_box.png "},
        {{17, 1, 2}, "new_item_box.png 1_2.png "},
        {{18, 1}, ""}};
    for (const auto& [award, pictures] : cases) EXPECT_EQ(picturesIn(loadImg({}, award)), pictures) << toJson(award);
    EXPECT_THAT(picturesIn(loadImg({}, {4, 7, 2})), testing::StartsWith("7.png 7.png"));
    // This background type leaves out the box behind the coin.
    EXPECT_EQ(picturesIn(loadImg({}, {1, 4}, {.itemBgType = 9})), "gold.png ");
    // Drawing the unknown item above has left a record for it in the store, with version 0.
    EXPECT_EQ(gConfigure::superProps().byId.at(5555).picVer, "0");
    // The title picture is not on disk yet, so the placeholder stands in for it.
    EXPECT_EQ(picturesIn(createImgNonBg({}, {4, 12}, {.imageType = ImageType::title})),
              "treasure_box5.png loading.png ");
}

TEST_F(AwardPictures, TheCrownPrincesIconTellsWhetherHisPortraitShowsABaby) {
    // Level 0 is the only baby; level 1 is already past it.
    for (const auto& [lv, isBaby] : std::vector<std::pair<int, bool>>{{0, true}, {1, false}, {30, false}}) {
        gConfigure::crownPrince().emplace().lv = lv;
        EXPECT_EQ(headMod::isBaby(createImgNonBg({}, {6, 1}, {})), isBaby) << lv;
        EXPECT_EQ(headMod::isBaby(loadImg({}, {6, 1, 0, 1})), isBaby) << lv;
        // He can also be drawn as minister 1005, and a given width must not lose the mark.
        EXPECT_EQ(headMod::isBaby(loadImg({}, {4, 1005, 2, 1}, {.width = 120})), isBaby) << lv;
    }
    EXPECT_FALSE(headMod::isBaby(headMod::newPrinceHead({}, 1, 3)));
    gConfigure::crownPrince().reset();
    // With no prince in the store there is no baby to show.
    EXPECT_FALSE(headMod::isBaby(loadImg({}, {6, 1, 0, 1})));
}

TEST_F(AwardPictures, AServerItemsPictureIsDownloadedOnceAndMatchesAGreyIcon) {
    // Version and id make up the file name: 3 and 2061 become 3X2061.png.
    gConfigure::superProps().byId[2061] = {.id = 2061, .picUrl = urlOf("fan.png"), .picVer = "3"};
    int arrivals = 0;
    const Group grey = loadImg(newPlace(), {2, 2061}, {.onComplete = [&] { ++arrivals; }});
    // Turned grey before the picture has come, so the effect has to be carried over to it on
    // arrival.
    func::setGray(grey);
    // Asks for the same picture while the first download is under way.
    loadImg(newPlace(), {2, 2061});
    game.expect("props/3X2061.png");
    // By now the file is on disk and this icon needs no request.
    loadImg(newPlace(), {2, 2061});

    EXPECT_EQ(game.count("props/3X2061.png"), 3);
    EXPECT_EQ(requestsFor("fan.png"), 1);
    // Only the first icon gave a callback, and it runs once although three icons show the picture.
    EXPECT_EQ(arrivals, 1);
    const Group view = grey.children().back().as<Group>();
    // The last child is the picture that came late; it must be as grey as its icon.
    EXPECT_EQ(view.children().back().effect(), Effect::grayscale());
}

TEST_F(AwardPictures, ABeautyIsShownByHerLifePhotoOnceSheHasOne) {
    EXPECT_THAT(picturesIn(loadImg({}, {3, 7, 1})), testing::HasSubstr("7.png"));
    gConfigure::beauty().at(7).lifePhoto = {urlOf("photo.jpg"), 3};
    // Written beforehand so that the icon is built with the photo at once and not with a
    // placeholder.
    files::write(onDisk(imgdownMod::folderOf() + "/3_7-22.jpg"), server::paintPicture("photo"));
    EXPECT_EQ(picturesIn(loadImg({}, {3, 7, 1})), "3_7-22.jpg beauty_box.png ");
}

TEST_F(AwardPictures, TheLoadingTextCountsItsDots) {
    const auto loading = makeView<LoadingText>(newPlace());
    // The text starts with three dots, then goes to one, two, three and back to one; each wait
    // covers one change.
    for (const char* words : {"图片下载中...", "图片下载中.", "图片下载中..", "图片下载中...", "图片下载中."}) {
        EXPECT_EQ(loading->loadTxt.text(), words);
        game.wait(350);
    }
}

TEST_F(AwardPictures, ANewVersionOfAPortraitReplacesTheOldFileButAClimbingOneTouchesNothing) {
    gSetting::Minister& minister = *gSetting::minister().find(12);
    minister.url3 = urlOf("title.png");
    // Two different pictures of the same minister, both in version 3.
    for (const char* file : {"minister/12-3_3.png", "minister/12-1_3.png"}) files::write(onDisk(file), "old");

    // The version becomes part of the file's path, so one that climbs out of the folder must
    // neither be fetched nor cause the old file to be deleted.
    minister.ver = "/../../../outside";
    createImgNonBg(newPlace(), {4, 12}, {.imageType = ImageType::title});
    game.wait(200);
    EXPECT_EQ(requestsFor("title.png"), 0);
    EXPECT_TRUE(fileHandle::isFileExist("minister/12-3_3.png"));

    minister.ver = "4";
    createImgNonBg(newPlace(), {4, 12}, {.imageType = ImageType::title});
    game.expect("minister/12-3_4.png");
    // Version 4 takes the place of the same picture's version 3; the minister's other picture
    // stays.
    EXPECT_THAT(files::list(onDisk("minister")), ElementsAre("12-1_3.png", "12-3_4.png"));
}

TEST_F(AwardPictures, TheQueueSharesADownloadAndGoesOnAfterEveryKindOfFailure) {
    // The first reply is just 800 bytes that are no picture; the second carries an error status.
    game.server().serve("/pictures/short", {.body = std::string(800, 'x')});
    game.server().serve("/pictures/error", {.status = 500, .body = std::string(2000, 'x')});
    const auto ask = [&](const std::string& url, const std::string& path) {
        tryDownloadImg({.url = url, .pathStr = path, .imgObj = makeView<LoadingText>(newPlace()).root()});
    };
    ask(urlOf("short"), "queue/short.png");
    ask(urlOf("error"), "queue/error.png");
    ask(urlOf("outside"), "../outside.png");
    ask("", "queue/none.png");
    ask(urlOf("good"), "queue/good.png");
    ask(urlOf("good"), "queue/good.png");
    // Downloads run one after another, so the second has not been requested while the first is
    // still open.
    EXPECT_EQ(requestsFor("error"), 0);
    game.wait(1000);

    // The short reply, the error, the path outside and the empty address each end in this text,
    // and none of them holds up the queue.
    EXPECT_EQ(game.count("图片下载失败"), 4);
    EXPECT_EQ(game.count("queue/good.png"), 2);
    // Both views asking for this picture are served by one request.
    EXPECT_EQ(requestsFor("good"), 1);
    EXPECT_EQ(requestsFor("outside"), 0);
    // A failed download leaves no file behind.
    EXPECT_THAT(files::list(onDisk("queue")), ElementsAre("good.png"));

    ask(urlOf("good"), "queue/good.png");
    // A finished download is not remembered here: asking again sends a new request even though the
    // file exists. The queue is empty, so it goes out at once.
    EXPECT_EQ(requestsFor("good"), 2);
}

TEST_F(AwardPictures, TheStrengthEffectStopsAtTheFirstBook) {
    const auto effectsOf = [](const Awards& awards, std::optional<int> status) {
        // Earlier effects may still be in the group, so only the growth during this one call
        // counts.
        const int before = mainGroup().numChildren();
        Award(awards, status);
        return mainGroup().numChildren() - before;
    };
    // Three rows add two effects, not three.
    EXPECT_EQ(effectsOf({{1, 5, 0, -10}, {2, 5, 0, 1}, {2, 6, 0, 1}}, {}), 2);
    // With status 0 the goods are granted without any effect.
    EXPECT_EQ(effectsOf({{2, 5, 0, 1}, {1, 5, 0, 10}}, 0), 0);
    // A book that is taken away shows nothing, nor does an ordinary item.
    EXPECT_EQ(effectsOf({{2, 5, 0, -1}, {2, 1, 0, 1}}, {}), 0);
}
