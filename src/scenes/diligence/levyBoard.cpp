/*
 * Draws one levy and switches it between two states, ready and waiting. The constructor creates
 * every text and button once, and refresh then only changes their content and visibility from the
 * shared model. It has to come last there, as it uses what addControls creates. The yield is
 * outside refresh: it changes only through showLevyValue.
 */
#include "scenes/diligence/levyBoard.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/numlib/numlib.hpp"

namespace diligence {
namespace {

const std::string art = "assets/scene/diligence_New/";

struct Looks {
    const char* name;
    const char* attributeCaption;
    // A pointer to member, so that one line in addValues can read a different Property field for
    // each kind.
    double Property::*attribute;
    const char* yieldCaption;
    const char* buttonText;
};
constexpr PerKind<Looks> looks{
    {"silver", "商   业：", &Property::businessValue, "征收量：", "征  收"},
    {"food", "农   业：", &Property::agricultureValue, "征收量：", "征  收"},
    {"soldier", "政   治：", &Property::militaryValue, "制造量：", "制  造"},
};

// Captions start at -98 and values end at +98, so long numbers grow towards the middle. The rows
// lie at y 66, 106 and 146.
constexpr double textEdge = 98, firstLineY = 66, linePitch = 40;
constexpr double chargesY = 226, buttonY = 290, clockY = 358;

}

LevyBoard::LevyBoard(Group parent, Shown shown, Kind kind, Fn<void()> onLevy, Fn<void()> onQuicken)
    : View(parent), model(std::move(shown)), kind(kind) {
    addBackground();
    addValues();
    addControls(std::move(onLevy), std::move(onQuicken));
    refresh();
}

void LevyBoard::addBackground() const {
    const std::string path = art + "levy_" + looks[kind].name;
    // The real picture has its heading and its emblem painted on.
    if (!imgMod::newImage(root, path + ".png").isStandIn()) return;
    imgMod::newImage(root, path + "_title.png").setY(-346);
    imgMod::newKitImage(root, "glow").setSize(220, 220).setY(-222).setAlpha(0.6);
    imgMod::newImage(root, path + "_emblem.png").setY(-222);
    imgMod::newImage(root, path + "_clerk.png").setAnchorY(1).setY(34);
    imgMod::newKitImage(root, "inset", {212, 136}).setY(firstLineY + linePitch);
}

// Only the text of the yield is kept, because it is the one value here that is rewritten later.
// The third row exists for soldiers alone.
void LevyBoard::addValues() {
    addLine(0, looks[kind].attributeCaption, model->property.*looks[kind].attribute);
    yield = addLine(1, looks[kind].yieldCaption, static_cast<double>(model->levy[kind].levyValue));
    if (kind == Kind::soldiers) addLine(2, "耗   粮：", model->property.consumeFood);
}

Text LevyBoard::addLine(int row, const std::string& caption, double value) const {
    const double y = firstLineY + row * linePitch;
    uiMod::newText(root, {caption, 21, "newColor4"}).setAnchorX(0).at(-textEdge, y);
    return uiMod::newText(root, {numlib::formatYiWanNZ(value), 21, "newColor2"}).setAnchorX(1).at(textEdge, y);
}

// Both buttons take the same place, so exactly one may be visible; refresh sees to that.
void LevyBoard::addControls(Fn<void()> onLevy, Fn<void()> onQuicken) {
    charges = uiMod::strokeText(root, {.size = 32}).setY(chargesY);
    levyButton =
        myWidget::newButton(root, {.label = {looks[kind].buttonText}, .onRelease = std::move(onLevy)}).at(0, buttonY);
    quickenButton = myWidget::newButton(root, {.normal = 18, .label = {"加  速"}, .onRelease = std::move(onQuicken)})
                        .at(0, buttonY);
    clock = imgMod::newImage(root, art + "clock.png", -58, clockY);
    coolDown = uiMod::newText(root, {.size = 24}).setAnchorX(0).at(-34, clockY);
}

void LevyBoard::refresh() const {
    const Levy& levy = model->levy[kind];
    // Waiting means no charge at all. At 0 / 5 the clock, the countdown and the quicken button
    // show; at 1 / 5 the levy button does, and the countdown stays hidden although charges are
    // still coming back.
    const bool isWaiting = levy.currentTimes == 0;
    clock.setVisible(isWaiting);
    coolDown.setText(isWaiting ? common::formatTime(levy.countDown) : "").setVisible(isWaiting);
    levyButton.setVisible(!isWaiting);
    quickenButton.setVisible(isWaiting);
    charges.setText(text::cat(levy.currentTimes, " / ", levy.maxTimes));
}

void LevyBoard::showLevyValue(Count levyValue) const { yield.setText(numlib::formatYiWanNZ(levyValue)); }

}
