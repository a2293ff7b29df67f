/*
 * Draws the kit's small controls for input and display. Constructors build the children from back
 * to front and then show the first state; setters change that state and draw again from it. The
 * check box and the slider turn touches into reports to the caller's listeners, the resource bar
 * reads the player's amounts again on events, and the other bars show what the caller sets. Bars
 * cut a full-size picture with a linear wipe, so it is not squeezed, while the radial sector is
 * rebuilt as a new shape.
 */
#include "host/kit/gameUi/controls.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "lib/func/events.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace gameUiMod {
namespace {

constexpr double fingerSize = 60;
constexpr Size purseSize{190, 40};

// A nearly invisible rectangle that gives a finger 60 units of height, where the slider's track is
// 22 high.
Shape newTouchArea(Group parent, double width) {
    return display::newRect(parent, width, fingerSize).setFillColor(Color::black(0.01));
}

std::string fillPath(std::string_view color) { return text::format("assets/kit/fill_{}.png", color); }

/// Keeps the round ends of a bar round.
Image withEnds(Image bar) {
    // Measured on the picture's own size, so this comes before `setSize`. An end takes at most a
    // quarter of the width, which leaves a middle to stretch: a picture of 190 by 40 gets ends of
    // 20.
    const double end = std::min(bar.height(), bar.width() / 2) / 2;
    return bar.setSlices({end, 0, end, 0});
}

}

CheckBox::CheckBox(Group parent, const CheckBoxOptions& options) : View(parent) {
    newTouchArea(root, fingerSize);
    imgMod::newKitImage(root, options.style == 2 ? "check_2" : "check_1");
    tick = imgMod::newKitImage(root, "tick").at(2, -3).setVisible(options.isSelected);
    if (!options.label.text.empty())
        uiMod::newText(root, options.label.orElse(24, "newColor4")).anchor(0, 0.5).at(fingerSize / 2, 0);
    // The delegate sits on the root, so the label takes taps too. With `onRelease` set, the tick
    // stays as it is and `onCheck` is not called; without it, `onCheck` gets the state after the
    // flip.
    uiMod::touchDelegate(root, [this, options] {
        if (options.onRelease) return options.onRelease();
        setSelected(!isSelected());
        func::tryCall(options.onCheck, isSelected());
    });
}

Widget<CheckBox> createCheckBox(Group parent, const CheckBoxOptions& options) {
    return makeView<CheckBox>(parent, options);
}

// `options` is declared before `trackWidth` and `value`, so it is already filled when they are
// worked out from it. A width of 440 gives a track of 280, with 80 left at either end for a
// button.
ValueSlider::ValueSlider(Group parent, SliderOptions given)
    : View(parent),
      options(std::move(given)),
      trackWidth(std::max(options.width - 160, 40.0)),
      value(options.range.min) {
    // A maximum below the minimum leaves one allowed value, and a step of at least 1 keeps
    // `allowed` from dividing by zero.
    options.range.max = std::max(options.range.max, options.range.min);
    options.range.step = std::max<Count>(options.range.step, 1);

    const Group track = display::newGroup(root);
    newTouchArea(track, trackWidth + 44);
    withEnds(imgMod::newKitImage(track, "pill")).setSize(trackWidth + 6, 22);
    fill = withEnds(imgMod::newImage(track, fillPath("orange"))).anchor(0, 0.5).at(-trackWidth / 2, 0);
    handle = imgMod::newKitImage(track, "handle");
    const auto followFinger = [this](const Touch& touch) {
        // The track is centred on the origin: on a track of 280, x = -140 is share 0 and x = 70 is
        // 0.75. The touch area is 44 wider than the track, so a share may leave 0 to 1; `allowed`
        // brings the value back.
        const double share = root.contentToLocal(touch.position()).x / trackWidth + 0.5;
        moveTo(std::lerp(static_cast<double>(options.range.min), static_cast<double>(options.range.max), share));
    };
    uiMod::touchDelegate(track, {.onPress = followFinger, .onMove = followFinger});

    // Side -1 is minus and 1 is plus. Both go through `moveTo`, so a press at the end of the range
    // changes and reports nothing.
    for (const int side : {-1, 1})
        myWidget::newButton(
            root, {.defaultFile = side < 0 ? "assets/kit/minus.png" : "assets/kit/plus.png",
                   .onRelease = [this, side] { moveTo(static_cast<double>(value + side * options.range.step)); }})
            .at(side * (options.width / 2 - 26), 0);
    draw();
}

