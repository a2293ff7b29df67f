/*
 * Keeps a one-line notice at the foot of the screen and opens it into a sheet on a tap. The caller
 * supplies the contents through callbacks: `refreshBottomNotice` rebuilds the line each time it is
 * called, and `expand` has the page filled anew at each opening. `sheet` tells whether the board
 * is open, and `collapse` removes it with all that was built in it.
 */
#include "host/kit/gameUi/billboard.hpp"

#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace gameUiMod {
namespace {

constexpr double lineWidth = 650;
constexpr double sheetHeight = 860;

}

Billboard::Billboard(Group parent, BillboardOptions given) : View(parent), options(std::move(given)) {
    const Group bar = display::newGroup(root).at(screenMW(), screenH() - EX_B() - barHeight / 2);
    // Starts at the top of the bar and runs on through the bottom inset, 2 past the edge of the
    // screen.
    imgMod::newKitImage(bar, "beam").setSize(screenW(), barHeight + EX_B() + 2).anchor(0.5, 0).at(0, -barHeight / 2);
    imgMod::newKitImage(bar, "arrow").at(screenMW() - 38, 0);
    window = display::newContainer(bar, lineWidth, barHeight).at(-26, 0);
    uiMod::touchDelegate(bar, [this] { expand(); });
    refreshBottomNotice();
}

void Billboard::refreshBottomNotice() {
    window.removeChildren();
    const Group line = display::newGroup(window);
    func::tryCall(options.onBottomNotice, line);
    // An empty group is how the callback says that there is no notice.
    if (line.numChildren() == 0) uiMod::newText(line, {options.planText, 24, "newColor4"});
    // A notice longer than the line is drawn smaller rather than cut off: its end (a count, a name) is what matters.
    if (const double width = line.boundsInParent().width; width > lineWidth) line.setScale(lineWidth / width);
    // Placed after the scaling, so that the line starts at the left edge of the window, whose
    // origin is its middle.
    line.setAnchorChildren().anchor(0, 0.5).at(-lineWidth / 2, 0);
}

void Billboard::expand() {
    // A second call while the sheet is open does nothing, so the page is not built twice.
    if (sheet) return;
    sheet = display::newGroup(root.toFront());
    uiMod::createMaskLayer(sheet, {0.5, [this] { collapse(); }});
    const Group board = display::newGroup(sheet).at(0, screenH() - EX_B() - sheetHeight);
    // Swallows touches so that a tap on the board doesn't reach the mask behind it, which would
    // shut the sheet.
    imgMod::newKitImage(board, "panel", {screenW(), sheetHeight + EX_B() + 40}).anchor(0, 0).swallowTouches();
    // Made before the button, so the button stays on top of whatever `onExpand` adds later.
    const Group page = display::newGroup(board);
    myWidget::newButton(board, {.defaultFile = imgMod::newKitImage(board, "arrow").setRotation(180),
                                .bounds = {200, 56},
                                .onRelease = [this] { collapse(); }})
        .at(screenMW(), 28);
    tween::from(board, {.time = 160, .y = screenH() - barHeight, .easing = Easing::outQuad});
    func::tryCall(options.onExpand, page, Size{screenW(), sheetHeight});
}

void Billboard::collapse() {
    // With nothing open, `onCollapse` is not called either.
    if (!sheet) return;
    sheet.remove();
    func::tryCall(options.onCollapse);
}

Widget<Billboard> createBillboard(Group parent, const BillboardOptions& options) {
    return makeView<Billboard>(parent, options);
}

}
