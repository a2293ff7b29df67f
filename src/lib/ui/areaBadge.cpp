/*
 * Draws the name of an area, alone or on a bar with an optional mark. The bar and the mark take
 * their size and place from the finished name, so the name must be built and moved first.
 */
#include "lib/ui/areaBadge.hpp"

#include "host/kit/imgMod.hpp"
#include "lib/func/areas.hpp"
#include "lib/ui/images.hpp"
#include "lib/ui/texts.hpp"

namespace ui {

Group createArea(Group parent, int areaId) {
    const Group area = display::newGroup(parent);
    newText(area, {.text = "【" + func::createAreaTxt(areaId) + "】", .size = 30, .color = "newColor2", .anchorX = 0});
    return area;
}

Group createAreaSmallG(Group parent, bool isOwn, int areaId, AreaMark mark) {
    const std::string folder = "assets/unpack/other/";
    const Group badge = display::newGroup(parent);
    const Image bar = imgMod::newImage(badge, folder + (isOwn ? "area_bar1.png" : "area_bar2.png"));
    const Group name = createArea(badge, areaId);
    // The text starts at x 0, so moving it left by half its width centres it: 120 wide, it runs
    // from -60 to 60, and the bar becomes 140.
    const Rect words = name.setX(-name.width() / 2).boundsInParent();
    bar.setSize(words.width + 20, words.height + 6);

    if (mark == AreaMark::star || mark == AreaMark::crown) {
        const std::string path = folder + (mark == AreaMark::star ? "star4.png" : "king.png");
        newCursor(badge, {.x = words.left() - 10, .y = words.top(), .path = path});
    }
    return badge;
}

}
