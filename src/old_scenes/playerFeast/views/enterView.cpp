/*
 * Shows the courtyard before the feast hall and leads the player in. The constructor builds the
 * lasting scenery, and load clears and rebuilds the rest from the party record: a running feast
 * with its countdown, or the offer to host one. Hosting goes from the list to the invitation
 * editor and on to openFeast, whose answer ends in onOpened or onRefused. Both ways in meet at
 * openTheDoor after goFeast has succeeded. The walk and the doors are merely added to the shared
 * transition there, and they move once that is played.
 */
#include "old_scenes/playerFeast/views/enterView.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/textField.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/optionRow.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/particleMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spineMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/focus.hpp"
#include "lib/animations/loops.hpp"
#include "lib/common/characters.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/layout.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/textChecks.hpp"
#include "lib/ui/lists.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/system/timeMod.hpp"
#include "store/union.hpp"

namespace playerFeast {
namespace {

const std::string art = "assets/scene/player_feast/player_feast_1/";
constexpr Millis refreshPause = 1000, countdownTick = 500, maidWalk = 1600, curtainGrow = 390, zoom = 1600;
constexpr Millis bigButtonFade = 500, titleRise = 1500, happyDelay = 100;
constexpr double courtyardZoom = 1.41, doorZoom = 2, curtainZoom = 1.1;
constexpr double courtyardFocusAboveBottom = 1334, doorFocusAboveBottom = 834;
constexpr double maidWalkAway = 100, doorsAboveBottom = 220;
constexpr double countdownY = 150, bigButtonAboveBottom = 330, lanternAboveBottom = 200;
constexpr int maxInvitationWidth = 60;
constexpr double rowTextLeft = 125, listTextMargin = 30, hostingRowInset = 10, textGap = 10;
constexpr auto ended = "当前宴会已结束！";
constexpr auto origin = "限时礼包等";
constexpr auto hostingTitle = "举办宴席";

bool isOptimized() { return logicMod::getKgState("playerFeastOptimize") == 1; }

// Goes negative after the end, so callers test for 0 or less and not for 0 alone.
Count secondsLeft(UnixStamp endTime) { return endTime - timeMod::getTime(); }

std::string withoutAsciiSpaces(std::string text) {
    // Removes the plain space alone. In UTF-8 that byte is never part of a longer character, so
    // Chinese text stays whole; a full-width space is kept and counts as text.
    std::erase(text, ' ');
    return text;
}

/// An item row of the props lists: the prop with its count, its name, where it comes from and what it is. Its texts
/// stop at `textRight`.
Group propRow(Group parent, const gConfigure::PlayerFeast::Banquet& type, double textRight) {
    const int propId = type.needProp.smallType;
    const Group row = display::newGroup(parent);
    headMod::newAwardItem(row, {.award = {type.needProp.bigType, propId, 0, static_cast<double>(heldCount(propId))},
                                .width = 96,
                                .touchDisabled = true})
        .at(60, 60);
    uiMod::newText(row, {propMod::getPropCfg(propId, &propMod::PropCfg::title), 26, "newColor2"})
        .anchor(0, 0)
        .at(rowTextLeft, 8);
    uiMod::newText(row, {text::cat("出处 : ", origin), 20, "newColor1"}).anchor(0, 0).at(rowTextLeft, 44);
    uiMod::newText(row, {text::cat("说明 : ", propMod::getPropCfg(propId, &propMod::PropCfg::detail3)), 20, "newColor1",
                         textRight - rowTextLeft})
        .anchor(0, 0)
        .at(rowTextLeft, 72);
    return row;
}

}

EnterView::EnterView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    musicMod::playMusic("feast", "bgm");
    // Later groups are drawn over earlier ones, so the courtyard lies over the doors. The parts in
    // `fixed` stand outside this group and keep their place while the courtyard and the doors
    // zoom.
    moving = display::newGroup(root);
    // Each door zooms as one with its decoration; the right one is the left mirrored.
    leftDoor = display::newGroup(moving);
    imgMod::newImage(leftDoor, art + "door.png").anchor(1, 1).at(screenMW(), screenH() - doorsAboveBottom);
    imgMod::newImage(leftDoor, art + "door_left_decorate.png")
        .anchor(1, 1)
        .at(screenMW(), screenH() - doorsAboveBottom);
    rightDoor = display::newGroup(moving);
    // The anchored right edge stays on the middle line when the picture is flipped, so the door
    // extends to the right from there. The decoration below has its own picture, isn't flipped,
    // and is therefore anchored at its left edge.
    imgMod::newImage(rightDoor, art + "door.png")
        .anchor(1, 1)
        .setXScale(-1)
        .at(screenMW(), screenH() - doorsAboveBottom);
    imgMod::newImage(rightDoor, art + "door_right_decorate.png")
        .anchor(0, 1)
        .at(screenMW(), screenH() - doorsAboveBottom);
    courtyard = display::newGroup(moving);
    imgMod::newImageRect(courtyard, "assets/unpack/bg/feast_outdoor_bg.png", screenW(), screenH()).anchor(0, 0);

