/*
 * Shows a box with three sections that drive the picture modules and the advert offer. The photo
 * section captures a card to a file, queues it for upload and draws the photo again when the
 * upload ends. The gallery draws the paintings that are already on the device, and a preload draws
 * it again once it completes. The stamina row is added only when the server's reply to the request
 * of the last section arrives. Photo and gallery each have a group of their own, emptied before
 * every drawing.
 */
#include "host/scenes/studioBox.hpp"

#include "engine/core/text.hpp"
#include "engine/display/capture.hpp"
#include "engine/platform/environment.hpp"
#include "engine/platform/folders.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/sceneGroup.hpp"
#include "modules/media/imgDownloadMod.hpp"
#include "modules/media/imgdownMod.hpp"
#include "modules/media/imgsdownMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/routeRtUtils.hpp"
#include "scenes/advertisingBenefits/component.hpp"
#include "store/beauty.hpp"
#include "store/role.hpp"

namespace studioBox {
namespace {

using imgdownMod::ImgType;
using imgdownMod::SmallType;

// The one beauty whose photo is shown and replaced here; takePhoto counts on from this id to find
// its sitters.
constexpr int beautyId = 1;
constexpr const char* paintings[] = {"spring", "summer", "autumn"};

std::string hostUrl(std::string_view path) { return text::cat(setting("pictureHost").string(), path); }

class Studio : public View {
public:
    // The photo and gallery groups must exist before showPhoto and showPaintings run, because both
    // clear their group and then fill it.
    explicit Studio(Group parent) : View(parent) {
        content = popupMod::createPromptBox({.parent = root,
                                             .label = {"画  苑"},
                                             .width = 660,
                                             .height = 1000,
                                             .closeListener = [this] { root.remove(); }})
                      ->content;
        addSection("红颜小像", -420);
        photo = display::newGroup(content).at(-150, -240);
        addButton("上传小像", 140, -290, [this] { uploadPhoto(); });
        addButton("取回小像", 140, -190, [this] { showPhoto(SmallType::small); });
        showPhoto(SmallType::large);

        addSection("四时画卷", -50);
        gallery = display::newGroup(content).at(0, 60);
        addButton("下载画卷", -140, 185, [this] { preloadPaintings(); });
        addButton("活动贴图", 140, 185, fetchActivityArt);
        showPaintings();

        addSection("观影小憩", 265);
        addStaminaOffer();
    }

private:
    void addSection(const char* title, double y) const {
        gameUiMod::createTitleWithLine(content, {.label = {title}}).at(0, y);
    }

    void addButton(const char* label, double x, double y, Fn<void()> onRelease) const {
        myWidget::newButton(content, {.label = {label}, .onRelease = std::move(onRelease)}).at(x, y);
    }

    /// Only the large size stays on the device after an upload, so the small one comes from the server.
    void showPhoto(SmallType size) const {
        // A version of 0 means that no photo has been uploaded. Asking for the small size then
        // brings a prompt, but does not stop the load below.
        const bool hasPhoto = gConfigure::beauty()[beautyId].lifePhoto.version > 0;
        if (size == SmallType::small && !hasPhoto) func::prompt("请先上传小像");
        photo.removeChildren();
        imgdownMod::loadImg(photo, {.beautyId = beautyId,
                                    .imgType = ImgType::life,
                                    .smallType = size,
                                    .width = 270,
                                    .height = 280,
                                    .url = hostUrl("/photo")});
    }

    /// There is no camera: the new photo is a picture of another beauty.
    static bool takePhoto(const imgdownMod::Task& file, int version) {
        // The version picks the sitter: the first upload has version 1 and shows beauty 1 + 1 = 2,
        // the next shows beauty 3. The card is drawn only to be saved, and is removed whether or
        // not the saving worked.
        const Group sitter = headMod::newBeautyCard({}, {.beautyId = beautyId + version, .width = 180, .height = 190});
        imgdownMod::mkdir(file.dir);
        const auto path = folders::pathForFile(file.path(), Directory::documents);
        // Without a usable path nothing is saved, and the false result makes uploadPhoto stop
        // before it queues a task.
        const bool isTaken = path && display::save(sitter, *path);
        sitter.remove();
        return isTaken;
    }

