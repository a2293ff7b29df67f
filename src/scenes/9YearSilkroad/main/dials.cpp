// The roll buttons with their counts, the random dial, the directional dial with its tips and one-key option, the
// stop button, and the mask that covers the screen while a move runs.
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "modules/player/propMod.hpp"
#include "scenes/9YearSilkroad/main/view.hpp"

namespace silkRoad {
namespace {

// Lifts are measured up from the bottom edge of the screen, where y grows downward. The two x
// offsets below are measured from the middle.
constexpr double rollButtonLift = 145, countLineBelow = 35;
constexpr double randomX = 115, directionalX = -112;
constexpr double randomDialLift = 250, directionalDialLift = 280;
constexpr double maskTopBelowInset = 85;
constexpr double dialContentBelowCentre = 225;
constexpr double stopAboveChat = 6;
constexpr Millis dialRise = 200, overlayFade = 500;
// The tips lift their buttons by these above the box's own button line, which their check box takes.
constexpr double tipButtonLift = 110, oneKeyTipButtonLift = 130;
constexpr double revolutionRadius = 80;
constexpr Point dialOffset{-10, -12};

// Holds what the two dials share. Each caller then sets its own pictures, and the directional one
// also turns the pointer off and takes touches.
gameUiMod::CompassOptions dialSettings(int minNum, int maxNum) {
    return {.minNum = minNum,
            .maxNum = maxNum,
            .radius = revolutionRadius,
            .baseOffset = dialOffset,
            .pointerPath = "assets/unpack/other_new/turntable_pointer.png",
            .cycleTime = 1500,
            .btnOffset = dialOffset,
            .btnRotation = -30,
            .numOffset = {-22, -13}};
}

// The count comes from the prop store, not from the num inside the tuple, so a change of stock has
// to reach propMod before it shows here. A prop the store has no number for counts as 0.
Count held(const AwardTuple& prop) { return propMod::getPropNumber(prop.smallType).value_or(0); }

}

// ---- The mask

void MainView::createMaskLayer(Group parent, std::optional<Point> at, double anchorY) {
    // Removes the mask of an earlier call first. The view keeps one handle, so a second mask put
    // over a first would leave the first with nothing to remove it by.
    cleanMaskLayer();
    // Without a parent the mask goes into gMask, which lies above gInfo and below gStopBtn: it
    // covers the roll buttons but leaves the stop button open to touch.
    maskLayer = uiMod::createMaskLayer(display::parentOr(parent, gMask), {.alpha = 0.01});
    const Point place = at.value_or(Point{HALF_W(), HALF_H()});
    maskLayer.anchor(0.5, anchorY).at(place);
}

// Removing the object and emptying the handle go together, so that a later call does not work on a
// mask already gone.
void MainView::cleanMaskLayer() {
    maskLayer.remove();
    maskLayer = {};
}

// ---- Roll buttons

void MainView::addRollButtons() {
    // The first field is a reference, so although the table is const the loop below fills the
    // view's own gResourse and gDirectionalResourse.
    const struct {
        CountLine& line;
        const char* image;
        double x;
        void (Action::*onRelease)();
        bool isDirectional;
    } buttons[] = {
        {gResourse, "assets/unpack/button/btn_random_turntable.png", screenMW() + randomX, &Action::move, false},
        {gDirectionalResourse, "assets/unpack/button/btn_directional_turntable.png", screenMW() + directionalX,
         &Action::showDirectionalTurntable, true},
    };
    for (const auto& [line, image, x, onRelease, isDirectional] : buttons) {
        const double y = screenH() - rollButtonLift;
        // Has to be set before showCountLine runs at the end of the round, which picks the prop to
        // count by it.
        line.isDirectional = isDirectional;
        line.button = myWidget::newButton(gInfo, {.defaultFile = image, .onRelease = action(onRelease)}).at(x, y);
        // The unit is anchored at its right edge and the held count at its left, so both can be
        // set to one x and meet there. showCountLine finds that x once the texts have their
        // widths.
        line.unit = uiMod::newText(gInfo, {"", 20}).anchor(1, 0.5).at(x, y + countLineBelow);
        line.held = uiMod::newText(gInfo, {"", 20}).anchor(0, 0.5).at(x, y + countLineBelow);
        showCountLine(line);
    }
    // Second handles to the same two buttons, through which controlFindPathDisplay hides and shows
    // them.
    gBtn = gResourse.button;
    gDirectional = gDirectionalResourse.button;
}

// Refreshes one button's count and its grey state. It may be called before addRollButtons has
// built the line, and then does nothing.
void MainView::showCountLine(CountLine& line) {
    if (!line.held) return;
    const Role role = callAction(&Action::getRoleInfo);
    const Count number = held(line.isDirectional ? role.directionalProp : role.costProp);
    line.unit.setText(text::cat(role.costUnit, "/"));
    line.held.setText(text::cat(number));
    // The pair stands centred under its button.
    const double half = (line.unit.width() + line.held.width()) / 2;
    // With a unit 30 wide and a count 50 wide, half is 40 and the two meet at x - 10, so the pair
    // runs from x - 40 to x + 40. The widths must be read after setText, as they follow the new
    // text.
    const double x = line.button.x();
    line.unit.setX(x - half + line.unit.width());
    line.held.setX(x - half + line.unit.width());
    for (const Text& text : {line.unit, line.held}) uiMod::setFontColor(text, number == 0 ? "newColor11" : "newColor1");
    // Grey when nothing is held or the activity has ended. Before the start the button keeps its
    // colours; for the directional dial runDirectional answers that state with a prompt.
    line.button->setIsGray(number <= 0 || callAction(&Action::getState) == ended, true);
}

void MainView::updateMyRes() { showCountLine(gResourse); }

void MainView::updateDirectionalRes() { showCountLine(gDirectionalResourse); }

// The count texts are children of gInfo beside the buttons, not inside them, so hiding a button
// would leave its count standing. That is why they are switched one by one.
void MainView::controlFindPathDisplay(bool isShown) {
    if (!root) return;
    gBtn.setVisible(isShown);
    gDirectional.setVisible(isShown);
    for (const CountLine* line : {&gResourse, &gDirectionalResourse}) {
        line->unit.setVisible(isShown);
        line->held.setVisible(isShown);
    }
}

// ---- The random dial

void MainView::addRandomDial() {
    // Built once and kept hidden; playTurntable shows it for each roll. The directional dial, by
    // contrast, is built afresh whenever it is opened.
    gameUiMod::CompassOptions settings = dialSettings(callAction(&Action::getMinStep), callAction(&Action::getMaxStep));
    settings.bgPath = "assets/unpack/other_new/turntable_random_bg.png";
    settings.basePath = "assets/unpack/other_new/turntable_random_base.png";
    settings.pointerTopPath = "assets/unpack/other_new/turntable_pointer_top.png";
    settings.pointerOffset = {-10, -20};
    settings.itemDefault = "assets/unpack/other_new/turntable_random_default.png";
    settings.itemSelect = "assets/unpack/other_new/turntable_random_select.png";
    gTurntable = gameUiMod::createCompass(gInfo, settings).at(screenMW(), screenH() - randomDialLift).setVisible(false);
}

// Covers the screen, hides the controls and turns the dial to the given number. When it stops only
// the dial is hidden again: the mask and the roll buttons stay as they are, for whoever handles
// onStopped.
void MainView::playTurntable(Count steps, Fn<void()> onStopped) {
    createMaskLayer();
    controlFindPathDisplay(false);
    imgBottom.setVisible(false);
    if (!gTurntable) return;
    gTurntable.setVisible(true);
    gTurntable->rotate(static_cast<int>(steps), guard([this, onStopped] {
                           // The dial goes before the callback runs, so that it does not stand
                           // over whatever the callback starts.
                           gTurntable.setVisible(false);
                           func::tryCall(onStopped);
                       }));
}

// ---- The directional dial

void MainView::createDirectionalTurntable() {
    controlFindPathDisplay(false);
    // The mask goes into gInfo ahead of the overlay, so the dial created next lies above it and
    // can be touched. Anchored at its top edge, it leaves the strip above EX_T() + 85 open, where
    // the middle of the rule button lies.
    createMaskLayer(gInfo, Point{screenMW(), EX_T() + maskTopBelowInset}, 0);
    showHistoricalList(false);
    imgBottom.setVisible(false);

    // Takes away an overlay left from an earlier opening, so that two never lie on each other.
    gDirectionalOverlay.remove();
    gDirectionalOverlay = display::newGroup(gInfo);
    imgMod::newImage(gDirectionalOverlay, "assets/unpack/box_new/silk_road_bottom_mask.png")
        .anchor(0.5, 1)
        .at(screenMW(), screenH());
    // Starts at the bottom edge and nearly clear; the tween at the end of this method lifts it
    // into place and brings it up to full alpha.
    const Group dial = display::newGroup(gDirectionalOverlay).setAlpha(0.01).at(screenMW(), screenH());

    const bool isOneKey = callAction(&Action::getIsOneKeyFindPath);
    gameUiMod::CompassOptions settings =
        dialSettings(callAction(&Action::getDirectionalMinStep), callAction(&Action::getDirectionalMaxStep));
    settings.numColor = "black1";
    settings.bgPath = "assets/unpack/other_new/turntable_directional_bg.png";
    settings.basePath = "assets/unpack/other_new/turntable_directional_base.png";
    // Nothing spins here: the player picks the number by touching it, and touchNumber carries on
    // from there.
    settings.isShowPointer = false;
    settings.touchSize = {70, 90};
    settings.onTouch = guard([this](int number) { touchNumber(number); });
    gameUiMod::createCompass(dial, settings);

    const Group tip = display::newGroup(dial).at(0, 200);
    imgMod::newImage(tip, "assets/unpack/box_bar/silk_tip_bar.png");
    uiMod::newText(tip, {"圣上可点击选择任意数字", 24, "newColor1"});

    // The dial's origin is in the middle of the screen, so 80 - screenMW() puts the button 80 from
    // the left edge: with a middle of 320 it sits at -240 in the dial.
    myWidget::newButton(dial, {.defaultFile = "assets/unpack/button/btn_back.png",
                               .onRelease =
                                   [this] {
                                       // Undoes each step taken on opening: overlay, mask, roll
                                       // buttons, historical list and bottom picture. Whatever
                                       // else the opening comes to hide has to be brought back
                                       // here too.
                                       gDirectionalOverlay.remove();
                                       cleanMaskLayer();
                                       controlFindPathDisplay(true);
                                       showHistoricalList(true);
                                       imgBottom.setVisible(true);
                                   }})
        .at(80 - screenMW(), 150);

    const Text label = uiMod::newText(dial, {"一键寻路", 24, "newColor2"}).anchor(0, 0.5).at(200, 197);
    oneKeyBox = gameUiMod::createCheckBox(dial, {.style = 2,
                                                 .isSelected = isOneKey,
                                                 .onCheck =
                                                     [this](bool isSelected) {
                                                         callAction(&Action::setIsOneKeyFindPath, isSelected);
                                                         // The callback is made before createCheckBox has
                                                         // returned the box, so it reaches the box through
                                                         // the member and tests it first.
                                                         if (oneKeyBox) oneKeyBox->setSelected(isSelected);
                                                     }})
                    .at(200 + label.width() + 25, 197);

    // The chat bar lies above every layer: on a short screen the dial rises far enough for its tip and option to
    // stay in sight above it.
    const double chatTop = chatBar ? chatBar.contentBounds().top() : screenH();
    // The normal rise is 280. Once the chat bar takes more than 55 at the bottom the second value
    // wins: with 100 taken the dial rises 100 + 225 = 325. Without a chat bar the second value is
    // 225, and 280 stands.
    const double rise = std::max(directionalDialLift, screenH() - chatTop + dialContentBelowCentre);
    tween::to(dial, {.time = dialRise, .y = screenH() - rise, .alpha = 1});
}

// Turns a touched number into a move: 0 is refused, then the tip for the current mode asks for
// confirmation unless it was switched off, then runDirectional starts the move.
void MainView::touchNumber(int number) {
    const bool isOneKey = callAction(&Action::getIsOneKeyFindPath);
    if (number == 0) {
        func::prompt("请选择正确步数！");
        return;
    }
    // Number and mode are fixed at the touch, so the move that runs is the one the tip described,
    // even if the option changes meanwhile.
    const auto run = guard([this, number, isOneKey] { runDirectional(number, isOneKey); });
    // Each mode has its own flag, so switching off one tip leaves the other in use. Any value but
    // 0 means skip.
    const int skipsTip =
        isOneKey ? callAction(&Action::getSilkRoadOneKeyTurntableTip) : callAction(&Action::getSilkRoadTurntableTip);
    if (skipsTip != 0) return run();
    if (isOneKey)
        createOneKeyTurntableTip(number, run);
    else
        createTurntableTip(number, run);
}

void MainView::runDirectional(int number, bool isOneKey) {
    // The state is read here and not at the touch, since the activity can start or end while a tip
    // waits for its answer.
    const int state = callAction(&Action::getState);
    if (state == notStarted) return void(func::prompt("活动未开始"));
    if (state == ended) return void(func::prompt("活动已结束"));
    if (isCantTouch) return;
    // Set before the move is asked for, so that a second touch or confirmation is turned away by
    // the test above. The refusals before it leave the flag alone, and the player can try again.
    isCantTouch = true;
    cleanMaskLayer();
    // The fade ends half a second later, when gDirectionalOverlay may already name a newly opened
    // dial. The copy makes sure the faded one is removed.
    const Group overlay = gDirectionalOverlay;
    if (isOneKey)
        callAction(&Action::oneKeyDirectionalMove, Count{number});
    else
        callAction(&Action::directionalMove, Count{number});
    tween::to(overlay, {.time = overlayFade, .alpha = 0, .onComplete = [overlay] { overlay.remove(); }});
    if (isOneKey) controlStopDisplay(true);
}

void MainView::createTurntableTip(int number, Fn<void()> onConfirm) {
    // The listener below needs the check box, which can only be made inside the finished tip. The
    // shared holder is captured empty and filled afterwards, hence the test for an empty box.
    const auto box = std::make_shared<Widget<gameUiMod::CheckBox>>();
    const auto tip = popupMod::createPromptBox({.parent = root,
                                                .style = 4,
                                                .label = {"提  示"},
                                                .height = 400,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .buttonOffsetY = -tipButtonLift,
                                                .okListener = [this, box, onConfirm] {
                                                    // The tick is stored only on confirmation, as 1 for
                                                    // touchNumber to skip the tip next time. It is
                                                    // written before the move starts.
                                                    callAction(&Action::setSilkRoadTurntableTip,
                                                               *box && (*box)->isSelected() ? 1 : 0);
                                                    func::tryCall(onConfirm);
                                                }});
    const Rich line{
        {.content = "圣上是否确认前进"}, {.content = text::cat(number), .color = "newColor13"}, {.content = "步？"}};
    uiMod::richText(tip->content, line, {.size = 30, .color = "newColor4"}).at(0, -50);
    *box = gameUiMod::createCheckBox(tip->content, {.style = 2}).at(85, 135);
    uiMod::newText(tip->content, {"本次不再提示", 24, "newColor13"}).anchor(0, 0.5).at(85 + 30, 135);
}

// Works like createTurntableTip, but keeps its own flag and names the whole stock, since a one-key
// run goes on spending compasses.
void MainView::createOneKeyTurntableTip(int number, Fn<void()> onConfirm) {
    const auto box = std::make_shared<Widget<gameUiMod::CheckBox>>();
    const auto tip = popupMod::createPromptBox({.parent = root,
                                                .style = 4,
                                                .label = {"确认弹窗"},
                                                .height = 395,
                                                .buttonType = popupMod::Buttons::confirmAndCancel,
                                                .buttonOffsetY = -oneKeyTipButtonLift,
                                                .okListener = [this, box, onConfirm] {
                                                    callAction(&Action::setSilkRoadOneKeyTurntableTip,
                                                               *box && (*box)->isSelected() ? 1 : 0);
                                                    func::tryCall(onConfirm);
                                                }});
    // With 12 compasses held and 3 touched, the line asks whether to spend 12 and advance 3 cells
    // each time.
    const Count directional = held(callAction(&Action::getRoleInfo).directionalProp);
    const Rich line{{.content = "是否消耗定向司南"},
                    {.content = text::cat(directional), .color = "newColor13"},
                    {.content = ",每次前进"},
                    {.content = text::cat(number), .color = "newColor13"},
                    {.content = "格?"}};
    uiMod::richText(tip->content, line, {.width = 450, .align = Align::center, .size = 26, .color = "newColor4"})
        .at(0, -70);
    *box = gameUiMod::createCheckBox(tip->content, {.style = 2}).at(245, 135);
    // Mirrors the other tip: the text ends 30 to the left of the box instead of beginning 30 to
    // its right.
    uiMod::newText(tip->content, {"本次不再提示", 24, "newColor13"}).anchor(1, 0.5).at(245 - 30, 135);
}

// ---- The stop button

void MainView::addStopButton() {
    // Lives in gStopBtn, above the mask layer, so it can be pressed while the mask covers the
    // rest. It stays hidden until controlStopDisplay(true).
    gStopOneKey = display::newGroup(gStopBtn).setVisible(false);
    myWidget::newButton(gStopOneKey,
                        {.normal = 17, .label = {"停止寻路"}, .onRelease = action(&Action::stopOneKeyMove)})
        .at(screenMW(), screenH() - 100);
    const Group count = display::newGroup(gStopOneKey).at(screenMW(), screenH() - 152);
    uiMod::createFadeBox(count, {.normal = 5, .width = 240, .height = 45});
    stopCount = uiMod::newText(count, {"", 24, "newColor1"});
    updatePropNums();
}

void MainView::updatePropNums() {
    if (stopCount)
        stopCount.setText(text::cat("剩余定向司南：", held(callAction(&Action::getRoleInfo).directionalProp)));
}

void MainView::controlStopDisplay(bool isShown) {
    if (!gStopOneKey) return;
    // Refreshed before the bounds are measured below, so that they are those of the text now
    // shown.
    updatePropNums();
    gStopOneKey.setVisible(isShown);
    // The chat bar lies above every layer: the button rises until all of it can be pressed.
    if (isShown && chatBar) {
        // The lift is reset before measuring. With the bottom edge 20 below the top of the chat
        // bar, the lift is 20 + 6 = 26; measured again on the lifted group the overlap would be -6
        // and the lift 0, dropping the button back behind the bar.
        gStopOneKey.at(0, 0);
        const double overlap = gStopOneKey.contentBounds().bottom() - chatBar.contentBounds().top();
        gStopOneKey.at(0, -std::max(0.0, overlap + stopAboveChat));
    }
}

}
