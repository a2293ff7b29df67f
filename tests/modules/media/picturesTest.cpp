/*
 * Exercises picture downloads, photo uploads and the progress texts they put on screen, with a
 * game client talking to a test server. The shared fixture collects callback results, ended
 * batches and the upload outcome in its fields, and its helpers start one kind of transfer each. A
 * case sets the server's replies and delays first, then starts transfers, lets game time pass, and
 * compares callbacks, files on disk and the requests the server saw. The journey case builds its
 * own client over a socket server instead, because it needs both to live through a return to the
 * login scene.
 */
#include <gmock/gmock.h>

#include "engine/core/encoding.hpp"
#include "host/bridge/fileHandle.hpp"
#include "launch/screen.hpp"
#include "modules/chat/marqueeMod.hpp"
#include "modules/media/imgDownloadMod.hpp"
#include "modules/media/imgdownMod.hpp"
#include "modules/media/imgsdownMod.hpp"
#include "server/picture.hpp"
#include "store/beauty.hpp"
#include "store/switches.hpp"
#include "support/socketServer.hpp"

using fileHandle::isFileExist;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Pictures : public testing::Test {
protected:
    // Members are initialised before this body runs, so `server` already refers to the running
    // game's server. Forgetting the requests sent so far lets the cases count from zero, and the
    // empty name turns the address into the common prefix that gives the pictures their 500 delay.
    // Waits of 600 are chosen to outlast it.
    Pictures() {
        imgdownMod::createView();
        server.forgetSent();
        server.setLatency(address(""), 500);
    }

    std::string address(const std::string& name) { return server.world().url("/pictures/" + name); }

    // Each finished view appends to `results`, so that vector records outcomes in order of
    // completion, not of creation. The callback holds `this`, so a view must not report after the
    // fixture is gone.
    auto show(const std::string& path, const std::string& name) {
        return imgDownloadMod::create(mainGroup(), {.downloadUrl = address(name),
                                                    .pathUrl = path,
                                                    .onComplete = [this](bool result) { results.push_back(result); },
                                                    .width = 90,
                                                    .height = 60});
    }

    // Files land under "art/" with no extension, which is why the cases look for "art/a" and not
    // "art/a.png". A batch reports once as a whole, through `batchesEnded`.
    void preload(const std::vector<std::string>& names) {
        imgDownloadMod::Preload batch{.onAllComplete = [this] { ++batchesEnded; }};
        for (const std::string& name : names) batch.imgDataList.push_back({"art/" + name, address(name)});
        imgDownloadMod::preloadImageList(batch);
    }

    // The fixed bigType and ver become part of the stored path: "bg" ends up as
    // "activity12/2_bg.png".
    void loadArt(const std::string& name, bool isShow = true) {
        imgsdownMod::init();
        imgsdownMod::loadImg({.url = address(name), .bigType = "12", .name = name, .ver = "2", .isShow = isShow});
    }

    // Each call resets the stored photo to version 3 before making the view, so calling it after
    // an upload would undo the version that the upload wrote.
    Group showPhoto(int beautyId) {
        gConfigure::beauty()[beautyId].lifePhoto = {address("photo"), 3};
        return imgdownMod::loadImg(mainGroup(), {.beautyId = beautyId}).at(375, 400);
    }

    // The file has to exist before the task is queued, and `oldVer` is read at the moment of the
    // call. The callback is the sole writer of `uploaded`, and the cases find code 1 there after a
    // success and `failCode` 7 after a failure, so it reports both outcomes.
    void upload() {
        files::write(folders::root(Directory::documents) / "camera/new.jpg", "photo");
        imgdownMod::addTask(imgdownMod::UploadTask{.file = {"camera", "new.jpg", "10001;5;1;1;2", "上传中"},
                                                   .beautyId = 5,
                                                   .oldVer = gConfigure::beauty()[5].lifePhoto.version,
                                                   .preName = "_5-2",
                                                   .failCode = 7,
                                                   .uploadFail = [this](auto& result) { uploaded = result; }});
        // Adding a task merely queues it; this call sets the queue going.
        imgdownMod::networkImg();
    }

    Client game = Client::inMainCity();
    // Bound to an object inside `game`, so it has to be declared after it: members are initialised
    // in order of declaration.
    TestServer& server = game.server();
    std::vector<bool> results;
    int batchesEnded = 0;
    imgdownMod::UploadResult uploaded{.code = 0};
};

}

TEST_F(Pictures, ViewsOfOneFileShareADownloadThatOutlastsOneOfThem) {
    const auto first = show("art/a.png", "a"), second = show("art/a.png", "a");
    // The removed view never reports. The two results come from `second` and from the third view
    // below, which finds the file on disk and has its image at once, without a wait or a second
    // request.
    first->remove();
    EXPECT_TRUE(second->imgCircle);
    game.wait(600);
    EXPECT_EQ(second->img.size(), (Size{90, 60}));
    EXPECT_FALSE(second->imgCircle);

    EXPECT_TRUE(show("art/a.png", "a")->img);
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_THAT(server.requests(), SizeIs(1));
}