    fixed = display::newGroup(root);
    imgMod::newImageRect(fixed, "assets/unpack/box_new/board_bottom_box_long.png", screenW(), 160)
        .anchor(0.5, 1)
        .at(screenMW(), screenH());
    curtain = imgMod::newImageRect(fixed, "assets/unpack/other_new/board_curtain.png", screenW(), 120)
                  .anchor(0.5, 0)
                  .at(screenMW(), EX_T() + 80);
    refreshButton = myWidget::newButton(fixed, {.defaultFile = "assets/unpack/button/btn_change.png"});
    refreshButton.at(screenW() - 60, EX_T() + 230);
    refreshButton->setOnRelease([this] {
        // The pause is counted from the tap and not from the answer, so the button comes back even
        // if the request fails.
        refreshButton->setEnabled(false);
        refreshButton->setIsGray(true);
        callAction(&Action::reloadEnter);
        timer::after(refreshButton, refreshPause, [button = refreshButton] {
            button->setEnabled(true);
            button->setIsGray(false);
        });
    });
}

void EnterView::load() {
    // This runs again on each refresh and after a refused hosting, so what the last run made goes
    // first, including the timer that draws into the old countdown group.
    content.remove();
    countdownTimer.cancel();
    countdownGroup.remove();
    bubbleGroup.remove();
    // Starters left from an earlier run would still move the maid who was just removed.
    callAction(&Action::transition)->cleanTransition();
    // The content belongs to the courtyard and zooms with it. The countdown and the speech bubble
    // go into `fixed` and stay at their size.
    content = display::newGroup(courtyard);
    countdownGroup = display::newGroup(fixed);
    bubbleGroup = display::newGroup(fixed);
    const PartyInfo info = callAction(&Action::getPartyInfo);
    if (info.pType) {
        addRunningFeast(info);
    } else {
        addHosting();
    }
    addLanterns();
}

// ---- Shared makers

EnterView::Maid EnterView::addMaid(const Rich& speech) {
    Maid made{.body = display::newGroup(content).at(170, screenH() - 420)};
    imgMod::newImage(made.body, "assets/unpack/other_new/beauty_shadow.png").at(0, 200);
    // The maid loops, as her design has it, so the courtyard never rests; the rest check knows.
    spineMod::create(made.body, {.spineName = "player_feast_maid", .isLoop = true}).play();
    made.bubble = display::newGroup(bubbleGroup).at(330, screenH() - 700);
    // The words are made first because the paper's height comes from the wrapped text; the paper
    // is then sent behind them.
    const Group words = uiMod::richText(made.bubble, speech, {.width = 320, .size = 24, .color = "ink"});
    imgMod::newKitImage(made.bubble, "paper", {360, words.height() + 40}).toBack();
    return made;
}

void EnterView::moveMaid(const Maid& shown) {
    // The bubble isn't part of the maid's body, so her fade wouldn't take it along. It is hidden
    // at once, while the walk waits for the transition to play.
    shown.bubble.setVisible(false);
    const auto transition = callAction(&Action::transition);
    // The body's handle is copied, since `shown` refers to a member that a later load replaces.
    // The time is asked for inside the starter, so that a second run after a tap gets the
    // shortened one.
    transition->addTransition([body = shown.body, weak = std::weak_ptr(transition)] {
        const auto transition = weak.lock();  // it holds its starters: they hold it weakly
        if (!transition) return;
        tween::to(body, {.time = transition->getTransitionTime(maidWalk),
                         .dx = -maidWalkAway,
                         .alpha = 0,
                         .easing = Transition::getTransitionEasing(),
                         .tag = Transition::getTransTag()});
    });
}

