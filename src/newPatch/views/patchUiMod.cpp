#include "newPatch/views/patchUiMod.hpp"

#include <algorithm>
#include <cmath>

#include "config/noHotfixConfig.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "engine/platform/native.hpp"
#include "host/account/localAccountFile.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace patchUiMod {
namespace {

constexpr Size trackSize{500, 20};
constexpr Size paperSize{600, 210};
constexpr double leastFraction = 0.01;
constexpr Color gold = Color::rgb(0xf0cf87);
constexpr Color ink = Color::rgb(0x3a2414);

Group createPaperBox(Group parent) {
    const Group box = display::newGroup(parent);
    display::newImage(box, "assets/unpack/scroll/paper.png", paperSize);
    for (const int side : {-1, 1}) {
        display::newImage(box, "assets/unpack/scroll/paper_bar.png").at(side * paperSize.width / 2, 0).setXScale(-side);
    }
    return box;
}

Group createDialogBoxWithText(Group parent, const std::string& str) {
    const Group box = display::newGroup(parent);
    display::newImage(box, "assets/unpack/box/message_box/bubble.png", Size{280, 84}).setXScale(-1);
    display::newText(box, {.text = str, .size = 24, .color = ink});
    return box;
}

}

void createAlertBox(AlertBox box) {
    std::vector<std::string> labels{box.okLabel};
    if (box.cancelListener) labels.insert(labels.begin(), box.cancelLabel);
    native::showAlert("提示", box.tipStr, labels, [box](int button) {
        const int okButton = 2;
        func::tryCall(box.cancelListener && button != okButton ? box.cancelListener : box.okListener);
    });
}

Form Form::startUp(Group parent) {
    const std::optional<int> chosen = localAccountFile::getSelectStyle();
    const auto style = chosen ? noHotfixConfig::loginStyleCfg(*chosen) : noHotfixConfig::LoginStyle{};
    display::newImage(parent, style.backgroundPath()).at(screenMW(), screenMH()).swallowTouches();
    const Point middle{screenMW(), screenH() - EX_B() - 150};
    display::newRect(parent, screenW(), 64).at(middle).setFillColor(Color::black(0.5));
    Form form;
    form.notice = display::newText(parent, {.size = 28}).at(middle);
    return form;
}

Form Form::activity(Group parent) {
    display::newRect(parent, Rect{0, 0, screenW(), screenH()}).setFillColor(Color::black(0.6)).swallowTouches();
    const Group centre = display::newGroup(parent).at(screenMW(), screenMH());
    display::newImage(centre, "assets/unpack/other_new/loading/logo.png")
        .anchor(0.5, 1)
        .at(-150, -paperSize.height / 2);
    createDialogBoxWithText(centre, "请圣上耐心等待...").at(110, -250);

    const Group scroll = createPaperBox(centre);
    Form form;
    form.notice = display::newText(scroll, {.size = 28, .color = gold}).at(0, -45);
    form.createProgressBar(display::newGroup(scroll).at(0, 48));
    return form;
}

void Form::createProgressBar(Group parent) {
    display::newRect(parent, trackSize.width, trackSize.height).setFillColor(Color::black());
    fill = display::newRect(parent, trackSize.width, trackSize.height - 2).setFillColor(gold);
    fill.anchor(0, 0.5).at(-trackSize.width / 2, 0).setXScale(leastFraction);
    percentage = display::newText(parent, {.text = "1%", .size = 22, .color = gold}).at(0, -30);
}

void Form::setScale(double fraction, Millis time) const {
    if (!fill) return;
    const double shown = std::clamp(fraction, leastFraction, 1.0);
    const auto showPercentage = [label = percentage, shown] { label.setText(text::cat(std::floor(shown * 100), "%")); };
    tween::to(fill, {.time = time, .xScale = shown, .onComplete = showPercentage});
}

}
