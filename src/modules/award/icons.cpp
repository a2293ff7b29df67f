// The icon of each kind of award.
#include <algorithm>

#include "engine/core/text.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/frames.hpp"
#include "lib/func/layout.hpp"
#include "modules/award/downloads.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/award/iconPaths.hpp"
#include "modules/media/imgDownloadMod.hpp"
#include "modules/media/imgdownMod.hpp"
#include "modules/minister/ministerMod.hpp"
#include "store/beauty.hpp"
#include "store/items.hpp"

namespace goodsAwardMod {
namespace {

/// The one resource whose icon shows its amount.
constexpr int appraisalScore = 97;
constexpr int greyedTitle = 2;
/// The widths that the pictures are made for.
constexpr double iconWidth = 130;
// The scale of the debris mark is worked out against this width.
constexpr double ministerFrameWidth = 133;
constexpr double ornamentWidth = 190;
constexpr double portraitWidth = 240;
constexpr const char* debrisBox = "assets/unpack/box/debris_bg.png";

/// An icon in the making.
struct Icon {
    Group group;
    // Award and options are borrowed from the caller of loadImg, so an Icon is good only during
    // the drawing call. A callback that runs later must copy what it needs.
    const AwardTuple& award;
    const IconOptions& options;
    Size size;
    // Null when the table has no picture for the award; each drawing function decides what that
    // means.
    const std::string* path;