// Snaps to whole steps counted from the minimum, with the maximum allowed even off the grid. A
// range of 0 to 10 in steps of 4 allows 0, 4, 8 and 10: 7 gives 8, and 12 gives 10.
Count ValueSlider::allowed(double wanted) const {
    const auto [min, max, step] = options.range;
    if (wanted >= static_cast<double>(max)) return max;
    const Count steps =
        toCount(std::round(std::max(wanted - static_cast<double>(min), 0.0) / static_cast<double>(step)));
    // Rounding up may pass the end: 10.5 in a range of 0 to 11 by 4 rounds to 12 and is cut to 11.
    return std::min(min + steps * step, max);
}

void ValueSlider::setValue(Count wanted) {
    value = allowed(static_cast<double>(wanted));
    draw();
    func::tryCall(options.onValueChanged, value);
}

void ValueSlider::setLimitMax(Count max) {
    // Held at the minimum or above, so the range cannot turn over. A value cut to the new maximum
    // needs no snapping, as `allowed` accepts the maximum.
    options.range.max = std::max(max, options.range.min);
    value = std::min(value, options.range.max);
    draw();
}

// Compares before setting, so a finger moving within one step does not repeat the report that
// `setValue` makes.
void ValueSlider::moveTo(double wanted) {
    if (allowed(wanted) != value) setValue(allowed(wanted));
}

void ValueSlider::draw() const {
    const auto span = static_cast<double>(options.range.max - options.range.min);
    // A range of one value has no span to divide by, so the track shows full for a value above 0
    // and empty otherwise.
    const double onlyShare = value > 0 ? 1 : 0;
    const double length = trackWidth * (span > 0 ? static_cast<double>(value - options.range.min) / span : onlyShare);
    fill.setSize(trackWidth, 16).setEffect(Effect::linearWipe(length / trackWidth));
    // `length` runs from the left end and x from the middle: value 26 in 1 to 101 gives 70 of 280,
    // so the handle stands at -70.
    handle.setX(length - trackWidth / 2);
}

Widget<ValueSlider> createValueSlider(Group parent, const SliderOptions& options) {
    return makeView<ValueSlider>(parent, options);
}

ProgressBar::ProgressBar(Group parent, const ProgressBarOptions& options) : View(parent), maxValue(options.maxValue) {
    // Without a size of its own the fill leaves 3 units of trough on each side: 300 by 26 holds
    // 294 by 20.
    const Size barSize = options.barSize != Size{} ? options.barSize : Size{options.width - 6, options.height - 6};
    withEnds(imgMod::newImage(root, options.bgPath.empty() ? "assets/kit/pill.png" : options.bgPath))
        .setSize(options.width, options.height)
        .setVisible(options.isBoard);
    fill = withEnds(imgMod::newImage(root, options.fillPath.empty() ? fillPath(options.color) : options.fillPath))
               .setSize(barSize);
    label = uiMod::strokeText(root, options.label.orElse(std::clamp(options.height * 0.76, 18.0, 26.0), "white"));
    setBarScale(maxValue > 0 ? options.curValue / maxValue : 0);
}

