// Ministers and the crown prince without a frame, and the versioned files behind those that are not packaged.
#include "engine/core/text.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "modules/award/downloads.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/imgDownloadMod.hpp"
#include "modules/minister/formulas.hpp"
#include "modules/minister/ministerMod.hpp"
#include "store/settings/minister.hpp"

namespace goodsAwardMod {
namespace {

// Both the downloaded portraits and the downloaded titles live in this one folder, told apart only
// by the type in the file name.
constexpr const char* ministerFolder = "minister";
constexpr int male = 1;

/// Of the files that begin with `stem`, only the last one listed is looked at.
void removeOutdatedFile(const std::string& stem, const std::string& wantedName) {
    // The listener runs once per file and overwrites this on each match. It stays empty when
    // nothing in the folder begins with the stem.
    std::string lastName;
    fileHandle::iterateDir({.path = ministerFolder,
                            .listener =
                                [&](const std::string&, const std::string& name, const std::string&) {
                                    if (name.starts_with(stem)) lastName = name;
                                },
                            .notReadFileContent = true});
    // The listing gives bare names, so the folder is put in front before deleting. A match that
    // already has the wanted name is kept.
    if (!lastName.empty() && lastName != wantedName) fileHandle::deleteFile(text::cat(ministerFolder, "/", lastName));
}

// Takes over `loadingView`: it is either removed here, for an id without a settings row, or handed
// to the download as its placeholder.
void addDownloadedPicture(Group group, int id, ImageType type, Size size, Object loadingView) {
    const gSetting::Minister* minister = gSetting::minister().find(id);
    if (!minister) return loadingView.remove();
    // The hyphen after the id keeps minister 1 from matching files of minister 12, and the closing
    // underscore separates the type from the version that follows.
    const std::string stem = text::cat(id, "-", type, "_");
    // The version is part of the name, so a new version in the settings leads to a different file.
    // A minister without one gets a name that ends in "_.png".
    const std::string name = text::cat(stem, minister->ver.value_or(""), ".png");
    const std::string path = text::cat(ministerFolder, "/", name);
    // Old versions are looked for only when `pathForFile` finds a path for the current name.
    if (folders::pathForFile(path, Directory::documents)) removeOutdatedFile(stem, name);
    // Only titles come from `url3`; every other type takes `url1`.
    imgDownloadMod::create(group, {.downloadUrl = type == ImageType::title ? minister->url3 : minister->url1,
                                   .pathUrl = path,
                                   .imgLoadingBg = loadingView,
                                   .width = size.width,
                                   .height = size.height});
}

std::string packagedPortraitPath(const AwardTuple& award, std::optional<int> skinId) {
    const int id = award.smallType;
    const int wornSkin = ministerMod::getMinisterData(id, &MinisterRecord::skinId).value_or(0);
    // Debris always shows the plain minister. Otherwise a skin passed by the caller wins, even an
    // explicit 0, and only without one does the skin on the minister's own record count.
    const int skin = award.attribute == MinisterAward::debris ? 0 : skinId.value_or(wornSkin);
    const int clientSkinId = headMod::getClientSkinId(id, skin);
    // Minister 12 with client skin 3 gives "12_3.png" in the skin folder; with 0 or less it gives
    // "12.png" in the plain folder.
    return clientSkinId > 0
               ? text::cat("assets/unpack/avatar/minister_skin/hanlin_head/", id, "_", clientSkinId, ".png")
               : text::cat("assets/unpack/icon/minister/hanlin_head/", id, ".png");
}

void addMinister(Group group, const AwardTuple& award, const PortraitOptions& options) {
    const Size size{options.width, options.height};
    // A figure request is served with the portrait, so from here on the two share the same
    // packaged picture, file name and download.
    const ImageType type = options.imageType == ImageType::figure ? ImageType::portrait : options.imageType;
    // Only portraits are tried from the package. When that picture loads, the method returns
    // before a folder or a loading box is made; other types go straight to the download.
    if (type == ImageType::portrait &&
        imgMod::newImage(group, packagedPortraitPath(award, options.skinId)).setSize(size))
        return;
    fileHandle::createDir(ministerFolder);
    addDownloadedPicture(group, award.smallType, type, size, newLoadingBox(group, size));
}

}

Group createImgNonBg(Group parent, const AwardTuple& award, const PortraitOptions& options) {
    const Group group = display::newGroup(parent).setAnchorChildren();
    const CrownPrince* prince = globalFunction::getCrownPrince();
    if (award.bigType == AwardKind::minister) {
        addMinister(group, award, options);
    } else if (award.bigType == AwardKind::crownPrince && prince) {
        const Image head =
            headMod::newPrinceHead(group, male, prince->imageNum, options.width, options.height, prince->lv);
        // The baby state is read from the finished head, so the head must be created first.
        headMod::setBaby(group, headMod::isBaby(head));
    }
    return group;
}

// Tries the packaged title first and downloads it only when that image cannot be made. Unlike
// `addMinister`, it shows a loading text while waiting, and only the downloaded picture is given
// the requested width and height.
Group loadMinisterTitleImg(Group parent, const AwardTuple& award, double width, double height) {
    const Group group = display::newGroup(parent).setAnchorChildren();
    if (!imgMod::newImage(group, text::cat("assets/unpack/icon/minister/hanlin_title/", award.smallType, ".png"))) {
        addDownloadedPicture(group, award.smallType, ImageType::title, {width, height},
                             makeView<LoadingText>(group).root());
    }
    return group;
}

}
