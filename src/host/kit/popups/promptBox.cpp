// The prompt box, and the two boxes that only fill it with words.
#include <algorithm>

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace popupMod {
namespace {

// The title and the buttons each reserve their own room; where a box has no title or no buttons,
// `margin` is kept at that end instead.
constexpr double margin = 30;
constexpr double titleRoom = 58;
constexpr double buttonRoom = 116;
constexpr double leastHeight = 330;
/// Words that would have to shrink below this share of their size to fit the room scroll in it instead.
constexpr double leastShrink = 0.75;

// An entry tests false once its box is gone. Such entries stay until the next box is made, so a
// reader has to test each one before using it.
ModuleState<std::vector<Ref<PromptBox>>> openBoxes{"host.kit.promptBoxes", Until::restart};

double widthOf(const PromptBoxOptions& options) {
    return options.width > 0 ? options.width : options.style >= 5 ? 600 : 640;
}

// Rich text wins when both kinds are given, and with neither the group is empty. The usual
// wrapping width in a box of 640 is 640 - 90 = 550, a little less than the 580 of its room.
Group newWords(Group parent, const BoxText& words, double boxWidth) {
    if (words.text.empty() && words.rich.empty()) return {};
    return uiMod::richText(parent, words.rich.empty() ? Rich{{words.text}} : words.rich,
                           {.width = words.width > 0 ? words.width : boxWidth - 3 * margin,
                            .align = words.align,
                            .size = words.size,
                            .color = words.color,
                            .lineSpacing = 8});
}

// The text comes first because the plaque is sized from it: a title 250 wide gets a plaque of 350,
// one of 100 gets the least, 280. The plaque then covers the text, so the text is brought forward
// again.
void addTitle(Group parent, const Label& label, double y) {
    const Text title = uiMod::strokeText(parent, label.orElse(30, "newColor2")).at(0, y);
    uiMod::shrinkToFit(title, {380, 50});
    imgMod::newKitImage(parent, "plaque").setWidth(std::clamp(title.width() + 100, 280.0, 440.0)).at(0, y);
    title.toFront();
}

/// Words a little too long shrink into the room; far longer ones keep a size that reads, and scroll.
void fitWords(Group words, Size room) {
    const auto [width, height] = words.size();
    // Empty words have no size to divide by.
    if (width <= 0 || height <= 0) return;
    const double toFit = std::min(room.width / width, room.height / height);
    // Width must fit at any scale, but height shrinks the words only down to `leastShrink`. For
    // words 550 by 250 in a room 640 by 200 the scale is 0.8. At a height of 400 it would be 0.5,
    // so 0.75 is used; the words are then 300 high and `addContainer` makes them scroll.
    words.setScale(std::min({1.0, room.width / width, std::max(toFit, leastShrink)}));
}

/// A box that fits itself grows at both ends by the buttons' offset downwards: they keep their place above its
/// bottom edge, and the offset lies between the words and the buttons.
double loweredBy(const PromptBoxOptions& options) {
    // A box of given height does not grow, and an upward (negative) offset needs no extra space.
    if (options.height > 0 || options.buttonType == Buttons::none) return 0;
    return std::max(0.0, options.buttonOffsetY);
}

}

// Leaves 60 free at each end of a centred box.
double tallestBox() { return screenH() - 4 * margin; }

double fittingHeight(const PromptBoxOptions& options, double wordsHeight) {
    const double top = options.label.text.empty() ? margin : titleRoom;
    const double bottom = options.buttonType == Buttons::none ? margin : buttonRoom;
    // With a title and buttons, words 100 high give 100 + 58 + 116 + 90 = 364; words 20 high give
    // 284, raised to 330. `std::clamp` needs its bounds in order, so the screen must be at least
    // 450 high.
    return std::clamp(wordsHeight + top + bottom + 3 * margin + 2 * loweredBy(options), leastHeight, tallestBox());
}

// The order matters: the words are made first, as their height may decide the box's; `frame` and
// `room` follow from that height, and `fitWords`, `addContainer` and `addButtons` rely on them.
PromptBox::PromptBox(Group parent, const PromptBoxOptions& options)
    : View(parent), closeListener(options.closeListener) {
    mask = uiMod::createMaskLayer(root, {.alpha = options.alpha});
    body = display::newGroup(root);
    content = display::newGroup(body);

    const double width = widthOf(options);
    const double top = options.label.text.empty() ? margin : titleRoom;
    const double bottom = options.buttonType == Buttons::none ? margin : buttonRoom;
    const Group words = newWords(content, options.container, width);
    // However much it has to say, the box and its buttons stay on the screen; what does not fit its room scrolls.
    const double height =
        std::min(options.height > 0 ? options.height : fittingHeight(options, words.height()), tallestBox());
    // Keeps the whole box on the screen whatever `y` asks: on a screen 1000 high, a box of 600 has
    // its centre between 300 and 700. The height limit above keeps these bounds in order.
    body.at(screenMW(), std::clamp(options.y.value_or(screenMH()), height / 2, screenH() - height / 2));
    frame = Rect::around(body.position(), {width, height});
    // Measured from the middle of the box. A box 640 by 364 with title and buttons has room from
    // -290 to 290 across and from -124 to 66 down.
    room = Rect::fromEdges(margin - width / 2, top - height / 2, width / 2 - margin, height / 2 - bottom);

    // Made after the words, since its size depends on them, and therefore sent behind them.
    imgBg = imgMod::newKitImage(body, "panel", frame.size()).toBack();
    // Has to come before `addContainer`, which measures the scaled words to decide whether they
    // scroll.
    fitWords(words, {width, room.height});
    addContainer(words, options.container.offsetY);
    if (!options.label.text.empty()) addTitle(body, options.label, 4 - height / 2);
    addButtons(options);
    tween::from(body, {.time = 110, .alpha = 0.4});
    std::erase_if(*openBoxes, [](const Ref<PromptBox>& box) { return !box; });
    openBoxes->push_back(this);
}

void PromptBox::addButtons(const PromptBoxOptions& options) {
    const auto addButton = [&](const ButtonLabel& label, const ButtonLabel& usual, const BoxListener& listener,
                               double x) {
        // Holds the root and the listener, and removes the root directly instead of calling
        // `close`, so `closeListener` stays silent here. The listener runs while the box is still
        // there.
        const auto answer = [root = root, listener] {
            if (listener.letsClose()) root.remove();
        };
        // The centre is 66 above the bottom edge, moved by the offset. In a box that fitted
        // itself, a downward offset of 40 has already lowered that edge by 40, so `loweredBy`
        // takes it off again; without that the button would move twice.
        return myWidget::newButton(body, {.normal = label.normal > 0 ? label.normal : usual.normal,
                                          .label = {label.text.empty() ? usual.text : label.text},
                                          .onRelease = answer})
            .at(x, frame.height / 2 - 66 + options.buttonOffsetY - loweredBy(options));
    };
    // In a box 640 wide the two buttons stand 134.4 to either side of the middle. A spread of 0
    // means there is no cancel button, and a lone confirm button is centred.
    const double spread = options.buttonType == Buttons::confirmAndCancel ? frame.width * 0.21 : 0;
    if (spread > 0) btnCancel = addButton(options.cancelLabel, {18, "取  消"}, options.cancelListener, -spread);
    if (options.buttonType != Buttons::none)
        btnConfirm = addButton(options.confirmLabel, {17, "确  定"}, options.okListener, spread);
    if (!options.hideClose)
        btnClose = myWidget::newButton(body, {.defaultFile = "assets/kit/close.png",
                                              .width = 62,
                                              .bounds = {88, 88},
                                              .onRelease = [this] { close(); }})
                       .at(frame.width / 2 - 14, 12 - frame.height / 2);
}

void PromptBox::addContainer(Object object, double offsetY) const {
    // Inserted before it is measured, so that its bounds are in the coordinates of `content`, as
    // `room` is.
    content.insert(object);
    const Rect bounds = object.boundsInParent();
    if (bounds.height <= room.height) {
        // Moves by the distance between the centres, so the object's own anchor does not matter.
        const Point shift = room.center() - bounds.center();
        object.moveBy(shift.x, shift.y + offsetY);
        return;
    }
    const auto window = makeView<ScrollView>(content, ScrollView::Options{.left = room.x,
                                                                          .top = room.y,
                                                                          .width = room.width,
                                                                          .height = room.height,
                                                                          .horizontalScrollDisabled = true});
    window->insert(object);
    // Inside the window positions count from its top left corner: the object is centred across and
    // its top edge put at 0. `offsetY` has no effect on a scrolling object.
    object.moveBy(room.width / 2 - bounds.center().x, -bounds.top());
}

void PromptBox::close() {
    root.remove();
    // The listener is taken out before it is called, so a second `close` finds none and it runs at
    // most once.
    func::tryCall(std::exchange(closeListener, {}));
}

Widget<PromptBox> createPromptBox(const PromptBoxOptions& options) {
    return makeView<PromptBox>(display::parentOr(options.parent, mainGroup()), options);
}

namespace {

/// Whether `object` is drawn after `layer`: it lies in a later branch of the layer's own parent.
bool isDrawnAbove(Object object, Group layer) {
    // Climbs from `object` to the ancestor that is a sibling of `layer`, as only siblings can be
    // compared by index. An object outside that parent ends with no branch and counts as not
    // above.
    const Group parent = layer.parent();
    Object branch = object;
    while (branch && branch.parent() != parent) branch = branch.parent();
    return branch && parent.indexOf(branch) > parent.indexOf(layer);
}

}

bool isPromptWaitingBeneath(Group layer) {
    return std::ranges::any_of(*openBoxes, [layer](const Ref<PromptBox>& box) {
        // Tests the reference first, because the list may still hold boxes that are gone. A box
        // inside the layer is the layer's own and does not count.
        return box && box->root.isShown() && !box->root.isInside(layer) && !isDrawnAbove(box->root, layer);
    });
}

Group iconBesideWords(Object icon, Group words, double iconX, double wordsX, double roomHeight) {
    const Group entry = display::newGroup({});
    entry.insert(words.anchor(0, 0.5).at(wordsX, 0));
    // Words are centred on 0, so the icon normally is too. With words 300 high in a room of 200,
    // the part shown first runs from -150 to -50 + 100 = 50, and its middle is 100 - 150 = -50.
    entry.insert(icon.at(iconX, std::min(0.0, roomHeight / 2 - words.height() / 2)));
    return entry;
}

Widget<PromptBox> createCostGoldBox(const CostGoldBoxOptions& options) {
    const RichSegment gold{.imgPath = "assets/unpack/icon/prop_small/gold.png", .xPadding = 4};
    // Read once, so the amount shown and the price's colour do not follow later changes while the
    // box is open. A price of 100 turns to "newColor11" with 99 owned; exactly 100 keeps the usual
    // colour.
    const Count owned = roleRtUtils::getGoldNum();
    const Rich question{
        {"是否花费"},
        gold,
        {.content = text::cat(options.needGold), .color = owned < options.needGold ? "newColor11" : "newColor2"},
        {.content = options.sContent, .xPadding = 6},
        {.content = text::cat("当前元宝：", owned), .size = 22, .color = "newColor19", .yPadding = 12}};
    return createPromptBox({.parent = options.parent,
                            .style = options.style,
                            .label = {options.sTitle},
                            .height = options.height,
                            .container = {.rich = question, .offsetY = options.offsetY},
                            .buttonType = Buttons::confirmAndCancel,
                            .okListener = options.okListener,
                            .cancelListener = options.cancelListener,
                            .closeListener = options.closeListener});
}

Widget<PromptBox> alertView(const AlertOptions& options) {
    // `onClose` is given twice because the two ways out are separate: the confirm button removes
    // the box without `closeListener`, while the close button and the tap below go through
    // `close`. Each way therefore calls it once. The close button appears just when there is no
    // confirm button.
    const auto box = createPromptBox({.parent = options.parent,
                                      .style = 5,
                                      .container = {.text = text::join(options.lines, "\n"), .size = options.size},
                                      .buttonType = options.isGive ? Buttons::confirm : Buttons::none,
                                      .hideClose = options.isGive,
                                      .okListener = options.onClose,
                                      .closeListener = options.onClose});
    if (options.isTouch) uiMod::touchDelegate(box->mask, [box] { box->close(); });
    return box;
}

}