void ProgressBar::setBarScale(double share, Millis time, Fn<void()> onComplete) {
    // Written as a comparison so that NaN, which fails it, becomes 0 as a negative share does.
    share = share > 0 ? std::min(share, 1.0) : 0;
    // Stops a fill still running, which would otherwise write over the new share. The next one
    // starts from `shownShare`, so a bar caught at 0.4 goes on from 0.4 without a jump.
    filling.cancel();
    if (time > 0) {
        filling = tween::value(root, {.time = time,
                                      .from = shownShare,
                                      .to = share,
                                      .onUpdate = [this](double reached) { show(reached); },
                                      .onComplete = onComplete});
        return;
    }
    show(share);
    // Without a time, the callback runs before this method returns.
    func::tryCall(onComplete);
}

void ProgressBar::show(double share) {
    // Kept on each update of a timed fill, so `getBarScale` gives the share now on screen, not the
    // one aimed at.
    shownShare = share;
    fill.setEffect(Effect::linearWipe(share)).setVisible(share > 0);
}

// Takes the kit's picture for the colour, replacing a `fillPath` of the caller's too.
void ProgressBar::setColor(std::string_view color) const { fill.setPicture(fillPath(color)); }

Widget<ProgressBar> createProgressBarNew(Group parent, const ProgressBarOptions& options) {
    return makeView<ProgressBar>(parent, options);
}

ResourceBar::ResourceBar(Group parent, const std::vector<ResourceBarOptions>& purses) : View(parent) {
    std::vector<Object> row;
    for (const ResourceBarOptions& options : purses) {
        const Group purse = display::newGroup(root);
        row.push_back(purse);
        imgMod::newKitImage(purse, "pill").setSize(purseSize).setVisible(!options.hideBg);
        headMod::newSmallPropIcon(purse, options.kind == Currency::gold ? "gold" : "diamond")
            .at(26 - purseSize.width / 2, 0);
        // The text starts empty and is filled by `refreshNum`; it stands further left where a plus
        // button needs the room.
        amounts.emplace_back(options.kind, uiMod::newText(purse, {.size = 22}).at(options.onAdd ? 4 : 16, 0));
        if (options.onAdd)
            myWidget::newButton(
                purse, {.defaultFile = "assets/kit/plus.png", .width = purseSize.height, .onRelease = options.onAdd})
                .at((purseSize.width - purseSize.height) / 2, 0);
    }
    uiMod::layout(row, {.align = "center", .padding = 10});
    // Whichever event comes, all the amounts are read again, so a purse need not know which event
    // is its own.
    for (const auto& event : {events::goldNumChange, events::diamondNumChange, events::onGoldChange})
        func::addEventListener(root, event, [this] { refreshNum(); });
    refreshNum();
}

void ResourceBar::refreshNum() const {
    for (const auto& [kind, amount] : amounts) {
        const Count owned = kind == Currency::gold ? roleRtUtils::getGoldNum() : roleRtUtils::getDiamondNum();
        amount.setText(numlib::formatYiWanNZ(static_cast<double>(owned)));
    }
}

Widget<ResourceBar> createResourceBar(Group parent, const ResourceBarOptions& options) {
    return makeView<ResourceBar>(parent, std::vector{options});
}

Widget<ResourceBar> createCommonResourceBar(Group parent) {
    return makeView<ResourceBar>(parent, std::vector<ResourceBarOptions>{{Currency::diamond}, {Currency::gold}});
}

Image createInputBox(Group parent, int style, double width, double height) {
    if (style == 5) return withEnds(imgMod::newKitImage(parent, "pill")).setSize(width, height);
    return imgMod::newKitImage(parent, "inset", {width, height});
}

namespace {

constexpr std::string_view layerColors[] = {"red", "orange", "yellow", "green", "blue", "purple"};
constexpr int circleSteps = 48;

}

