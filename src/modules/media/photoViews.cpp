// A beauty's photo on the screen, and the card that stands in for it.
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/rt.hpp"
#include "modules/media/imgdownMod.hpp"
#include "modules/media/pictureTransfer.hpp"
#include "net/routeRtUtils.hpp"
#include "store/beauty.hpp"
#include "store/looks.hpp"
#include "store/role.hpp"
#include "store/settings/harem.hpp"
#include "store/switches.hpp"

namespace imgdownMod {
namespace {

const std::string framesFolder = "assets/scene/harem_beauty/harem_beauty_1/";

// What sets a life photo apart from a private one: its field in the beauty's record, its file
// suffix, its number in the request and its label.
struct Kind {
    gConfigure::BeautyPhoto gConfigure::Beauty::*field;
    std::string_view fileSuffix;
    int postKind;
    std::string_view labelSuffix;
};
constexpr Kind lifeKind{&gConfigure::Beauty::lifePhoto, "-2", 1, "生活照下载"};
constexpr Kind privateKind{&gConfigure::Beauty::privatePhoto, "-1", 2, "私密照下载"};

/// A photo with its gaps filled in from the beauty's record.
struct Source {
    int version = 0;
    std::string url;
    Task file;
};

std::string haremName(int beautyId) { return gSetting::harem().get(beautyId).name; }

// What the caller leaves out comes from the beauty's record or the player's own rank entry. For
// beauty 17, a life photo of version 3 is named "3_17-2", then the size and ".jpg".
Source sourceOf(const Photo& photo) {
    const Kind& kind = photo.imgType == ImgType::privatePhoto ? privateKind : lifeKind;
    const gConfigure::BeautyPhoto own = valueOr(gConfigure::beauty(), photo.beautyId).*kind.field;
    const std::string url = photo.url.value_or(own.url);
    // A photo without an address counts as version 0, even when the caller names a version.
    const int version = url.empty() ? 0 : photo.ver.value_or(own.version);
    return {version,
            url,
            {.dir = folderOf(photo.userId),
             .fileName = text::cat(version, "_", photo.beautyId, kind.fileSuffix, photo.smallType, ".jpg"),
             .PostStr = text::cat(photo.userId.value_or(gConfigure::rank().userId), ";", photo.beautyId, ";",
                                  routeRtUtils::getCurAreaId(), ";", kind.postKind, ";", photo.smallType),
             .str = text::cat(haremName(photo.beautyId), kind.labelSuffix)}};
}

/// A large photo of version 0 may lie on the device all the same; a small one never does.
bool mayHaveFile(const Photo& photo, const Source& source) {
    return photo.smallType == SmallType::large || source.version > 0;
}

bool isPresent(const Source& source) { return fileHandle::isFileExist(source.file.path()); }

// Orders a photo only if it has a version and a known address, downloading is switched on and its
// path is not on order yet. The last test lets several views ask for one photo with a single
// download.
void queueDownload(const Source& source) {
    const bool isFetchable = source.version > 0 && source.url != gConfigure::BeautyPhoto::addressUnknown;
    if (!isFetchable || !rt->isDownPic || gConfigure::downloadImgList().contains(source.file.path())) return;
    addTask(DownloadTask{.file = source.file, .url = source.url});
    networkImg();
}

/// Until the server allows private photos, the card of one is drawn as that of a life photo.
std::string cardKindOf(ImgType imgType) {
    if (imgType == ImgType::card) return {};
    // While the switch holds "-2", the suffix of life photos, a private photo gets the "-2" card;
    // with another value it gets "-1".
    const bool isPrivate = imgType == ImgType::privatePhoto && gConfigure::switch_().funBeauty != lifeKind.fileSuffix;
    return std::string(isPrivate ? privateKind.fileSuffix : lifeKind.fileSuffix);
}

void addCard(Group view, const Photo& photo, const std::string& name) {
    headMod::newBeautyCard(view, {.beautyId = photo.beautyId,
                                  .name = name,
                                  .width = photo.width,
                                  .height = photo.height,
                                  .imgType = cardKindOf(photo.imgType)});
}

void addTitledCard(Group view, const Photo& photo) {
    const std::string title = valueOr(gConfigure::beauty(), photo.beautyId).title;
    addCard(view, photo, title.empty() ? haremName(photo.beautyId) : title);
}

void showFinished(Group view, const Photo& photo, const std::string& path) {
    const double width = photo.width, height = photo.height;
    const auto addPhoto = [&](double photoWidth, double photoHeight) {
        return imgMod::newImageRect(view, path, photoWidth, photoHeight, display::Source::documents);
    };
    // Removes the waiting card and the spinner when the photo replaces them.
    view.removeChildren();
    if (photo.imgType == ImgType::card) {
        addTitledCard(view, photo);
        // The figures are proportions of a 258 by 312 frame. At that size the photo is 235 by 245
        // and its top lies at -156 + 14 - 3 = -145. The frame is added later and covers its edges.
        addPhoto(width * 235 / 258, height * 245 / 312).anchor(0.5, 0).at(0, -height / 2 + height * 14 / 312 - 3);
        imgMod::newImageRect(view, framesFolder + "beauty_bg.png", width, height);
    } else {
        // At a width of 378 the photo is 365 wide, which leaves 6.5 for the frame on either side.
        addPhoto(width * 365 / 378, height * 365 / 378);
        imgMod::newImageRect(view, framesFolder + "beauty_box.png", width, height);
    }
}

void showWaiting(Group view, const Photo& photo, const std::string& path) {
    addTitledCard(view, photo);
    const Image spinner = imgMod::newImage(view, pictureTransfer::spinnerPath);
    // Six degrees a tick make a full turn in 60 ticks. The timer is bound to the spinner.
    timer::every(spinner, 1000.0 / 360, [spinner] { spinner.setRotation(spinner.rotation() + 6); });
    // Copies the photo and the path, because it runs long after the caller's references have
    // ended. After a failure the card stays and only the spinner goes.
    const auto serve = [=](bool isSuccess) { isSuccess ? showFinished(view, photo, path) : spinner.remove(); };
    // Without a download to wait for, as when `queueDownload` declined, the card stands alone.
    if (!awaitDownload(path, guard(view, serve))) spinner.remove();
}

}

Group loadImg(Group parent, const Photo& photo) {
    const Source source = sourceOf(photo);
    const Group view = display::newGroup(parent).setAnchorChildren();
    if (!mayHaveFile(photo, source)) {
        addCard(view, photo, haremName(photo.beautyId));
    } else if (isPresent(source)) {
        showFinished(view, photo, source.file.path());
    } else {
        // Ordered before `showWaiting`, whose `awaitDownload` can only join a transfer that is
        // already in the queue.
        queueDownload(source);
        showWaiting(view, photo, source.file.path());
    }
    return view;
}

void download(const Photo& photo) {
    if (checkDownload(photo)) queueDownload(sourceOf(photo));
}

// True also for a small photo of version 0, which has no file; `queueDownload` then turns it away
// because of its version.
bool checkDownload(const Photo& photo) {
    const Source source = sourceOf(photo);
    return !mayHaveFile(photo, source) || !isPresent(source);
}

}