// Seven views produce five requests, because the two paths that lead out of the documents folder
// fail before anything is sent. Those two and the bodies "short", "page" and "text" make the five
// failures. A 206 reply holding a real picture counts as success.
TEST_F(Pictures, WhatIsNoPictureFailsAndLeavesNoFile) {
    server.serve("/pictures/short", {.body = std::string(1023, 'x')});
    server.serve("/pictures/page", {.status = 503, .body = std::string(4000, 'x')});
    server.serve("/pictures/text", {.body = std::string(4000, 'x')});
    server.serve("/pictures/partial", {.status = 206, .body = server::paintPicture("p")});
    // A skeletal figure's texts come with the pictures, and are no pictures.
    server.serve("/pictures/figure", {.body = std::string(2000, 'a')});
    for (const std::string name : {"short", "page", "text", "partial"}) show(name, name);
    show("figure.atlas", "figure");
    for (const std::string path : {"../outside.png", "/outside.png"}) show(path, "a");
    game.wait(600);

    EXPECT_THAT(results, ElementsAre(false, false, false, false, false, true, true));
    EXPECT_FALSE(isFileExist("short") || isFileExist("page") || isFileExist("text"));
    EXPECT_TRUE(isFileExist("partial") && isFileExist("figure.atlas"));
    EXPECT_THAT(server.requests(), SizeIs(5));
}

TEST_F(Pictures, PicturesThatArriveTogetherAreReadOneAFrame) {
    for (const std::string name : {"c", "d"})
        server.serve("/pictures/" + name, {.body = server::paintPicture(name, 400, 400)});
    // Small and large pictures alternate, so that reading two small ones in the same frame would
    // show up as a jump in the count.
    for (const std::string name : {"a", "c", "b", "d"}) show("art/" + name + ".png", name);

    // Stops in the very frame of the first result. The loop below counts frames from here, so
    // going on without that result would make its numbers meaningless.
    ASSERT_TRUE(game.waitUntil([this] { return !results.empty(); }));
    EXPECT_THAT(results, SizeIs(1));  // a file fills the frame, however small it travels
    for (const std::size_t read : {2, 3, 4}) {
        game.frame();
        EXPECT_THAT(results, SizeIs(read));
    }
    EXPECT_THAT(results, ElementsAre(true, true, true, true));
}

// Percentages are rounded up here: one file of three is 33.3 and shows 34%, two are 66.7 and show
// 67%. The second batch joins while the first still runs, and each reports its own end.
TEST_F(Pictures, ABatchCountsUpAndEndsEvenWhenItsFileIsTakenAway) {
    preload({"a", "b", "c"});
    for (const char* text : {"正在下载资源！请稍等...", "下载进度：0%", "下载进度：34%", "下载进度：67%"})
        game.expect(text);
    preload({"d"});
    // Takes the file away while the batch is still waiting for it. The batch must count it as
    // settled, or neither the success text nor `batchesEnded` would ever come.
    imgDownloadMod::destroy("art/c");
    game.expect("资源下载成功");
    EXPECT_EQ(batchesEnded, 2);
    EXPECT_TRUE(isFileExist("art/d") && !isFileExist("art/c"));

    // The file is already there, so the batch ends inside the call; no frame passes before the
    // next check.
    preload({"a"});
    EXPECT_EQ(batchesEnded, 3);
}

