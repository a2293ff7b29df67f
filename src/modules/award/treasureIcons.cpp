// The pictures of the ministers' own treasures and of the reiki treasures.
#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace goodsAwardMod {
namespace {

constexpr double treasureScale = 0.54;
// The side of the square in which the debris icon is laid out before it is scaled to the size the
// caller wants.
constexpr double debrisBoxSize = 130;
constexpr const char* reikiDebrisMark = "assets/scene/treasure_book/reiki_treasure/debris.png";

Group newCentredGroup(Group parent) { return display::newGroup(parent).setAnchorChildren(); }

void addMinisterTreasure(Group group, int ministerId, double scale) {
    imgMod::newImage(group, text::cat("assets/unpack/icon/minister/minister_treasure/", ministerId, ".png"))
        .setScale(scale);
}

// Falls back to the picture of treasure 1 when the treasure has no image of its own, so callers
// can chain a scale or read a width without checking the first attempt.
Image newReikiPicture(Group group, int treasureId) {
    const Image own = imgMod::newImage(group, text::cat("assets/unpack/icon/reiki_treasure/", treasureId, ".png"));
    return own ? own : imgMod::newImage(group, "assets/unpack/icon/reiki_treasure/1.png");
}

}

Group createMinisterTreasureNoBoxImg(Group parent, int ministerId) {
    const Group group = newCentredGroup(parent);
    addMinisterTreasure(group, ministerId, treasureScale);
    return group;
}

Group newCreateMinisterTreasureImg(Group parent, int ministerId) {
    const Group group = newCentredGroup(parent);
    // The frame is added before the treasure so that it lies beneath it; the other framed variants
    // keep the same order.
    imgMod::newImage(group, "assets/unpack/box_draw/kuang_box5.png");
    addMinisterTreasure(group, ministerId, 0.7);
    return group;
}

Group createMinisterTreasureImg(Group parent, int ministerId, int itemBgType) {
    const Group group = newCentredGroup(parent);
    // The box is created for type 0 as well and merely hidden, so the group has the same children
    // in either case.
    imgMod::newImage(group, "assets/unpack/icon/minister/minister_treasure/square_box.png").setVisible(itemBgType != 0);
    addMinisterTreasure(group, ministerId, treasureScale);
    return group;
}

Group createMinisterTreasureCircleImg(Group parent, int ministerId) {
    const Group group = newCentredGroup(parent);
    imgMod::newImage(group, "assets/unpack/box/minister_circle_box/1.png").setScale(0.7);
    addMinisterTreasure(group, ministerId, treasureScale);
    return group;
}

Group createReikiTreasureNoBoxImg(Group parent, const ReikiPictureOptions& options) {
    const Group group = newCentredGroup(parent);
    // The scale applies to the picture inside the group, not to the group itself.
    newReikiPicture(group, options.treasureId).setScale(options.scale);
    return group;
}

Group createReikiTreasureSmallIcon(Group parent, int treasureId) {
    const Group group = newCentredGroup(parent);
    const Image picture = newReikiPicture(group, treasureId).setScale(0.2);
    const Image mark = imgMod::newImage(group, reikiDebrisMark).setScale(0.4);
    // The factors are half of each scale: 0.1 for the picture at 0.2, and 0.2 for the mark at 0.4.
    // A picture 200 wide and a mark 50 wide give 20 - 10 - 2 = 8, so the mark's right edge is at
    // 18, 2 inside the picture's edge at 20. Changing either scale means changing its factor here.
    mark.at(picture.width() * 0.1 - mark.width() * 0.2 - 2, picture.height() * 0.1 - mark.height() * 0.2 - 2);
    return group;
}

Group createReikiTreasureDebrisImg(Group parent, const ReikiDebrisOptions& options) {
    const Group group = newCentredGroup(parent);
    // An empty path leaves out the background, but the layout and the final scaling stay the same.
    if (!options.itemBgPath.empty()) imgMod::newImageRect(group, options.itemBgPath, debrisBoxSize, debrisBoxSize);
    const Group picture = createReikiTreasureNoBoxImg(group, {.treasureId = options.treasureId});
    // Anchored by its lower right corner, the mark ends 5 units inside the picture's corner: a
    // picture 100 wide puts that corner at x = 45.
    imgMod::newImage(group, reikiDebrisMark).anchor(1, 1).at(picture.width() / 2 - 5, picture.height() / 2 - 5);
    // Width and height scale separately: a request of 65 by 130 gives factors 0.5 and 1, so
    // unequal sides stretch the icon.
    return group.setScale(options.width / debrisBoxSize, options.height / debrisBoxSize);
}

}
