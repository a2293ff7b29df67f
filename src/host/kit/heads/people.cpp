// Heads and figures of players, ministers, princes and beauties.
#include <algorithm>

#include "config/dialogCfg.hpp"
#include "config/headIdMappingCfg.hpp"
#include "config/ministerSpineCfg.hpp"
#include "config/skinIdCSmapping.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/heads/placement.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "lib/func/frames.hpp"
#include "lib/func/marks.hpp"
#include "modules/minister/ministerMod.hpp"

namespace headMod {
namespace {

constexpr Size wholeFigure{400, 860};
constexpr Size halfFigure{360, 440};
constexpr double headWidth = 124;
// Only an lv equal to this marks a prince as a baby; a missing lv does not.
constexpr int babyLv = 0;

// It holds no data: its presence on a picture is the whole answer that isBaby reads.
struct BabyMark {};

std::string avatarPath(std::string_view folder, const auto& name) {
    return text::cat("assets/unpack/avatar/", folder, "/", name, ".png");
}

/// Cuts a picture to the circle that it holds.
Image rounded(Image picture) {
    const std::string path = "assets/kit/round_mask.png";
    // The mask is fitted by width alone, so the picture should be square and already at its final
    // size. A mask 248 wide on a head 124 wide gets a scale of 0.5; if the mask's size is unknown,
    // the scale is 1.
    const double scale = picture.width() / display::pictureSize(path).value_or(picture.size()).width;
    return picture.setMask({.path = path, .xScale = scale, .yScale = scale});
}

/// The skin draws to any size; real art keeps its own, for its placement row to adjust.
Image newFigure(Group parent, const std::string& path, Size size, const placements::Placement& placement) {
    const Image figure = imgMod::newImage(parent, path);
    return figure.isStandIn() ? figure.setSize(size) : applyPlacement(figure, placement);
}

// Both ends belong to the range: 1000 and 9000 are crown princes, 999 and 9001 are not.
bool isCrownPrince(int id) { return id >= 1000 && id <= 9000; }

// Crown princes are sorted out first, since their pictures lie in the prince folder and their ids
// go through no skin mapping. For a minister, id 12 with client skin 3 asks for "12_3.png" among
// the skins, and with skin 0 for "12.png" among the plain heads. If that picture has no size to
// report, the NPC head of the same id takes its place.
Image newMinisterPortrait(Group parent, const MinisterHeadOptions& options, double width) {
    const int id = options.ministerId;
    if (isCrownPrince(id)) return newPrinceHead(parent, 1, id, width, width);
    const int skin = getClientSkinId(id, options.skinId);
    const std::string path = skin > 0 ? avatarPath("minister_skin/hanlin_head", text::cat(id, "_", skin))
                                      : text::cat("assets/unpack/icon/minister/hanlin_head/", id, ".png");
    return imgMod::newImageRect(parent, display::pictureSize(path) ? path : avatarPath("npc_head", id), width, width);
}

// A skin mark that yields an id wins over `skinId`, and the result is then mapped from the
// server's number to the client's. NPCs have no skin, so they get 0, which the callers take as the
// plain look.
int clientSkinOf(const MinisterFigureOptions& options) {
    if (options.isNPC) return 0;
    return getClientSkinId(options.ministerId, func::getSkinIdBySkinMark(options.skinMark).id.value_or(options.skinId));
}

// The first source that applies wins: the caller's own path, then for an NPC the configured path
// or the file of its id, then the minister's file in `folder`. Minister 12 gives "12_3.png" with
// client skin 3 and "12.png" without a skin.
std::string ministerFigurePath(const MinisterFigureOptions& options, std::string_view folder) {
    if (!options.npcImgPath.empty()) return options.npcImgPath;
    const int id = options.ministerId;
    if (options.isNPC)
        return dialogCfg::npcs().get(id).path.empty() ? avatarPath("npcs", id) : dialogCfg::npcs().get(id).path;
    const int skin = clientSkinOf(options);
    return avatarPath(folder, skin > 0 ? text::cat(id, "_", skin) : text::cat(id));
}

/// A skeletal skin plays its clips, or else idles.
void addMinisterFigure(Group parent, const MinisterFigureOptions& options, std::string_view folder, Size size,
                       const placements::Placement& placement) {
    // The path, size and placement are captured by value, so the drawing does not depend on this
    // call's arguments if the skeleton runs it later. The same closure draws the plain figure when
    // the skin is not skeletal.
    const auto draw = [path = ministerFigurePath(options, folder), size, placement](Group body) {
        newFigure(body, path, size, placement);
    };
    const auto skin = ministerSpineCfg::skinSpineCfg(options.ministerId, clientSkinOf(options));
    if (!skin.isSpine) return draw(parent);

    const Skeleton skeleton = spineMod::create(parent, {.isLoop = true, .drawFigure = draw});
    // Clearing must come before the clips are added, or it would drop them too. With no clips the
    // tracks are left as they were created.
    if (!skin.spineCfg.empty()) skeleton.clearTracks();
    for (const SkeletonClip& clip : skin.spineCfg) skeleton.add(clip);
    skeleton.play();
}

// The text is made first because the plate takes its height from it: a text 100 high gets a plate
// of 132, with 16 free above and below. The plate then lies over the text, so the text has to be
// brought to the front. An empty name draws nothing.
void addNamePlate(Group parent, const std::string& name, Point top) {
    if (name.empty()) return;
    const Text text = uiMod::verticalText(parent, {name, 24, "newColor2"}).anchor(0.5, 0).at(top.x, top.y + 16);
    imgMod::newKitImage(parent, "name_plate").setSize(46, text.height() + 32).anchor(0.5, 0).at(top);
    text.toFront();
}

// `style` counts only for whole figures and `isShowSpine` only for half ones. A style outside 1 to
// 4 gets the ordinary whole-figure row.
placements::Placement rolePlacement(const RoleBodyOptions& options, bool isWhole, int headId) {
    enum Style { footAnchored = 1, strip, ranking, playerCard };
    if (!isWhole) return options.isShowSpine ? placements::roleSpineHalfCfg(headId) : placements::roleHalfCfg(headId);
    switch (options.style) {
        case footAnchored: return placements::roleWholeFootAnchorCfg(headId);
        case strip: return placements::roleWholeStripCfg(headId);
        case ranking: return placements::roleWholeRankCfg(headId);
        case playerCard: return placements::playerInfoWholebodyCfg(headId);
        default: return placements::roleWholeCfg(headId);
    }
}

}

// The head's group is made before the box's, so the box stays on top however often either picture
// is replaced. Without `hasBox` the box's group is still there, only empty, and setRoleBox can
// fill it later.
RoleHead::RoleHead(Group parent, const RoleHeadOptions& options, bool hasBox)
    : View(parent), head(display::newGroup(root)), box(display::newGroup(root)) {
    setRoleHead(options.headId, options.isNpc);
    if (hasBox) setRoleBox(options.headWearId);
}

// It can be called again at any time: the old picture is removed first, and the box is not
// touched.
void RoleHead::setRoleHead(int headId, bool isNpc) {
    head.removeChildren();
    const std::string path =
        isNpc ? avatarPath("npc_head", headId) : text::cat("assets/unpack/auto_export/role_small/", headId, ".png");
    rounded(imgMod::newImageRect(head, path, headWidth, headWidth));
}

void RoleHead::setRoleBox(int headWearId) {
    box.removeChildren();
    imgMod::newImage(box, text::cat("assets/unpack/icon/avatar_box/", headWearId, ".png"));
}

Widget<RoleHead> createRoleHead(Group parent, const RoleHeadOptions& options) {
    return makeView<RoleHead>(parent, options, false);
}

Widget<RoleHead> createRoleHeadWithBox(Group parent, const RoleHeadOptions& options) {
    return makeView<RoleHead>(parent, options, true);
}

// Builds root, window and `stand` in that order and then lets setRoleBody fill `stand`, which must
// exist by then. A container size of 0 or less falls back to the figure's own size.
RoleBody::RoleBody(Group parent, RoleBodyOptions given, bool isWhole)
    : View(parent), options(std::move(given)), isWhole(isWhole) {
    const Size figure = isWhole ? wholeFigure : halfFigure;
    const Size window{options.containerWidth > 0 ? options.containerWidth : figure.width,
                      options.containerHeight > 0 ? options.containerHeight : figure.height};
    // Extra room at the sides for a moving figure: a window 400 wide with a scale of 0.25 becomes
    // 500 wide. A negative scale counts as 0, so the window is never narrowed.
    const double extraWidth = options.isShowSpine ? window.width * std::max(options.spineExtraWidthScale, 0.0) : 0;
    const auto newWindow = options.isSnapshot ? display::newSnapshot : display::newContainer;
    const Group frame =
        options.isNotNeedContainer ? root : Group(newWindow(root, window.width + extraWidth, window.height));
    // A low window keeps the head in sight, and a high one keeps the figure on its sill.
    stand = display::newGroup(frame).setY(options.isNotNeedContainer ? 0 : std::abs(figure.height - window.height) / 2);
    root.setScale(options.scale);
    setRoleBody(options.headMark);
}

// A mark that yields no head id falls back to the `headId` given at construction, not to the head
// shown last. Only `stand` is emptied, so the window, its shift and the root's scale outlast a
// change of figure.
void RoleBody::setRoleBody(const std::string& headMark) {
    const int headId = func::getHeadIdByHeadMark(headMark).id.value_or(options.headId);
    stand.removeChildren();
    const Image figure = newFigure(stand, avatarPath(isWhole ? "role_wholebody" : "role_half", headId),
                                   isWhole ? wholeFigure : halfFigure, rolePlacement(options, isWhole, headId));
    // The sway is relative to where the figure stands, so it starts only after newFigure has
    // applied the placement.
    if (options.isShowSpine)
        tween::to(figure,
                  {.time = 1600, .dy = 4, .easing = Easing::inOutSine, .reflect = true, .iterations = tween::endless});
}

Widget<RoleBody> createRoleWholeBody_role_half(Group parent, const RoleBodyOptions& options) {
    return makeView<RoleBody>(parent, options, true);
}

Widget<RoleBody> createRoleHalfBody_role_half(Group parent, const RoleBodyOptions& options) {
    return makeView<RoleBody>(parent, options, false);
}

Group createCrossWholeRunHead(Group parent, const RankHeadOptions& options) {
    const Group place = display::newGroup(parent).setScale(options.scale);
    const int headId = func::getHeadIdByHeadMark(options.headMark).id.value_or(func::defaultHeadId);
    newFigure(place, avatarPath("role_half", headId), halfFigure * 0.55, placements::crossWholeRunHeadCfg(headId));
    imgMod::newKitImage(place, "plaque").setSize(200, 44).at(0, 112);
    // The plaque is 200 wide, so a name held to 170 keeps at least 15 free on either side.
    uiMod::shrinkToFit(uiMod::strokeText(place, {options.name, 22}).at(0, 112), {170, 40});
    imgMod::newKitImage(place, "badge").at(-76, -84);
    uiMod::strokeText(place, {text::cat(options.rank), 30, "newColor2"}).at(-76, -84);
    return place;
}

// Skin numbers are mapped per minister, so the same server number may lead to different client
// numbers. Callers treat only a result above 0 as a skin.
int getClientSkinId(int ministerId, int serverSkinId) {
    return skinIdCSmapping::S2CMapMinister().get(ministerId).get(serverSkinId);
}

// Nobility overrides the frame of `changeMinister`. With `changeMinister` 2 and nobility 7 the
// frame is 6, with nobility 4 it is 3, and with nobility 0 it stays 2. Without a record the frame
// is 1; `isNotChangeMinister` also starts from 1, but nobility can still replace it.
std::string getMinisterSquareFrame(const MinisterHeadOptions& options) {
    constexpr int plainFrame = 1, lesserNobleFrame = 3;
    const std::map<int, int> frameByNobility{{6, 5}, {7, 6}, {8, 7}, {9, 7}};
    const MinisterRecord* record = ministerMod::getMinisterData(options.ministerId);
    int frame = record && !options.isNotChangeMinister ? record->changeMinister : plainFrame;
    if (record && !options.isNotNobility && record->nobilityMinister > 0) {
        frame = valueOr(frameByNobility, record->nobilityMinister, lesserNobleFrame);
    }
    return text::cat("assets/unpack/box/minister_square_box/", frame, ".png");
}

Group createBeastHead(Group parent, int beastId, int starLv, double scale) {
    const Group head = display::newGroup(parent).setScale(scale);
    imgMod::newImageRect(head, text::cat("assets/unpack/avatar/beast/", beastId, ".png"), 120, 120);
    // At most five stars, filled from the left: three stand at x -40, -20 and 0, five reach 40.
    for (int star = 0; star < starLv && star < 5; ++star)
        imgMod::newImageRect(head, "assets/unpack/other_new/star.png", 20, 20).at(-40 + star * 20, 50);
    return head;
}

// Without a grade, or with one below 1, the group comes back empty, so the caller can place it
// without a check. The glow is a fifth larger than `width`: for 100 it measures 120 and shows 10
// beyond each edge.
Group createTalentGradeEffect(Group parent, std::optional<int> talentGrade, std::string_view effectKey, double width) {
    const Group effect = display::newGroup(parent);
    if (!talentGrade || *talentGrade < 1) return effect;
    const Image glow = imgMod::newImageRect(
        effect, text::cat("assets/unpack/light/", effectKey, "_", *talentGrade, ".png"), width * 1.2, width * 1.2);
    tween::to(glow, {.time = 1200, .alpha = 0.4, .reflect = true, .iterations = tween::endless});
    return effect;
}

// The portrait is 6 smaller than the frame and drawn first, so the frame covers its rim by 3 on
// each side. The strong times come from the minister's record, not from the options, and count as
// 0 without one.
Group newMinisterSquareHeadNew(Group parent, const MinisterHeadOptions& options) {
    const Group head = display::newGroup(parent).setAnchorChildren();
    newMinisterPortrait(head, options, options.width - 6);
    imgMod::newImageRect(head, getMinisterSquareFrame(options), options.width, options.width);
    const int strongTimes = ministerMod::getMinisterData(options.ministerId, &MinisterRecord::strongTimes).value_or(0);
    if (strongTimes > 0 && !options.isNotStrongTimes) {
        func::createKuangImg(head, strongTimes, {options.width, options.width});
    }
    return head;
}

// `isNpc` is tested before `isShowOwnMinister`, so it wins when both are set. An own minister is
// shown with the plain head, whatever the skin in the options. Only the portrait is masked; the
// ring is added afterwards at full width and covers the edge of a face of nine tenths.
Group newMinisterCircleHead(Group parent, const MinisterHeadOptions& options) {
    const Group head = display::newGroup(parent).setAnchorChildren();
    const double face = options.width * 0.9;
    Image portrait;
    if (options.isNpc) {
        portrait = imgMod::newImageRect(head, avatarPath("npc_head", options.ministerId), face, face);
    } else if (options.isShowOwnMinister) {
        // Never a crown prince's picture: the id is that of a minister.
        const std::string path = text::cat("assets/unpack/icon/minister/hanlin_head/", options.ministerId, ".png");
        portrait = imgMod::newImageRect(
            head, display::pictureSize(path) ? path : avatarPath("npc_head", options.ministerId), face, face);
    } else {
        portrait = newMinisterPortrait(head, options, face);
    }
    rounded(portrait);
    imgMod::newImageRect(head,
                         options.framePath.empty() ? "assets/unpack/box/minister_circle_box/1.png" : options.framePath,
                         options.width, options.width);
    return head;
}

Group ministerNameWithBgNew(Group parent, const MinisterNameOptions& options) {
    constexpr Size plate{220, 44};
    const Group name = display::newGroup(parent);
    // Keeps the number within the plates 1 to 5: 0 gives plate 1, and 7 gives plate 5.
    const int look = std::clamp(options.changeMinister, 1, 5);
    imgMod::newImageRect(name, text::cat("assets/unpack/box_new/minister_name_bg_", look, ".png"), plate.width,
                         plate.height);
    std::string shown = ministerMod::getMinisterName({.id = options.ministerId});
    // The rank becomes part of the line before it is shrunk, so rank and name together fit into
    // the 200 left on the plate. The strong times below are a text of their own that starts 6 to
    // the right of the plate.
    if (options.isShowNobility && options.nobility > 0) shown = text::cat(options.nobility, "品 ", shown);
    const Text line = uiMod::strokeText(name, {shown, 24, "newColor1"});
    uiMod::shrinkToFit(line, {plate.width - 20, plate.height});
    if (options.isShowStrongTimes && options.strongTimes > 0)
        uiMod::strokeText(name, {text::cat("+", options.strongTimes), 22, "newColor3"})
            .anchor(0, 0.5)
            .at(plate.width / 2 + 6, 0);
    if (!options.kingName.empty())
        uiMod::strokeText(name, {options.kingName, 20, "newColor13"}).at(0, -plate.height / 2 - 16);
    return name;
}

// Only style 2 looks up a placement row for the minister; other styles use a default one. A name
// in the options goes before the one looked up. The texts sit around a figure of 360 by 440
// centred on the group: the strong times at y -250 stand above its top edge at -220, the king's
// name 30 above its foot.
Group newMinisterHalfWithName(Group parent, const MinisterFigureOptions& options) {
    const Group figure = display::newGroup(parent).setScale(options.scale);
    constexpr int placedStyle = 2;
    addMinisterFigure(figure, options, "minister_half", halfFigure,
                      options.ministerCfgStyle == placedStyle
                          ? placements::ministerHalfWithNameCfg(text::cat(options.ministerId))
                          : placements::Placement{});
    if (options.isShowName)
        addNamePlate(figure,
                     options.name.empty()
                         ? ministerMod::getMinisterName({.id = options.ministerId, .isNPC = options.isNPC})
                         : options.name,
                     {-152, -190});
    if (options.strongTimes > 0)
        uiMod::strokeText(figure, {"+" + text::cat(options.strongTimes), 28, "newColor3"}).at(-152, -250);
    if (!options.kingName.empty())
        uiMod::strokeText(figure, {options.kingName, 24, "newColor13"}).at(0, halfFigure.height / 2 - 30);
    return figure;
}

std::string getMyMinisterHeadMark(int ministerId) {
    // A minister without a record is treated as having skin mark "0", so a head mark is looked up
    // in any case.
    const std::string skinMark = ministerMod::getMinisterData(ministerId, &MinisterRecord::skinMark).value_or("0");
    return headIdMappingCfg::ministerIdAndSkinMarkTranHeadMark(ministerId, skinMark);
}

Group createMinisterWholeBody(Group parent, const MinisterFigureOptions& options) {
    const Group figure = display::newGroup(parent).setScale(options.scale);
    addMinisterFigure(figure, options, "minister_wholebody", wholeFigure, {});
    return figure;
}

Group newCrownPrinceAvatar(Group parent, const CrownPrinceAvatarOptions& options) {
    const Group figure = display::newGroup(parent).setScale(options.scale);
    // The halo is added before the figure in order to lie behind it. It is a square of 520, raised
    // by about 155 from the figure's centre.
    if (options.showHalo)
        imgMod::newImage(figure, "assets/unpack/light/crown_prince_halo.png")
            .setSize(wholeFigure.width * 1.3, wholeFigure.width * 1.3)
            .setY(-wholeFigure.height * 0.18);
    newFigure(figure, avatarPath("crown_prince", options.index), wholeFigure, {});
    return figure;
}

// The file is named by sex and number, such as "1_3.png"; newMinisterPortrait passes a crown
// prince's id as the number.
Image newPrinceHead(Group parent, int sex, int imageNum, double width, double height, std::optional<int> lv) {
    const Image portrait =
        imgMod::newImageRect(parent, avatarPath("prince", text::cat(sex, "_", imageNum)), width, height);
    // A missing `lv` does not equal 0, so such a portrait is no baby.
    setBaby(portrait, lv == babyLv);
    return portrait;
}

bool isBaby(Object portrait) { return portrait.attached<BabyMark>() != nullptr; }

// Clearing must also work on an object that has no mark, since newPrinceHead does just that with
// each new picture of a grown prince.
void setBaby(Object object, bool isBaby) {
    if (isBaby) {
        object.attach(BabyMark{});
    } else {
        object.detach<BabyMark>();
    }
}

Group newBeautyCard(Group parent, const BeautyCardOptions& options) {
    const Group card = display::newGroup(parent);
    const Size size{options.width, options.height};
    const placements::BeautyPlacement row = placements::beautyCardCfg(options.beautyId);
    // The window clips the figure 2 inside each edge, and the frame, added later on the card
    // itself, covers the seam.
    const Container window = display::newContainer(card, size.width - 4, size.height - 4);
    imgMod::newKitImage(window, text::cat("card_bg", row.bgStyle)).setSize(size);
    const Image figure = imgMod::newImage(window, avatarPath("beauty_wholebody", options.beautyId));
    if (figure.isStandIn())
        figure.setSize(size.width, std::min(size.height, size.width * 1.4)).anchor(0.5, 1).at(0, size.height * 0.54);
    else if (figure)
        applyPlacement(figure.setScale(size.width / figure.width()).anchor(0.5, 0).at(0, -size.height / 2), row);
    imgMod::newKitImage(card, "frame", size);
    // Cards lower than 200 get no name plate. Its place is reckoned from the top left corner, 38
    // in and 18 down.
    if (size.height >= 200) addNamePlate(card, options.name, {38 - size.width / 2, 18 - size.height / 2});
    if (!options.imgType.empty()) {
        // "-1" picks the first caption, and any other text that is not empty the second.
        uiMod::strokeText(card, {options.imgType == "-1" ? "私密照" : "生活照", 22}).setY(size.height / 2 - 26);
    }
    return card;
}

}
