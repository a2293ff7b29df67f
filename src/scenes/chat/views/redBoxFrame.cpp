/*
 * Builds the two layers of an envelope pop-up: a masked group, and in it a picture whose close
 * button removes the whole group.
 */
#include "scenes/chat/views/redBoxFrame.hpp"

#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"

namespace chat {

Group newRedBoxPopup(Group parent) {
    const Group popup = display::newGroup(parent);
    uiMod::createMaskLayer(popup);
    return popup;
}

Group addRedBoxSheet(Group popup, const std::string& picture, double offsetY) {
    const Group sheet = display::newGroup(popup).at(screenMW(), screenMH() + offsetY);
    // A picture of 600 by 800 puts the button's centre at (288, -388).
    const Rect frame = imgMod::newImage(sheet, picture).boundsInParent().grown(-12);
    myWidget::newButton(sheet, {.defaultFile = "assets/unpack/button/btn_red_close.png",
                                .bounds = {88, 88},
                                .onRelease = [popup] { popup.remove(); }})
        .at(frame.right(), frame.top());
    return sheet;
}

}
