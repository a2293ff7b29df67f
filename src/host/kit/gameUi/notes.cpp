/*
 * Builds headings, speech bubbles, toasts and the attendant's guide box out of display groups.
 * Most of the builders create the text first, measure it, and then lay a background of the right
 * size behind it, so the order of creation matters. The bubble is the one piece with state of its
 * own: writing its text also fixes where the tip of its tail lies, and pointing it at a target
 * reads that value. Both toast functions end in the one that takes options, which also clears away
 * an earlier toast at the same spot.
 */
#include "host/kit/gameUi/notes.hpp"

#include <algorithm>

#include "config/openConditionCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace gameUiMod {
namespace {

// The name by which showPrompt recognises its own toasts among the other children of a parent.
constexpr std::string_view toastName = "toast";

/// What the attendant says, with its links and the link that it may be as a whole.
Rich guideWords(const GuideBoxOptions& options, const Fn<void()>& act) {
    const Label label = options.label.orElse(26, "newColor2");
    Rich words{{label.text, label.size, label.color}, {.yPadding = 8}};
    for (RichSegment segment : options.content) {
        // The segment is a copy, so the caller's content stays as it was. With a listener and no
        // button text, each segment becomes a link and any onRelease of its own is replaced by
        // `act`. The label in front is added before the loop and stays plain.
        if (options.onRelease && options.buttonText.empty()) {
            segment.isUnderLine = true;
            segment.onRelease = act;
            if (segment.color.empty()) segment.color = "newColor7";
        }
        words.push_back(std::move(segment));
    }
    return words;
}

}

Group createTitleWithBox(Group parent, const TitleOptions& options) {
    const Group heading = display::newGroup(parent).setAnchorChildren();
    const Text text = uiMod::strokeText(heading, options.label.orElse(26, "newColor2"));
    // A text 120 wide gets a heading 260 wide. A width given by the caller is taken as it is, even
    // if the text is wider.
    const double width = options.width > 0 ? options.width : text.width() + 140;
    // The image needs the text's width, so it is made after the text and has to be sent behind it.
    imgMod::newKitImage(heading, options.style == 1 ? "plaque" : "ribbon")
        .setSize(width, text.fontSize() + 20)
        .toBack();
    return heading;
}

Group createTitleWithLine(Group parent, const TitleOptions& options) {
    const Group heading = display::newGroup(parent).setAnchorChildren();
    const Text text = uiMod::newText(heading, options.label.orElse(26, "newColor2"));
    // The distance from the centre to the small square that ends the text's side. With a text 100
    // wide and a width of 400, start is 72 and length 128, so the line reaches exactly to 200. A
    // long text still keeps lines of 20, which may then pass the given width.
    const double start = text.width() / 2 + 22;
    const double length = options.width > 0 ? std::max(options.width / 2 - start, 20.0) : 130;
    const Color gold = palette::color("gold").withAlpha(0.8);
    for (const auto& [side, direction] : {std::pair{-1, Gradient::Direction::left}, {1, Gradient::Direction::right}}) {
        display::newRect(heading, length, 2)
            .at(side * (start + length / 2), 0)
            .setGradient({gold, gold.withAlpha(0), direction});
        display::newRect(heading, 7, 7).at(side * start, 0).setRotation(45).setFillColor(gold.withAlpha(1));
    }
    return heading;
}

Group createTitleFadeBox(Group parent, const TitleFadeBoxOptions& options) {
    const Group box = display::newGroup(parent);
    const bool hasSecondLine = !options.subLabel.text.empty();
    constexpr double lineHeight = 36;
    uiMod::createFadeBox(box, {.width = options.width, .height = lineHeight * (hasSecondLine ? 2 : 1) + 8});
    // Two lines stand at -18 and 18 on a strip 80 high, a single one at 0 on a strip 44 high.
    const double firstY = hasSecondLine ? -lineHeight / 2 : 0;
    uiMod::newText(box, options.label.orElse(24, "newColor2")).at(0, firstY);
    if (hasSecondLine) uiMod::newText(box, options.subLabel.orElse(20, "newColor7")).at(0, lineHeight / 2);
    return box;
}

