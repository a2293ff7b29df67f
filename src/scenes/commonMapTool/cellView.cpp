/*
 * Draws one map cell and repaints it for the brush laid on it.
 */
#include "scenes/commonMapTool/cellView.hpp"

#include "engine/core/text.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/func/events.hpp"

namespace commonMapTool {

CellView::CellView(Group parent, Position position, Size size) : View(parent) {
    terrain = display::newRect(root, size.width, size.height).setAnchorY(0.35);
    uiMod::strokeText(root, {text::cat("(", position.posX, ",", position.posY, ")"), 22, "newColor11"});
    caption = uiMod::strokeText(root, {.size = 22}).at(0, 30);
}

void CellView::updateSkin(const Brush& brush, const std::string& picture) const {
    terrain.setFillPicture(picture);
    uiMod::setFontColor(caption.setText(brush.text), brush.color);
    // An erased cell is only hidden, so a later brush can show it again.
    root.setVisible(brush.id != eraser);
    // Sent last, so that listeners such as `UnionMiningExtra` hear of it after the cell has
    // changed.
    func::dispatchEvent(events::updateSkin);
}

}