TEST_F(Pictures, ABatchEndsAtTheFirstFileThatTheNetworkIsTooSlowForAndTheNextBatchAsksForItAgain) {
    // An hour of delay, far beyond the 30'000 allowed below, so the batch can end only by giving
    // up on its own.
    server.setLatency(address(""), 60 * 60 * 1000.0);
    preload({"a", "b", "c"});
    game.expect("下载进度：0%");
    game.expect("部分资源下载失败", 30'000);
    game.expectGone("下载进度", 1000);
    EXPECT_FALSE(game.sees("资源下载成功"));
    EXPECT_EQ(batchesEnded, 1);
    // Game time runs on for long here and the client may send other requests, so just those for
    // pictures are counted. A count of 1 shows that "b" and "c" were not tried after "a" timed
    // out.
    const auto isPicture = [this](const HttpRequest& request) { return request.url.starts_with(address("")); };
    EXPECT_EQ(std::ranges::count_if(server.requests(), isPicture), 1);

    server.setLatency(address(""), 0);
    preload({"a", "b", "c"});
    game.expect("资源下载成功");
    EXPECT_TRUE(isFileExist("art/a") && isFileExist("art/b") && isFileExist("art/c"));
    EXPECT_EQ(batchesEnded, 2);
}

// "a" is named in both calls but fetched once, giving two requests for two files, and the declined
// and the accepted call together end as one batch.
TEST_F(Pictures, ABatchDeclinedOnMobileDataWaitsForTheNextCall) {
    server.setConnectionStatus({.isMobile = true});
    preload({"a"});
    game.tap("取");
    EXPECT_THAT(server.requests(), IsEmpty());

    preload({"a", "b"});
    game.tap("确");
    game.expect("资源下载成功");
    EXPECT_THAT(server.requests(), SizeIs(2));
    EXPECT_EQ(batchesEnded, 1);
}

// "bg" is loaded twice but requested once, so with "title" there are two requests. In the last
// batch 33% and 67% are one and two pieces of three, rounded to the nearest, unlike the preload
// batches that round up. The missing "c" turns the closing text into a failure.
TEST_F(Pictures, ActivityArtCountsItsSuccessesAcrossBatches) {
    loadArt("bg", false);
    loadArt("bg", false);
    game.expect("100%");
    loadArt("title");
    game.expect("活动下载成功");
    EXPECT_FALSE(game.sees("活动下载进度"));
    EXPECT_TRUE(isFileExist("activity12/2_bg.png"));
    EXPECT_THAT(server.requests(), SizeIs(2));

    server.serve("/pictures/c", server::Response::notFound());
    for (const char* name : {"a", "b", "c"}) loadArt(name);
    game.tap(Point{375, screenH() - 40});
    // The last child is the one drawn on top. It is checked right after the tap, while the batch
    // still runs, and its texts must still be found when it is this faint.
    EXPECT_EQ(mainGroup().child(mainGroup().numChildren() - 1).alpha(), 0.25);
    for (const char* text : {"33%", "67%", "活动下载失败"}) game.expect(text);
}

TEST_F(Pictures, ActivityArtNamedOutsideTheDocumentsDirectoryFailsWithoutARequest) {
    // Every row puts the climbing path into a different field, since each of them is joined into
    // the file's location and has to be checked on its own.
    const imgsdownMod::Picture pictures[] = {
        {.bigType = "/..", .name = "a"}, {.name = "../../a"}, {.ver = "../.."}, {.docName = "../evil"}};
    imgsdownMod::init();
    for (imgsdownMod::Picture picture : pictures) {
        picture.url = address("a");
        picture.isShow = true;
        EXPECT_FALSE(imgsdownMod::checkDown(picture));
        imgsdownMod::loadImg(picture);
    }
    game.expect("活动下载失败");
    EXPECT_THAT(server.requests(), IsEmpty());
    // The last row's folder would lie beside the documents folder. A refused picture must not even
    // leave an empty directory behind.
    EXPECT_FALSE(files::isFolder(folders::root(Directory::documents).parent_path() / "evil"));
}

TEST_F(Pictures, PhotosComeOneByOneAndAnUploadGoesFirst) {
    // The repeated 5 shares one download, so the counter speaks of three photos while two views
    // show the same file.
    for (const int beautyId : {5, 5, 6, 7}) showPhoto(beautyId);
    game.expect("(2/3)");
    EXPECT_EQ(game.count("10001_s1/3_5-22.jpg"), 2);
    const std::string url = server.requests().at(0).url;
    // The first request carries its parameters encrypted after the first equals sign. Once
    // unescaped and decrypted they are the very string that `upload` passes with its file.
    EXPECT_EQ(aes::decrypt(url::unescape(url.substr(url.find('=') + 1)), server.world().config.key), "10001;5;1;1;2");

    // Queued with one photo still to come. The upload runs ahead of it and leaves the counter at
    // (2/3). Afterwards the version has gone from 3 to 4 and the file of version 3 is removed.
    upload();
    game.expect("上传中");
    EXPECT_TRUE(game.sees("(2/3)"));
    game.expect("(3/3)");
    game.expectGone("(3/3)");
    EXPECT_EQ(uploaded.code, 1);
    EXPECT_EQ(gConfigure::beauty()[5].lifePhoto.version, 4);
    EXPECT_FALSE(isFileExist("10001_s1/3_5-22.jpg"));
}

TEST_F(Pictures, APhotoThatMayNotBeFetchedIsNeverAskedFor) {
    const imgdownMod::Photo photos[] = {{.beautyId = 5, .ver = 2, .url = "ND"},
                                        {.beautyId = 5, .ver = 0, .url = address("photo")},
                                        {.beautyId = 5, .smallType = imgdownMod::SmallType::small, .ver = 0}};
    for (const imgdownMod::Photo& photo : photos) {
        imgdownMod::download(photo);
        // True here means that nothing is left to fetch, not that a file exists: an address of
        // "ND" or a version of 0 settles the photo without a request.
        EXPECT_TRUE(imgdownMod::checkDownload(photo));
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Pictures, TheCardOfAPrivatePhotoShowsOnlyOnceTheServerAllowsIt) {
    const imgdownMod::Photo photo{.beautyId = 5, .imgType = imgdownMod::ImgType::privatePhoto};
    imgdownMod::loadImg(mainGroup(), photo).at(200, 400);
    game.expect("生活照");
    EXPECT_FALSE(game.sees("私密照"));

    gConfigure::switch_().funBeauty = "-1";
    // A new view is made after the switch changes; the case says nothing about whether the earlier
    // one redraws itself.
    imgdownMod::loadImg(mainGroup(), photo).at(550, 400);
    game.expect("私密照");
}

TEST_F(Pictures, AFailedUploadTellsWhyAndWhichVersionToDelete) {
    // `uploaded` keeps its value between calls, so it is the differing message that tells the
    // three failures apart. The stored version stays 0, and the version to delete is the one the
    // upload would have created, 0 + 1.
    const auto expectFailure = [this](const char* message) {
        upload();
        game.expect("失败");
        EXPECT_EQ(uploaded.message, message);
        EXPECT_EQ(uploaded.code, 7);
        EXPECT_EQ(uploaded.failedVersion->delVer, 1);
        EXPECT_EQ(gConfigure::beauty()[5].lifePhoto.version, 0);
    };
    // The three causes are a refusal whose own message is passed on, a body that cannot be parsed,
    // and a server that does not answer.
    server.serve("/photo/upload", {.body = R"({"Stat":0,"Message":"太大"})"});
    expectFailure("太大");
    server.serve("/photo/upload", {.body = "<html>"});
    expectFailure("数据异常,请稍后重试!");
    server.goDown(server.world().url("/photo"));
    expectFailure("网络连接超时！");
}

TEST(PictureJourney, NoticesAndABatchOverRealHttpRunUntilThePlayerReturnsToLogin) {
    // Declared before the client, and so destroyed after it, which keeps the connection's other
    // end alive as long as the client may use it.
    SocketServer server;
    Client game = Client::inMainCity(server.options());
    server.setLatency(server.world().config.baseUrl, 300);
    int batchesEnded = 0;
    const auto preload = [&](const std::vector<std::string>& paths) {
        imgDownloadMod::Preload batch{.onAllComplete = [&] { ++batchesEnded; }};
        for (const std::string& path : paths) batch.imgDataList.push_back({path, server.world().url("/" + path)});
        imgDownloadMod::preloadImageList(batch);
    };
    marqueeMod::addNoticeData(
        Json::array({Json::array({Json::array({"边关大捷", 2})}), Json::array({Json::array({"万国来朝", 2})})}));

    // A missing file, unlike a timeout, does not stop the batch: "pictures/c" is still fetched
    // after it, and the batch reports partial failure at the end.
    preload({"pictures/a", "missing/b", "pictures/c"});
    game.expect("下载进度：34%");
    EXPECT_TRUE(game.sees("边关大捷") && !game.sees("万国来朝"));
    game.expect("部分资源下载失败");
    game.expectGone("下载进度");
    EXPECT_FALSE(game.sees("资源下载成功"));
    EXPECT_TRUE(isFileExist("pictures/a") && !isFileExist("missing/b") && isFileExist("pictures/c"));

    game.expectGone("边关大捷", 10'000);
    game.expect("万国来朝");
    preload({"pictures/d"});
    game.expect("下载进度");
    // Leaves while "pictures/d" is under way. The wait of 1000 outlasts the 300 delay, so a late
    // reply would have had time to write the file or end the batch; the count stays at 1.
    convertMod::gotoLoginScene();
    game.wait(1000);
    EXPECT_FALSE(game.sees("下载进度") || game.sees("万国来朝") || isFileExist("pictures/d"));
    EXPECT_EQ(batchesEnded, 1);
}

TEST_F(Pictures, TheStudioUploadsAPhotoAndFetchesItBack) {
    game.tap("内务");
    game.tap("画苑");
    game.expect("观影恢复");
    game.tap("上传小像");
    game.expect("1_1-22.jpg");
    // An upload stores a placeholder address in the record, and the picture shown next ends in
    // -22. The one fetched back ends in -21, so the two file names tell the sources apart.
    EXPECT_EQ(gConfigure::beauty()[1].lifePhoto.url, gConfigure::BeautyPhoto::addressToFollow);
    game.tap("取回小像");
    game.expect("1_1-21.jpg");
    game.tap("下载画卷");
    game.expect("paintings/autumn.png");
    game.tap("活动贴图");
    game.expect("活动下载成功");
}