    // The new file carries the version after the stored one, while the task is told the old
    // version. With version 0 stored, the file name starts with "1_1-2", followed by the size and
    // ".jpg".
    void uploadPhoto() const {
        const int oldVer = gConfigure::beauty()[beautyId].lifePhoto.version;
        const std::string preName = text::cat("_", beautyId, "-2");
        // PostStr joins its fields with semicolons: user 7 in area 3 gives "7;1;3;1;2".
        const imgdownMod::Task file{
            .dir = imgdownMod::folderOf(),
            .fileName = text::cat(oldVer + 1, preName, SmallType::large, ".jpg"),
            .PostStr = text::cat(gConfigure::rank().userId, ";", beautyId, ";", routeRtUtils::getCurAreaId(), ";1;2"),
            .str = "生活照上传"};
        // The picture has to be on the device before the task that names it is queued.
        if (!takePhoto(file, oldVer + 1)) return;

        // It serves both outcomes, although it is handed over as uploadFail. Without a
        // failedVersion the upload succeeded and the large photo is drawn again; otherwise the
        // picture of that version is deleted and the message shown.
        const auto onEnd =
            [show = guard([this] { showPhoto(SmallType::large); })](const imgdownMod::UploadResult& result) {
                if (!result.failedVersion) return show();
                imgdownMod::delPic(*result.failedVersion);
                func::prompt(result.message);
            };
        imgdownMod::addTask(imgdownMod::UploadTask{
            .file = file, .beautyId = beautyId, .oldVer = oldVer, .preName = preName, .uploadFail = onEnd});
        imgdownMod::networkImg();
    }

    static std::string pathOf(const char* painting) { return text::cat("paintings/", painting, ".png"); }

    void showPaintings() const {
        constexpr double side = 140, pitch = 180;
        gallery.removeChildren();
        // The exchange hands out the current x and then moves it on by one pitch, so the three
        // frames stand at -180, 0 and 180.
        for (double x = -pitch; const char* painting : paintings) {
            const Group frame = display::newGroup(gallery).at(std::exchange(x, x + pitch), 0);
            imgMod::newKitImage(frame, "slot", {side + 12, side + 12});
            // The empty slot stays visible for a painting that is not on the device yet.
            if (!imgDownloadMod::isImageExist(pathOf(painting))) continue;
            imgDownloadMod::create(frame, {.pathUrl = pathOf(painting), .width = side, .height = side});
        }
    }

    void preloadPaintings() const {
        // The gallery looks for each file anew when it is drawn, so drawing it again after the
        // preload is enough to show what has arrived.
        imgDownloadMod::Preload preload{.onAllComplete = guard([this] { showPaintings(); })};
        for (const char* painting : paintings) {
            preload.imgDataList.push_back({pathOf(painting), hostUrl("/pictures/" + pathOf(painting))});
        }
        imgDownloadMod::preloadImageList(std::move(preload));
    }

    static void fetchActivityArt() {
        bool isComplete = true;
        imgsdownMod::init();
        for (const char* name : paintings) {
            const imgsdownMod::Picture picture{
                .url = hostUrl(text::cat("/pictures/activity/", name)), .bigType = "1", .name = name, .isShow = true};
            // After the first picture that is not there, checkDown is no longer asked, but loadImg
            // still runs for each picture. The closing message appears only if every check passed.
            isComplete = isComplete && imgsdownMod::checkDown(picture);
            imgsdownMod::loadImg(picture);
        }
        if (isComplete) imgsdownMod::showMessage("活动贴图已齐全");
    }

    void addStaminaOffer() const {
        // The row is built from the offer in the reply, so the space below the last title stays
        // empty until then.
        const auto addRow = [this](const Json& reply) {
            advertisingBenefits::createAddPowerItem(
                content, {.advertisingGift = advertisingBenefits::readOffer(reply["Body"]["advertisingGift"])})
                .at(0, 385);
        };
        dataNetMod::callNewServer({.data = command("Studio.Enter"), .isSend = true, .funcCallBack = guard(addRow)});
    }

    Group content;
    Group photo;
    Group gallery;
};

}

void open() { makeView<Studio>(func::getCurrentSceneGroup()); }

}