EnterView::BigButton EnterView::addBigButton(const std::string& path, bool isLight, bool isGrey, Fn<void()> onRelease) {
    const Point place{screenMW(), screenH() - bigButtonAboveBottom};
    // Made before the button so that it lies beneath it. The group exists even without a light,
    // because fadeOutAni fades both parts.
    BigButton big{.glow = display::newGroup(content).at(place)};
    if (isLight) {
        const Image glow = imgMod::newImage(big.glow, art + "btn_light.png");
        // The glow pulses and the sparks play for as long as they stand, as their design has it.
        animations::alphaLoop({.target = glow});
        particleMod::newEmitter(big.glow, "call_in").start();
    }
    big.button = myWidget::newButton(content, {.defaultFile = path, .onRelease = std::move(onRelease)});
    big.button.at(place);
    // Grey changes the look here; the release handler was attached above in either case.
    if (isGrey) func::fillGrey(big.button);
    return big;
}

void EnterView::fadeOutAni(const BigButton& big) {
    // These tweens don't carry the transition's tag, so a tap that speeds up the doors doesn't
    // cancel them.
    for (const Group part : {Group(big.button), big.glow})
        tween::to(part, {.time = bigButtonFade, .alpha = 0, .easing = Easing::inCubic});
}

void EnterView::hideForDoors() {
    if (refreshButton) refreshButton.setVisible(false);
}

// ---- A running feast

void EnterView::addRunningFeast(const PartyInfo& shown) {
    PartyInfo info = shown;
    // A feast created at second 1000 with a length of 600 ends at 1600. The record was handed out
    // as a copy, so the end has to be written back for other views to find it.
    info.endTime = info.createTime + feastType(info.pType).times;
    callAction(&Action::setPartyInfo, info);
    maid = addMaid({{.content = "君主 "},
                    {.content = info.uname, .color = "cinnabar"},
                    {.content = " 正在举办奢华盛宴 欢迎各位圣上前来赴宴"}});
    addCountdown(info.endTime);
    if (isOptimized()) createUnion(info).at(screenMW(), EX_T() + countdownY + 46);
    bigButton =
        addBigButton(art + "btn_enter_feast.png", info.isCanJoin.value_or(false), false, [this, end = info.endTime] {
            // Tested at the tap, because the button stays in place after the countdown has run
            // out. Whether the player can join decides only the glow, not whether the button
            // works.
            if (secondsLeft(end) <= 0) {
                func::prompt(ended);
                return;
            }
            // These steps wait for the server. If it says that the feast is over, the model calls
            // nothing back and the entrance stays as it is.
            callAction(&Action::goFeast, guard([this] {
                fadeOutAni(bigButton);
                moveMaid(maid);
                hideForDoors();
                openTheDoor({});
            }));
        });
}

/// Drawn at once and every half second, until the feast is over.
void EnterView::addCountdown(UnixStamp endTime) {
    const Object strip = createCdFadeBox(countdownGroup).at(screenMW(), EX_T() + countdownY);
    const Group line = display::newGroup(countdownGroup);
    // Clears the line before each drawing, and returns false once no time is left, with the strip
    // hidden as well.
    const auto draw = [strip, line, endTime]() -> bool {
        const Count left = secondsLeft(endTime);
        line.removeChildren();
        if (left <= 0) {
            strip.setVisible(false);
            return false;
        }
        uiMod::richText(line,
                        {{.content = "宴会结束倒计时 : "}, {.content = common::formatTime(left), .color = "newColor7"}},
                        {.size = 24})
            .anchor(0.5, 0.5)
            .at(screenMW(), EX_T() + countdownY);
        return true;
    };
    // A feast that is already over starts no timer.
    if (!draw()) return;
    countdownTimer = timer::every(countdownGroup, countdownTick, [this, draw] {
        if (!draw()) countdownTimer.cancel();
    });
}

Object EnterView::createUnion(const PartyInfo& info) {
    const Group banner = display::newGroup(countdownGroup);
    uiMod::createFadeBox(banner, {.normal = 2, .width = 320, .height = 40});
    uiMod::newText(banner, {text::cat("联盟：", info.unionName, "宴会"), 22, "newColor2"});
    // A public feast has no union name. Its banner is hidden but still returned, so that the
    // caller can place it without a test.
    banner.setVisible(!info.unionName.empty());
    return banner;
}

// ---- The doors