    // The result can be tested, and drawItem relies on that to try another file when one gives no
    // image.
    Image addFilling(const std::string& picture) const { return imgMod::newImage(group, picture).setSize(size); }
    void addItemBox() const {
        if (const std::string box = itemBoxPath(options.itemBgType); !box.empty()) addFilling(box);
    }
    void addDownloaded(const std::string& url, const std::string& file, Fn<void(bool)> onComplete = {}) const {
        imgDownloadMod::create(group, {.downloadUrl = url,
                                       .pathUrl = file,
                                       .imgLoadingBg = newLoadingBox(group, size),
                                       .onComplete = onComplete,
                                       .width = size.width,
                                       .height = size.height});
    }
};

std::string squareFrame(int number) { return text::cat("assets/unpack/box/minister_square_box/", number, ".png"); }

// The box goes in first so that the picture lies over it. Without a path the box stands alone.
void drawBoxed(const Icon& icon) {
    icon.addItemBox();
    if (icon.path) icon.addFilling(*icon.path);
}

void drawResource(const Icon& icon) {
    if (!icon.path) return;
    // This resource gets no box: the picture fills the icon and the amount is written over it.
    if (icon.award.smallType != appraisalScore) return drawBoxed(icon);
    icon.addFilling(*icon.path);
    const std::string digits = text::number(icon.award.num);
    // The amount 85 has two characters and gets 35, while 120 has three and gets the tighter 28.
    // At the default width of 82 the scale is 82 / 130, about 0.63.
    uiMod::createNumImage(icon.group, {.str = digits,
                                       .color = "yellow21",
                                       .increateX = digits.size() >= 3 ? 28.0 : 35.0,
                                       .scale = icon.size.width / iconWidth})
        .setY(-15);
}

// Looks for the picture in three places in turn: the packaged table, the activity items for ids
// from firstActivityItemId on, and the server's list of props for the rest.
void drawItem(const Icon& icon) {
    const int id = icon.award.smallType;
    icon.addItemBox();
    if (icon.path) {
        // The stored path has no extension, so .png is tried before .jpg.
        if (!icon.addFilling(*icon.path + ".png")) icon.addFilling(*icon.path + ".jpg");
        return;
    }
    // Holds copies of the group and the caller's callback, because the icon's references may be
    // gone when the download ends.
    const auto onArrival = [group = icon.group, onComplete = icon.options.onComplete](bool) {
        // The group may have been greyed while it waited, and the new picture has to be greyed
        // with it.
        if (func::objIsGray(group)) func::setGray(group);
        func::tryCall(onComplete);
    };
    if (id >= firstActivityItemId) {
        const gConfigure::ActivityItem item = valueOr(gConfigure::commonActivityItemConfigList(), id);
        return icon.addDownloaded(item.downloadUrl, item.pathUrl, onArrival);
    }
    const gConfigure::SuperProp placeholder{.id = id, .picVer = "0"};
    // An id that the list lacks is added to it with the placeholder, so the shared list grows
    // here; an existing entry is left as it is.
    const gConfigure::SuperProp& item = gConfigure::superProps().byId.try_emplace(id, placeholder).first->second;
    // An item for which the server names no picture may have a packaged one.
    if (item.picUrl.empty() && icon.addFilling(text::cat("assets/unpack/icon/treasure/", id, ".png"))) return;
    // The version is part of the file name, so a new version is stored under a new name: version 3
    // of item 12 becomes props/3X12.png.
    icon.addDownloaded(item.picUrl, text::cat("props/", item.picVer, "X", id, ".png"), onArrival);
}

// Also reached from drawMinister, which is why the portrait is asked for with a fixed crown prince
// tuple and not with the icon's award.
void drawCrownPrince(const Icon& icon) {
    icon.addFilling(squareFrame(0));
    const Group portrait = createImgNonBg(icon.group, {AwardKind::crownPrince, 1, 0, 1},
                                          {.width = 0.95 * icon.size.width, .height = 0.95 * icon.size.height});
    // The flag is set on the portrait's group, but callers see only the icon's group, so it is
    // copied across.
    headMod::setBaby(icon.group, headMod::isBaby(portrait));
}

// Put together at natural size in a group of its own, which is then scaled as a whole, so the
// offsets of the mark needn't depend on the icon's size.
void drawTreasureDebris(const Icon& icon) {
    const Group content = display::newGroup(icon.group);
    const Group treasure = createMinisterTreasureImg(content, icon.award.smallType, icon.options.itemBgType);
    const Image mark =
        imgMod::newImage(content, "assets/unpack/icon/minister/minister_treasure/treasure_debris_icon.png");
    // With a treasure 130 square and a mark 40 square this gives x = 45 - 9 = 36 and y = -45 + 10
    // = -35.
    mark.at((treasure.width() - mark.width()) / 2 - 9, -(treasure.height() - mark.height()) / 2 + 10);
    content.setScale(icon.size.width / iconWidth, icon.size.height / iconWidth);
}

std::string ministerFrame(const AwardTuple& award) {
    if (award.attribute == MinisterAward::debris) return debrisBox;
    if (award.attribute == MinisterAward::himself) return squareFrame(0);
    return headMod::getMinisterSquareFrame({.ministerId = award.smallType});
}

void drawMinister(const Icon& icon) {
    const AwardTuple& award = icon.award;
    // The crown prince and treasure debris have drawings of their own and must be sorted out
    // before the common frame is added.
    if (isCrownPrince(award)) return drawCrownPrince(icon);
    if (award.attribute == MinisterAward::treasureDebris) return drawTreasureDebris(icon);

    const auto [width, height] = icon.size;
    icon.addFilling(ministerFrame(award));
    // For a skin award the tuple's count is the id of the skin, not an amount, and it goes before
    // the skin in the options.
    const auto skinId = award.attribute == MinisterAward::skin ? static_cast<int>(award.count()) : icon.options.skinId;
    // The portrait is made 240 wide and then scaled to about 89% of the icon's width: an icon of
    // 82 shows it about 73 wide. Only the width counts here, even if the height differs.
    createImgNonBg(icon.group, award, {.width = portraitWidth, .height = portraitWidth, .skinId = skinId})
        .setScale(0.96875 * 0.92 * width / portraitWidth);

    // A minister without a record counts as 0 and gets no extra frame.
    const int strongTimes = ministerMod::getMinisterData(award.smallType, &MinisterRecord::strongTimes).value_or(0);
    if (award.attribute == MinisterAward::debris) {
        const double scale = width / ministerFrameWidth;
        // The mark sits 30 scaled units in from two edges. In an icon 133 square the scale is 1
        // and the place is (36.5, -36.5).
        imgMod::newImage(icon.group, "assets/unpack/other_new/debri.png")
            .setScale(scale)
            .at(width / 2 - 30 * scale, 30 * scale - height / 2);
    } else if (strongTimes > 0) {
        // Drawn a sixteenth larger than the icon, so 82 becomes 87.125. Debris never gets this
        // frame, since its case is tested first.
        func::createKuangImg(icon.group, strongTimes, {width + width / 16, height + height / 16}, false);
    }
}

/// Her life photo if the player has uploaded one, else her card.
void drawBeauty(const Icon& icon) {
    const int id = icon.award.smallType;
    const auto [width, height] = icon.size;
    const gConfigure::BeautyPhoto photo = valueOr(gConfigure::beauty(), id).lifePhoto;
    // Both an address and a version above 0 are needed for the photo.
    if (photo.url.empty() || photo.version <= 0) {
        headMod::newBeautyCard(icon.group, {.beautyId = id, .width = width, .height = height});
    } else {
        imgdownMod::loadImg(icon.group,
                            {.beautyId = id, .imgType = imgdownMod::ImgType::life, .width = width, .height = height});
    }
}

void drawTitle(const Icon& icon) {
    // The path is only a test that the title is known; its text isn't used.
    if (!icon.path) return;
    const bool isGreyed = icon.award.attribute == greyedTitle;
    // Attribute 2 has no badge of its own here: it takes that of attribute 1, which is then
    // greyed.
    const Image badge =
        headMod::newTitleIcon(icon.group, icon.award.smallType, isGreyed ? 1 : icon.award.attribute, icon.size);
    if (isGreyed) func::fillGrey(badge);
}

void drawMedal(const Icon& icon) {
    // Keeps the picture's own size, whatever width and height were asked for.
    if (icon.path) imgMod::newImage(icon.group, *icon.path);
}

void drawIconTreasure(const Icon& icon) {
    // The first extra value is the download address and the second, if there is one, the version.
    // They matter only when no picture is packaged.
    const std::vector<Json>& extra = icon.award.extra;
    if (icon.path) {
        icon.addFilling(*icon.path);
    } else if (!extra.empty()) {
        const std::string version = extra.size() > 1 ? extra[1].string() : "";
        // init makes only the props folder, so this one is made before its first use.
        fileHandle::createDir("sales");
        icon.addDownloaded(extra[0].string(), text::cat("sales/", version, "X", icon.award.smallType, ".jpg"));
    }
}

void drawOrnament(const Icon& icon) {
    // One factor for both directions keeps the proportions; the requested height has no effect. A
    // width of 82 gives 82 / 190, about 0.43.
    if (icon.path) imgMod::newImage(icon.group, *icon.path).setScale(icon.size.width / ornamentWidth);
}

void drawChatBubble(const Icon& icon) {
    if (!icon.path) return;
    // The bubble's size is fixed and doesn't follow the icon's.
    uiMod::createRegularNinePatchImage(icon.group, {.imgPath = *icon.path,
                                                    .width = 180,
                                                    .height = 89,
                                                    .cornerWidth = 40,
                                                    .cornerHeight = 35,
                                                    .bottomCorner = Size{40, 45}});
}

bool showsStandIn(Object object) {
    return object.as<Image>().isStandIn() || std::ranges::any_of(object.as<Group>().children(), showsStandIn);
}

void drawPlayerHead(const Icon& icon) {
    icon.addFilling(debrisBox);
    const auto [width, height] = icon.size * 0.85;
    const Container window = display::newContainer(icon.group, width, height);
    window.setAnchorChildren(false).setAnchorY(0).setY(-height / 2);
    const auto figure =
        headMod::createRoleHalfBody_role_half(window, {.headId = icon.award.smallType, .isNotNeedContainer = true});
    // A painted figure carries its head lower than a real one.
    const double drop = showsStandIn(figure) ? -0.1 : 0.3;
    if (figure.width() > 0) figure.setScale(1.8 * width / figure.width()).setY(width + drop * icon.size.width);
}

void drawReikiDebris(const Icon& icon) {
    createReikiTreasureDebrisImg(icon.group, {.itemBgPath = itemBoxPath(icon.options.itemBgType),
                                              .treasureId = icon.award.smallType,
                                              .width = icon.size.width,
                                              .height = icon.size.height});
}

// The same numbered frame for every id.
void drawWorldMinister(const Icon& icon) { icon.addFilling(squareFrame(1)); }

// A kind missing here leaves loadImg's group empty. A new kind that draws from a packaged path
// also needs entries in buildIconPaths.
const std::map<int, void (*)(const Icon&)> drawByKind{
    {AwardKind::resource, drawResource},
    {AwardKind::item, drawItem},
    {AwardKind::beauty, drawBeauty},
    {AwardKind::minister, drawMinister},
    {AwardKind::worldMinister, drawWorldMinister},
    {AwardKind::crownPrince, drawCrownPrince},
    {AwardKind::title, drawTitle},
    {AwardKind::medal, drawMedal},
    {AwardKind::iconTreasure, drawIconTreasure},
    {AwardKind::headWear, drawOrnament},
    {AwardKind::chatBubble, drawChatBubble},
    {AwardKind::redBoxSkin, drawOrnament},
    {AwardKind::playerHead, drawPlayerHead},
    {AwardKind::reikiDebris, drawReikiDebris},
    {AwardKind::swordsmanItem, drawBoxed},
    {AwardKind::rareSwordsmanItem, drawBoxed},
    {AwardKind::swordsmanWeapon, drawBoxed},
};

}

void init() {
    resetDownloadQueue();
    fileHandle::createDir("props");
    // Reads the settings tables, so it has to run again if they are to be taken anew.
    buildIconPaths();
}

Group loadImg(Group parent, const AwardTuple& award, const IconOptions& options) {
    const Group group = display::newGroup(parent).setAnchorChildren();
    if (const auto draw = valueOr(drawByKind, award.bigType)) {
        // The path is looked up for every kind, and is simply null for those that have no entries.
        draw({group, award, options, {options.width, options.height.value_or(options.width)}, findIconPath(award)});
    }
    return group;
}

}
