/*
 * Builds the box from back to front: mask, background, stitched frame, title, tab and bottom
 * pictures, then the close button. The pieces are placed from `boxDownY` and the top edge derived
 * from it, so changing either option moves them together.
 */
#include "lib/ui/box.hpp"

#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/frames.hpp"
#include "lib/ui/maskLayer.hpp"

namespace ui {

Box::Box(Group parent, const BoxOptions& options) : View(parent) {
    // With the defaults this is 850 - 700 = 150, which puts the title at 82 and the close button
    // at 127.
    const double top = options.boxDownY - options.boxHeight;
    newMaskLayer(root, {.alpha = options.maskAlpha});
    addFace(root, options.bgImg).at(screenMW(), screenMH());
    func::stitchingImages(root, {.xValue = screenMW(),
                                 .downY = options.boxDownY,
                                 .topY = options.boxHeight,
                                 .pieces = {options.topImg, options.centerImg, options.downImg}});
    titleImg = addFace(root, options.titleImg).at(screenMW(), top - 68);
    tabImg = addFace(root, options.tabImg).at(319, top - 10);
    bottomImg = addFace(root, options.bottomImg).as<Image>().at(320, options.boxDownY - 5);
    bottomImg.setWidth(bottomImg.width() + 38);

    // Holds its own copies of the root and the listeners, so it needs nothing from the `Box` or
    // its options when the tap comes. It answers true, which keeps the touch from the objects
    // below.
    const auto onClose = [box = root, instead = options.noCloseFunc, listener = options.closeListener](const Touch&) {
        func::tryCall(instead ? instead : listener);
        if (!instead) box.remove();
        return true;
    };
    close = newButton(root, {.defaultFile = "assets/unpack/button/close2.png",
                             .over = "assets/unpack/button/close2_over.png",
                             .onRelease = onClose})
                .at(592, top - 23);
}

Widget<Box> drawBox(Group parent, const BoxOptions& options) { return makeView<Box>(parent, options); }

}