Group createTabOver(Group parent, const Label& label, Size size) {
    const Group tab = display::newGroup(parent).setAnchorChildren();
    imgMod::newKitImage(tab, "tab_over").setSize(size);
    uiMod::strokeText(tab, label);
    return tab;
}

BubbleBox::BubbleBox(Group parent, BubbleOptions given) : View(parent), options(std::move(given)) {
    root.setAnchorChildren();
    // setText reads the size, colour and measures from `options`, so it can run only once the
    // member has been filled.
    setText(options.label.text);
    if (options.isAnimated) tween::from(root, {.time = 200, .alpha = 0});
}

// Rebuilds the whole bubble, because the paper and the tail depend on the size of the words. Only
// the children are replaced; the root keeps its place, so after a change of text the tip may lie
// elsewhere until pointAt is called again.
void BubbleBox::setText(std::string_view text) {
    constexpr double padding = 20;
    root.removeChildren();
    const double size = options.label.size > 0 ? options.label.size : 24;
    // Only "cinnabar" is let through; every other colour name ends as ink.
    const std::string color = options.label.color == "cinnabar" ? "cinnabar" : "ink";
    const Group words = uiMod::richText(root, {{std::string(text), size, color}},
                                        {.width = (options.width > 0 ? options.width : 360) - 2 * padding});
    // The given width and height are lower bounds. With neither given, words of 100 by 30 make a
    // box of 140 by 70. The words wrap 40 short of the given width, or at 320 without one.
    const Size box{std::max({options.width, words.width() + 2 * padding, 90.0}),
                   std::max(options.height, words.height() + 2 * padding)};
    imgMod::newKitImage(root, "paper", box).toBack();
    const double side = options.xDir == 2 ? 1 : -1;
    constexpr double tailReach = 14;
    // The tip's distance from the middle of the box, kept for pointAt. A box 140 wide has it at
    // -44 for a tail on the left and at 44 on the right. The polygon's last corner is the tip, and
    // shifting the polygon by -side * tailReach brings that corner to tipX.
    tipX = side * (box.width / 2 - 26);
    display::newPolygon(root, {{-side * tailReach, 0}, {side * 8, 0}, {side * tailReach, 20}})
        .at(tipX - side * tailReach, box.height / 2 + 7)
        .setFillColor(Color::rgb(0xecdab0));
}

void BubbleBox::pointAt(Point target) const {
    // Half the width is capped at the middle of the screen, so that for a bubble wider than the
    // screen the lower bound of std::clamp does not exceed the upper one, which would be
    // undefined.
    const double halfWidth = std::min(root.width() / 2, screenMW());
    const double halfHeight = root.height() / 2;
    // With tipX at -44, a target at x 300 puts the root at 344. Near an edge the clamp wins and
    // the tip misses the target. Vertically only the top is held.
    root.at(std::clamp(target.x - tipX, halfWidth, screenW() - halfWidth),
            std::max(target.y - halfHeight, EX_T() + halfHeight));
}

Widget<BubbleBox> createBubbleBox(Group parent, const BubbleOptions& options) {
    return makeView<BubbleBox>(parent, options);
}

Group showPrompt(const ToastOptions& options) {
    const Group parent = display::parentOr(options.parent, mainGroup());
    const Point place{screenMW(), options.y.value_or(screenMH())};
    // Positions are compared exactly, so toasts at other heights in the same parent are left
    // alone.
    for (const Object& earlier : parent.children())
        if (earlier.name() == toastName && earlier.position() == place) earlier.remove();

    const Group toast = display::newGroup(parent).at(place).setName(toastName);
    const Group bar = uiMod::createPromptBar(toast, {.label = options.label, .rich = options.rich});
    const Size size{bar.width(), std::max(bar.height(), options.style == 4 ? 110.0 : 68.0)};
    bar.child(0).setSize(size);
    imgMod::newKitImage(toast, "shade").setSize(size).toBack();
    if (options.isTouchable) uiMod::touchDelegate(toast, [toast] { toast.remove(); });
    // The first step changes nothing and is simply the time the toast stays. With the default
    // duration it stands for 1500 ms, then rises and fades for another 300 before it is removed.
    tween::chain(toast, {{.time = options.duration}, {.time = 300, .dy = -30, .alpha = 0}},
                 [toast] { toast.remove(); });
    return toast;
}