void EnterView::openTheDoor(Fn<void()> funcCallBack) {
    // Adds two starters, one for the curtain and one for the courtyard with both doors. Nothing
    // moves until the transition is played.
    const auto transition = callAction(&Action::transition);
    transition->addTransition([curtain = curtain, weak = std::weak_ptr(transition)] {
        const auto transition = weak.lock();  // it holds its starters: they hold it weakly
        if (!transition) return;
        // The curtain is the shortest part: with 390 in full and a tap after 600, the formula
        // gives less than 0, is held to 0, and the curtain takes its final size at once.
        tween::to(curtain, {.time = transition->getTransitionTime(curtainGrow),
                            .scale = curtainZoom,
                            .easing = Transition::getTransitionEasing(),
                            .tag = Transition::getTransTag()});
    });
    transition->addTransition(guard([this, weak = std::weak_ptr(transition), funcCallBack] {
        const auto transition = weak.lock();  // it holds its starters: they hold it weakly
        if (!transition) return;
        const Millis time = transition->getTransitionTime(zoom);
        // Runs when the courtyard's zoom ends: it takes away the layer that swallows touches,
        // stops the countdown, and then hides the whole entrance so that the table beneath shows.
        const auto whenOpen = guard([this, transition, funcCallBack] {
            transition->cleanOpenDoorMaskLayer();
            countdownTimer.cancel();
            // A full time of 0 stays 0 with or without a tap, so the entrance vanishes at once,
            // and what should follow the opening hangs on onComplete.
            tween::to(root,
                      {.time = transition->getTransitionTime(0), .alpha = 0, .onComplete = guard([this, funcCallBack] {
                                                                                 root.setVisible(false);
                                                                                 func::tryCall(funcCallBack);
                                                                             })});
        });
        // Of the three zooms only this one has the listener, so the opening is finished once and
        // not three times. The doors share its duration.
        animations::focusToPosition({.target = courtyard,
                                     .xStart = screenMW(),
                                     .yStart = screenH() - courtyardFocusAboveBottom,
                                     .scale = courtyardZoom,
                                     .time = time,
                                     .transitionEasing = Transition::getTransitionEasing(),
                                     .transTag = Transition::getTransTag(),
                                     .listener = whenOpen});
        // Both doors start from the middle line, and each ends at its own screen edge: on a screen
        // 640 wide the left goes from 320 to 0 and the right from 320 to 640.
        for (const auto& [door, edge] : {std::pair{leftDoor, 0.0}, {rightDoor, screenW()}}) {
            animations::focusToPosition({.target = door,
                                         .xStart = screenMW(),
                                         .yStart = screenH() - doorFocusAboveBottom,
                                         .xEnd = edge,
                                         .scale = doorZoom,
                                         .time = time,
                                         .transitionEasing = Transition::getTransitionEasing(),
                                         .transTag = Transition::getTransTag()});
        }
    }));
}

// ---- The lanterns and the props list

void EnterView::addLanterns() {
    const double y = screenH() - lanternAboveBottom;
    const Group left = display::newGroup(content).at(90, y);
    imgMod::newImage(left, art + "lantern.png");
    imgMod::newImage(left, art + "text_activity_tool.png").at(0, 20);
    uiMod::touchDelegate(left, [this] { showPropList(); });
    const Group right = display::newGroup(content).at(screenW() - 90, y);
    imgMod::newImage(right, art + "lantern.png").setXScale(-1);
    imgMod::newImage(right, art + "text_feast_rank.png").at(0, 20);
    imgMod::newImage(right, art + "one_butterfly.png").at(40, -60);
    uiMod::touchDelegate(right, action(&Action::goRank));
}

void EnterView::showPropList() {
    const auto box = popupMod::createPromptBox({.style = 5, .label = {"活动道具"}, .height = 800});
    const double width = box->room.width;
    const auto types = sortedFeastTypes();
    // The box's content has its origin in the middle, so the list is moved half a width to the
    // left and its rows count from the left edge.
    const Group list = display::newGroup(box->content).at(-width / 2, box->room.top());
    for (int index = 0; const auto& type : types) {
        propRow(list, type, width - listTextMargin).at(0, index * 170.0);
        // The index is raised inside the test, so a line follows each row but the last. After the
        // first row at 0 the line lies at 170 - 20 = 150, above the second row at 170.
        if (++index < std::ssize(types))
            imgMod::newImageRect(list, "assets/unpack/other_new/dotted_line.png", width - 40, 4)
                .at(width / 2, index * 170.0 - 20);
    }
}