MoreLayerBlood::MoreLayerBlood(Group parent, const MoreLayerBloodOptions& options)
    : View(parent), curValue(options.curValue), unitValue(options.unitValue) {
    withEnds(imgMod::newKitImage(root, "pill")).setSize(options.width, options.height);
    const Size barSize{options.width - 4, options.height - 4};
    // The first colour is a placeholder; `draw` sets the pictures, the wipe and what is visible.
    back = withEnds(imgMod::newImage(root, fillPath(layerColors[0]))).setSize(barSize);
    front = withEnds(imgMod::newImage(root, fillPath(layerColors[0]))).setSize(barSize);
    const double size = options.numTextSize > 0 ? options.numTextSize : std::clamp(options.height * 0.8, 16.0, 26.0);
    number = uiMod::strokeText(root, {"", size, "white"});
    number.setVisible(options.isShowNum);
    draw();
}

// The value is kept as given, even below 0; `draw` treats a negative one as empty.
void MoreLayerBlood::changeBar(double value) {
    curValue = value;
    draw();
}

void MoreLayerBlood::init(double value, double unit) {
    curValue = value;
    unitValue = unit;
    draw();
}

void MoreLayerBlood::draw() {
    const double blood = std::max(0.0, curValue);
    // The layer being spent, counted from 1; a blood of whole layers shows its top layer full.
    const double layers = unitValue > 0 ? std::ceil(blood / unitValue) : (blood > 0 ? 1 : 0);
    // Blood 250 with unit 100 is in layer 3, and (250 - 200) / 100 fills half of it. Without a
    // unit the share is 1 or 0, as `layers` is.
    const double share = unitValue > 0 && layers > 0 ? (blood - (layers - 1) * unitValue) / unitValue : layers;
    const auto colorOf = [](double layer) {
        // Colours repeat after six, so layer 7 is red again. The floor at 0 keeps layer 0, asked
        // for when the blood is in its last layer or gone, from giving a negative index.
        return layerColors[static_cast<std::size_t>(std::fmod(std::max(0.0, layer - 1), std::size(layerColors)))];
    };
    front.setPicture(fillPath(colorOf(layers))).setEffect(Effect::linearWipe(share)).setVisible(share > 0);
    // The layer beneath shows through the spent part of the front one; in the last layer there is
    // none to show.
    back.setPicture(fillPath(colorOf(layers - 1))).setVisible(layers >= 2);
    number.setText(numlib::formatYiWanNZNew(blood));
}

Widget<MoreLayerBlood> createMoreLayerBlood(Group parent, const MoreLayerBloodOptions& options) {
    return makeView<MoreLayerBlood>(parent, options);
}

CircleProgress::CircleProgress(Group parent, const CircleProgressOptions& options) : View(parent), options(options) {
    setPercentage(options.percentage);
}

// Drops the old sector and builds another, so a share of 0 leaves nothing drawn and a full one is
// a plain circle.
void CircleProgress::setPercentage(double wanted) {
    share = std::clamp(wanted, 0.0, 1.0);
    sector.remove();
    if (share <= 0) return;
    if (share >= 1) {
        sector = display::newCircle(root, options.radius).setFillColor(options.color);
        return;
    }
    std::vector<Point> outline{{0, 0}};
    // The edges grow with the arc, 12 for a quarter, and at least 2 keep a sliver rounded.
    const int steps = std::max(2, static_cast<int>(std::ceil(circleSteps * share)));
    for (int step = 0; step <= steps; ++step) {
        const double angle = 2 * M_PI * share * step / steps;
        outline.push_back({options.radius * std::sin(angle), -options.radius * std::cos(angle)});
    }
    // The outline contains the origin, so bounds may start at 0. A quarter of radius 40 spans x 0
    // to 40 and y -40 to 0, and is placed at (20, -20).
    double left = 0, right = 0, top = 0, bottom = 0;
    for (const Point& point : outline) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        top = std::min(top, point.y);
        bottom = std::max(bottom, point.y);
    }
    // The polygon stands centred on its bounds; its corner of the circle's centre goes back onto the origin.
    sector = display::newPolygon(root, outline).setFillColor(options.color).at((left + right) / 2, (top + bottom) / 2);
}

Widget<CircleProgress> createCircleProgress(Group parent, const CircleProgressOptions& options) {
    return makeView<CircleProgress>(parent, options);
}

}