Group showPrompt(const std::string& str, std::string_view attr, double y, Group parent,
                 std::optional<Millis> duration) {
    // `y` is set in every case here, so the default middle of the screen does not apply. Any
    // attribute other than "CANTOUCH" is ignored.
    ToastOptions options{.parent = parent, .label = {str}, .y = y, .isTouchable = attr == "CANTOUCH"};
    if (duration) options.duration = *duration;
    return showPrompt(options);
}

Group showGuideBox(Group parent, const GuideBoxOptions& options) {
    constexpr double width = 620;
    constexpr double attendantRoom = 200;
    constexpr int centredGuideLook = 3;
    const Group view = display::newGroup(display::parentOr(parent, mainGroup()));
    // Used by the mask alone. The view is gone before onClose runs, and both are captured by value
    // because the options need not live as long as the box.
    const auto close = [view, onClose = options.onClose] {
        view.remove();
        func::tryCall(onClose);
    };
    // Shared by the link and the button. It does not run onClose, and a listener that refuses
    // leaves the box standing.
    const auto act = [view, listener = options.onRelease.value_or(BoxListener())] {
        if (listener.letsClose()) view.remove();
    };
    // Every value but 2 is modal, including 3, which differs from 1 by centring its words.
    const bool isModal = options.normal != 2;
    if (isModal) uiMod::createMaskLayer(view, {0.6, close});

    const Group box = display::newGroup(view).at(screenMW(), screenMH());
    const Align align = options.normal == centredGuideLook ? Align::center : Align::left;
    const Group words = uiMod::richText(box, guideWords(options, act),
                                        {.width = width - attendantRoom - 36, .align = align, .size = 24});
    const double buttonRoom = options.buttonText.empty() ? 0 : 80;
    // Words 100 high with a button give 244. The words then move up by 40, half the button's room,
    // to leave the foot of the box free.
    const double height = std::max(words.height() + buttonRoom + 64, 170.0);
    const Image panel = imgMod::newKitImage(box, isModal ? "panel" : "inset", {width, height}).toBack();
    // Keeps a tap on the panel from reaching the mask behind it, which would close the box.
    if (isModal) panel.swallowTouches();
    imgMod::newKitImage(box, "attendant").setScale(0.85).anchor(0.5, 1).at((attendantRoom - width) / 2, height / 2 - 4);
    // The words start at -110, where the attendant's 200 end, and are 384 wide. The middle of that
    // column is 82, which is also the button's x.
    words.anchor(0, 0.5).at(attendantRoom - width / 2, -buttonRoom / 2);
    if (buttonRoom > 0)
        myWidget::newButton(box, {.label = {options.buttonText}, .onRelease = act})
            .at(attendantRoom / 2 - 18, height / 2 - 56);
    return view;
}

Widget<popupMod::PromptBox> createOpenCoditionPopu(Scene sceneId) {
    // A scene without a row gets a plain box with one sentence: no picture, no fixed height and no
    // offset.
    const openConditionCfg::Condition* row = lookUp(openConditionCfg::conditionCfg(), sceneId);
    const Rich words = row ? Rich{{"开启条件：", 24}, {.content = row->condition, .color = "newColor2", .yPadding = 0}}
                           : Rich{{"功能尚未开启"}};
    const auto box = popupMod::createPromptBox({.label = {"尚未开启"},
                                                .height = row ? 520.0 : 0,
                                                .container = {.rich = words, .offsetY = row ? 116.0 : 0},
                                                .buttonType = popupMod::Buttons::confirm});
    if (row) {
        const Image picture =
            imgMod::newPackImage(box->content, text::cat("open_condition_", row->sheetIndex), row->imgName);
        uiMod::shrinkToFit(picture.at(0, -84), {box->room.width, 220});
    }
    return box;
}

}