// ---- Hosting

void EnterView::addHosting() {
    maid = addMaid({{.content = "诸位圣上可宴请全服君主，发放丰厚福利！"}});
    const auto types = gConfigure::playerFeast().banquetCfg;
    // One held prop of any type is enough to light the button; with an empty configuration it
    // stays grey.
    const bool holdsAny =
        std::ranges::any_of(types, [](const auto& type) { return heldCount(type.needProp.smallType) > 0; });
    bigButton = addBigButton(art + "btn_open_feast.png", holdsAny, !holdsAny, [this] { showHostingList(); });
}

void EnterView::showHostingList() {
    const auto types = sortedFeastTypes();
    if (types.empty()) {
        func::prompt("无举办材料");
        return;
    }
    const auto box =
        popupMod::createPromptBox({.parent = mainPopupGroup(), .style = 4, .label = {hostingTitle}, .height = 900});
    // The box hangs in the main popup group, so removing this view's root wouldn't remove it. The
    // handle is kept for that, and for closing the list after the server's answer.
    hostingList = box;
    const double width = box->room.width;
    ui::createScrollView({.parent = box->content,
                          .left = -width / 2,
                          .top = box->room.top(),
                          .width = width,
                          .height = box->room.height,
                          .totalMember = static_cast<int>(types.size()),
                          .createItem = guard([this, types, width](int index) {
                              // The list counts its items from 1, the vector from 0. The types are
                              // captured by value, because rows may be asked for after this method
                              // has returned.
                              return addHostingRow(display::newGroup(root), types[index - 1], width);
                          }),
                          .addY = 12});
}

Object EnterView::addHostingRow(Group row, const gConfigure::PlayerFeast::Banquet& type, double width) {
    const bool optimized = isOptimized();
    // The taller row leaves space for the dividing line and the choice between union and public.
    const double height = optimized ? 250 : 190;
    ui::newSprite9Image({.group = row,
                         .path = "assets/unpack/box_draw/minister_box.png",
                         .width = width,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0});
    const int propId = type.needProp.smallType;
    // Shared by the button and the option row, whose handlers outlive this call. The button reads
    // it on release, so the latest choice counts. Without an option row it stays empty, and the
    // request then names no target.
    const auto target = std::make_shared<std::optional<Target>>();
    const auto use = myWidget::newButton(
        row, {.normal = 17, .label = {"使  用"}, .onRelease = guard([this, type, target] { useProp(type, *target); })});
    use.at(width - 100, 90);
    // The description wraps before the button, not under it.
    propRow(row, type, use.boundsInParent().left() - hostingRowInset - textGap).at(hostingRowInset, 14);
    use->setIsGray(heldCount(propId) <= 0, true);
    if (optimized) {
        imgMod::newImageRect(row, "assets/unpack/other_new/mailbox_line_2.png", width - 40, 4).at(width / 2, 185);
        // Without a stored choice the own union is preselected. The choice lives in the model, so
        // it survives closing and reopening the list.
        const int chosen = callAction(&Action::getFeastTypeList, type.id).value_or(1);
        const auto report = guard([this, use, target, propId, id = type.id](int option) {
            const bool noUnion = option == static_cast<int>(Target::ownUnion) && gConfigure::union_().info.id <= 0;
            // Both reasons are tested together on each choice, since this replaces the earlier
            // state: switching to public must not light a button whose prop is missing.
            use->setIsGray(heldCount(propId) <= 0 || noUnion, true);
            *target = static_cast<Target>(option);
            callAction(&Action::setFeastTypeList, id, option);
        });
        gameUiMod::createOptionRow(row,
                                   {.style = 2, .options = {"本盟", "公开"}, .selected = chosen, .onChoose = report})
            .at(width / 2, 218);
    }
    return row;
}

