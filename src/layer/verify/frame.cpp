/*
 * Builds the shared dressing of the puzzles: a masked reminder box sized to its instruction, and
 * check boxes that exclude one another. Puzzles place their content in `room`, whose origin lies
 * below the instruction however tall that turns out.
 */
#include "layer/verify/frame.hpp"

#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"

namespace verify {
namespace {

constexpr double titleHeight = 104, margin = 44, gap = 20;

}

Frame::Frame(Group parent, const FrameOptions& options) : root(display::newGroup(parent)) {
    uiMod::createMaskLayer(root, {.alpha = 0.6});
    const Group body = display::newGroup(root);
    backstage = display::newGroup(body);
    // Made before the box, because its measured height decides the box's.
    const Group instruction =
        uiMod::richText(body, options.instruction, {.width = options.width - 2 * margin, .align = Align::center})
            .anchor(0.5, 0)
            .at(0, titleHeight);
    // An instruction 60 high puts the room at 104 + 60 + 20 = 184; with a room of 390 the box is
    // 594 high.
    const double roomTop = titleHeight + instruction.height() + gap;
    const double height = roomTop + options.roomHeight + gap;

    box = newStretched(body, options.boxPath, {options.width, height}).at(0, height / 2);
    uiMod::strokeText(body, {"提  示", 34, "newColor2"}).at(0, 48);
    uiMod::createLine(body, {.normal = 7, .width = options.width - 2 * margin}).at(0, titleHeight - 20);
    // The box was added later and would otherwise cover the text.
    instruction.toFront();
    room = display::newGroup(body).at(0, roomTop);
    body.at(screenMW(), screenMH() - height / 2 - options.raisedBy);
}

void Frame::addButton(const std::string& caption, double y, Fn<void()> onRelease) const {
    myWidget::newButton(room, {.label = {caption}, .onRelease = std::move(onRelease)}).at(0, y);
}

Image newStretched(Group parent, const std::string& path, Size size) {
    return uiMod::createRegularNinePatchImage(parent, {.imgPath = path, .width = size.width, .height = size.height});
}

Image newCheckMark(Group parent) {
    return imgMod::newImage(parent, "assets/unpack/other_new/yes_1.png").setVisible(false);
}

Group Choice::addOption(const Label& label) {
    // Taken before the new box is stored, so the first option gets 1.
    const int option = static_cast<int>(boxes.size()) + 1;
    return boxes.emplace_back(
        gameUiMod::createCheckBox(root, {.style = 2, .label = label, .onRelease = [this, option] { choose(option); }}));
}

// Tapping the selected option again keeps it selected, so a choice can be changed but not
// withdrawn.
void Choice::choose(int option) {
    choice = option;
    for (int position = 0; const auto& box : boxes) box->setSelected(++position == option);
}

}