void EnterView::useProp(const gConfigure::PlayerFeast::Banquet& type, std::optional<Target> target) {
    // The count is read again at the tap, as it may have dropped since the row was made.
    if (heldCount(type.needProp.smallType) <= 0) {
        func::prompt("道具不足！");
        return;
    }
    const bool isRestricted = logicMod::getKgState("restrictPlayerInputText") == 1;
    // The box needs its listener before the text field exists, so both share this slot. It is
    // filled below, before the player can confirm.
    const auto field = std::make_shared<TextField>();
    const auto box = popupMod::createPromptBox(
        {.parent = mainPopupGroup(),
         .style = 4,
         .label = {"敬词"},
         .height = 460,
         .buttonType = popupMod::Buttons::confirmAndCancel,
         .okListener = guard([this, field, type, target] { return confirmInvitation(*field, type, target); }),
         .closeListener = [] { display::setKeyboardFocus({}); }});
    editor = box;
    const Group page = display::newGroup(box->content).at(0, box->room.center().y);
    gameUiMod::createInputBox(page, 1, 460, 200);
    *field = myWidget::newTextField(
        page,
        {.width = 440, .height = 180, .holder = "( 最多30个字 )", .multi = true, .maxLength = maxInvitationWidth});
    // With free text switched off the field is hidden but holds the default words, so
    // confirmInvitation reads it in the same way as typed text.
    if (isRestricted) {
        field->setVisible(false);
        field->setText(defaultTxt);
        uiMod::newText(page, {defaultTxt, 24, "newColor4", 420, Align::center});
    }
}

/// Keeps the editor open while the text is refused.
bool EnterView::confirmInvitation(TextField field, const gConfigure::PlayerFeast::Banquet& type,
                                  std::optional<Target> target) {
    display::setKeyboardFocus({});
    std::string introduction = field.text();
    // A width of exactly 60 passes. This and the next test look at the text as typed, before the
    // default can replace it.
    if (common::wlen(introduction) > maxInvitationWidth) {
        func::prompt("敬词超过限定字符！", {.attr = "CANTOUCH"});
        return false;
    }
    if (const auto forbidden = func::textCheck(introduction)) {
        func::prompt(text::cat("敬词包含特殊字符(", *forbidden, ")！"));
        return false;
    }
    // Only a stripped copy is tested: a text of three spaces becomes the default, while spaces
    // around real words are sent as they are.
    if (withoutAsciiSpaces(introduction).empty()) introduction = defaultTxt;
    callAction(&Action::openFeast, OpenParams{.introduction = introduction,
                                              .pType = type.id,
                                              .propId = type.needProp.smallType,
                                              .useTarget = target,
                                              .funcCallBack = guard([this] { onOpened(); }),
                                              .errorAfter = guard([this] { onRefused(); })});
    // The editor may close before the server has answered; the outcome arrives through the two
    // callbacks above.
    return true;
}

// The scene calls this before it replaces the entrance and when it is left, because these boxes
// don't hang under this view's root.
void EnterView::removePopups() {
    hostingList.remove();
    editor.remove();
}

void EnterView::onOpened() {
    hostingList.remove();
    fadeOutAni(bigButton);
    // The model already holds the new feast at this point, so goFeast asks for the one just
    // opened.
    callAction(&Action::goFeast, guard([this] {
        moveMaid(maid);
        hideForDoors();
        // The notice is handed over as the follow-up, so it appears after the doors have opened
        // and the entrance is hidden.
        openTheDoor(guard([this] { showTitleNotice(); }));
    }));
}

void EnterView::onRefused() {
    hostingList.remove();
    // Confirming loads the entrance again, which brings up the feast that another player is
    // holding.
    popupMod::createPromptBox({.parent = mainPopupGroup(),
                               .style = 4,
                               .label = {"提  示"},
                               .container = {.text = "已有玩家举办宴会！"},
                               .buttonType = popupMod::Buttons::confirm,
                               .okListener = action(&Action::reloadEnter)});
}

void EnterView::showTitleNotice() {
    // Stands in the popup group because this view's root is invisible by now.
    const Group notice = display::newGroup(mainPopupGroup()).at(screenMW(), screenMH());
    uiMod::createFadeBox(notice, {.normal = 31, .width = 420, .height = 70});
    uiMod::richText(notice, {{.content = "获得称号："}, {.imgPath = "assets/unpack/icon/title/6_0.png", .height = 50}},
                    {.size = 26, .color = "newColor2"})
        .anchor(0.5, 0.5);
    tween::to(notice, {.time = titleRise, .dy = -50, .onComplete = [notice] { notice.remove(); }});
    // The music starts after 100, well before the notice that the timer is tied to is removed at
    // 1500.
    timer::after(notice, happyDelay, [] { musicMod::playMusic("feast", "happy"); });
}

}
