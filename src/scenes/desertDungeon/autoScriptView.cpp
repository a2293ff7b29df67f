/*
 * Builds the controls for automatic play and for continuing onto further maps: the boxes, two
 * buttons that switch their look, and the tip strip. They report choices through callbacks and
 * change their look only when the owner calls an update method, so a press alone does not switch a
 * button. The tip strip remembers the last state it was given for continuing, and redraws that tip
 * only when the state or the counts differ.
 */
#include "scenes/desertDungeon/autoScriptView.hpp"

#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"

namespace desertDungeon {
namespace {

// Height and positions are shared by the two boxes for continuing, so that their rows line up; a
// change here moves both.
constexpr double boxHeight = 560;
constexpr double leftEdge = -220;
constexpr double ownedY = -130, chosenY = -60, sliderY = 20, buttonY = 110, noteY = 185;
// The slider is centred at 0, so a width of 440 makes it begin at leftEdge, under the labels.
constexpr double sliderWidth = 440;

/// The switches of automatic play, in the order of the box.
const std::pair<const char*, int autoScript::Options::*> cfgAutoLootOptions[] = {
    {"攻击普通怪", &autoScript::Options::atkTrashMob},
    {"攻击精英怪", &autoScript::Options::atkElite},
    {"触发随机事件", &autoScript::Options::handleRandomEvent},
    {"触发草药事件", &autoScript::Options::handleHerbFarmingEvent}};

}

// Lets the player choose how many maps to use, from 1 up to the number owned. The number reaches
// the caller only through the button; closing the box reports nothing.
Group createContinueMapOptions(const ContinueMapOptions& options) {
    auto box =
        popupMod::createPromptBox({.parent = options.parent, .style = 4, .label = {"续图设置"}, .height = boxHeight});
    const Group place = box->content;
    const Count owned = goodsAwardMod::GetGoodsNum(options.mapProp);
    // At least 1 even when none is owned, because the slider and the clamp below need a maximum
    // that is not under their minimum of 1.
    const Count most = std::max<Count>(1, owned);

    uiMod::newText(place, {"剩余宝图:", 26}).anchor(0, 0.5).at(leftEdge, ownedY);
    headMod::newAwardItem(place, {.award = options.mapProp, .width = 44, .hideNumber = true, .itemBgType = 0})
        .at(leftEdge + 150, ownedY);
    uiMod::newText(place, {text::cat(owned), 26, "newColor3"}).anchor(0, 0.5).at(leftEdge + 180, ownedY);

    uiMod::newText(place, {"自动续图:", 26}).anchor(0, 0.5).at(leftEdge, chosenY);
    const Text chosenText = uiMod::newText(place, {"", 26, "newColor3"}).anchor(0, 0.5).at(leftEdge + 130, chosenY);
    // Holds copies of the text handle and the number, since the slider calls it long after this
    // function has returned.
    const auto show = [chosenText, owned](Count chosen) { chosenText.setText(text::cat(chosen, "/", owned)); };

    auto slider = gameUiMod::createValueSlider(
        place, {.width = sliderWidth, .range = {.min = 1, .max = most}, .onValueChanged = show});
    slider.at(0, sliderY);
    // The earlier choice may no longer fit what is owned: 8 with 5 owned becomes 5, and 0 becomes
    // 1.
    slider->setValue(std::clamp<Count>(options.maxUseMapValue, 1, most));
    // Fills the label for the first time, without relying on setValue to call the listener.
    show(slider->getValue());

    myWidget::newButton(place, {.label = {"开启续图"},
                                .onRelease =
                                    [box, slider, onRelease = options.onRelease] {
                                        // Read before the box is removed, because the slider is
                                        // part of the box; if the slider is already gone, 1 is
                                        // used.
                                        const Count chosen = slider ? slider->getValue() : 1;
                                        box.remove();
                                        func::tryCall(onRelease, chosen);
                                    }})
        .at(0, buttonY);
    uiMod::newText(place, {"*以当前队伍配置及设置勾选自动消耗宝图", 20, "newColor11"}).at(0, noteY);
    return box;
}

// ---- Automatic play

AutoLootButton::AutoLootButton(Group parent, Fn<void()> onRelease, Fn<void()> onCancel) : View(parent) {
    btnStart = myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_auto_loot.png",
                                          .onRelease = [onRelease] { func::tryCall(onRelease); }});
    // A group, so that the cancel button and its running animation are shown and hidden together.
    btnStop = display::newGroup(root);
    myWidget::newButton(btnStop, {.defaultFile = "assets/unpack/button/btn_auto_loot_cancel.png",
                                  .onRelease = [onCancel] { func::tryCall(onCancel); }});
    spriteMod::createSprite(btnStop, {.sprName = "loulan_floor3_normal_battle"}).play();
    // Starts in the off look; the owner calls updateButton if automatic play is already on.
    updateButton(false);
}

// Exactly one of the two is visible at a time.
void AutoLootButton::updateButton(bool isEnable) {
    btnStart.setVisible(!isEnable);
    btnStop.setVisible(isEnable);
}

Ref<AutoLootButton> createButtonAutoLoot(Group parent, Fn<void()> onRelease, Fn<void()> onCancel) {
    return makeView<AutoLootButton>(parent, std::move(onRelease), std::move(onCancel));
}

// A check box writes into the table at once, not when the button is pressed. If the caller passes
// its live table, a change therefore holds even when the box is simply closed, and that table must
// outlive the box.
Group createScriptBox(const ScriptBoxOptions& options) {
    // Without the live table of automatic play, the box edits a table of its own.
    const auto own = std::make_shared<autoScript::Options>();
    autoScript::Options* live = options.autoLootOptions ? options.autoLootOptions : own.get();
    auto box = popupMod::createPromptBox(
        {.parent = options.parent,
         .style = 4,
         .label = {"自动托管"},
         .height = 600,
         .closeListener = [own, live, close = options.closeListener] { func::tryCall(close, *live); }});
    // Closing also hands over the current switches. The shared pointer is captured to keep the
    // box's own table alive for as long as the listeners may use it.
    const Group place = box->content;
    imgMod::newImageRect(place, "assets/unpack/box_draw/common_box_xi1.png", 500, 300).at(0, -70);
    // The rows follow cfgAutoLootOptions, 72 apart: y is -180, -108, -36 and 36. The count must
    // match that table.
    for (int k = 0; k < 4; ++k) {
        const auto [label, field] = cfgAutoLootOptions[k];
        const double y = -180 + k * 72;
        uiMod::newText(place, {label, 26, "newColor4"}).anchor(0, 0.5).at(-200, y);
        // The member pointer ties the row to its switch, so one listener serves all four; they are
        // stored as 1 or 0, not as bool.
        gameUiMod::createCheckBox(
            place, {.style = 2,
                    .isSelected = live->*field == 1,
                    .onCheck = [own, live, field = field](bool isSelected) { live->*field = isSelected ? 1 : 0; }})
            .at(100, y);
    }
    const Group shown = box->root;
    // Shared by the start and the stop button. The callback is not told which one was pressed, so
    // the caller must know from its own state.
    const auto release = [own, live, shown, onRelease = options.onRelease] {
        // Copied before the box goes, so the callback receives values that depend on neither the
        // box nor the table.
        const autoScript::Options chosen = *live;
        Group(shown).remove();
        func::tryCall(onRelease, chosen);
    };
    if (options.isAutoLoot) {
        uiMod::newText(place, {"托管中...", 24, "newColor7"}).at(0, 130);
        myWidget::newButton(place, {.normal = 18, .label = {"中止托管"}, .onRelease = release}).at(0, 200);
    } else {
        myWidget::newButton(place, {.normal = 17, .label = {"开启托管"}, .onRelease = release}).at(0, 200);
    }
    return box;
}

// ---- Continuing onto further maps

ContinueMapButton::ContinueMapButton(Group parent, Fn<void()> onRelease, Fn<void()> onCancel) : View(parent) {
    // The state is read at the moment of the press. In state 2 the press only explains why
    // continuing has stopped, and onRelease is not called.
    btnContinue = myWidget::newButton(
        root, {.defaultFile = "assets/unpack/button/btn_continue_map.png", .onRelease = [this, onRelease] {
                   if (state == 2) return void(func::prompt("有成员离队，续图自动中止"));
                   func::tryCall(onRelease);
               }});
    btnCancel = myWidget::newButton(root, {.defaultFile = "assets/unpack/button/btn_continue_map.png",
                                           .onRelease = [onCancel] { func::tryCall(onCancel); }});
    updateButton(0);
}

// State 0 shows the continue button, 1 shows the cancel button, and 2 shows the continue button in
// grey.
void ContinueMapButton::updateButton(int given) {
    state = given;
    btnContinue.setVisible(state != 1);
    btnCancel.setVisible(state == 1);
    btnContinue->setIsGray(state == 2, true);
}

Ref<ContinueMapButton> createButtonContinueMap(Group parent, Fn<void()> onRelease, Fn<void()> onCancel) {
    return makeView<ContinueMapButton>(parent, std::move(onRelease), std::move(onCancel));
}

// The counterpart of createContinueMapOptions while continuing is on: it shows the progress and
// offers only to stop. The numbers are drawn once and do not follow later changes while the box is
// open.
Group createContinueMapSuspend(const ContinueMapSuspendOptions& options) {
    auto box =
        popupMod::createPromptBox({.parent = options.parent, .style = 4, .label = {"续图设置"}, .height = boxHeight});
    const Group place = box->content;
    const Count owned = goodsAwardMod::GetGoodsNum(options.mapProp);
    uiMod::newText(place, {"剩余宝图:", 26}).anchor(0, 0.5).at(leftEdge, ownedY);
    headMod::newAwardItem(place, {.award = options.mapProp, .width = 44, .hideNumber = true, .itemBgType = 0})
        .at(leftEdge + 150, ownedY);
    uiMod::newText(place, {text::cat(owned), 26, "newColor3"}).anchor(0, 0.5).at(leftEdge + 180, ownedY);
    uiMod::newText(place, {"已开启自动续图，完成：", 26}).anchor(0, 0.5).at(leftEdge, chosenY);
    headMod::newAwardItem(place, {.award = options.mapProp, .width = 44, .hideNumber = true, .itemBgType = 0})
        .at(leftEdge + 300, chosenY);
    uiMod::newText(place, {text::cat(options.curUseMapValue, "/", options.maxUseMapValue), 26, "newColor3"})
        .anchor(0, 0.5)
        .at(leftEdge + 330, chosenY);
    myWidget::newButton(place, {.normal = 18,
                                .label = {"中止续图"},
                                .onRelease =
                                    [box, onRelease = options.onRelease] {
                                        // The box goes first, so whatever the callback opens does
                                        // not meet it.
                                        box.remove();
                                        func::tryCall(onRelease);
                                    }})
        .at(0, buttonY);
    uiMod::newText(place, {"*以当前队伍配置及设置勾选自动消耗宝图", 20, "newColor11"}).at(0, noteY);
    return box;
}

// ---- The tip strip

namespace {
// tipGap is the distance by which the continue tip moves up to make room for the automatic tip.
constexpr double tipW = 360, tipH = 44, tipGap = 50;
std::string smallIcon(const AwardTuple& mapProp) {
    // An item with a smallType of 0 gets picture 237 instead.
    return text::cat("assets/unpack/icon/prop_small/", mapProp.smallType ? mapProp.smallType : 237, ".png");
}
}

// The two groups stay for the life of the strip and only their contents come and go; an empty
// group means that no tip is shown.
AutoLootTipStrip::AutoLootTipStrip(Group parent) : View(parent) {
    autoTip = display::newGroup(root);
    continueTip = display::newGroup(root);
}

// A tip that is fading out still counts, because its children are removed only at the end of the
// fade.
bool AutoLootTipStrip::hasAutoTip() const { return autoTip && autoTip.numChildren() > 0; }

void AutoLootTipStrip::slideIn(Group tip) {
    if (!tip) return;
    // Ends a fade still running on this group, so that it does not work against the slide.
    tween::cancel(tip);
    tip.setX(-200);
    tip.setAlpha(0.01);
    // Comes in from 200 to the left within 150 ms. Setting alpha to 1 also brings back a group
    // that an earlier fade left invisible.
    tween::to(tip, {.time = 150, .x = 0, .alpha = 1, .easing = Easing::outExpo});
}

void AutoLootTipStrip::fadeOut(Group tip, Fn<void()> then) {
    // With nothing to fade, the follow-up runs at once, so a caller can chain the next tip without
    // checking for an old one.
    if (!tip || tip.numChildren() == 0) return func::tryCall(then);
    tween::cancel(tip);
    tween::to(tip, {.time = 500, .alpha = 0, .easing = Easing::outExpo, .onComplete = [this, tip, then] {
                        // Only the children go, as the group is used again for the next tip; its x
                        // is put back as well.
                        for (const Object& child : tip.children()) child.remove();
                        Group(tip).setX(0);
                        // The line was one of the children just removed, so its handle is dropped
                        // before placeContinueTip can use it.
                        if (tip == continueTip) continueLine = {};
                        func::tryCall(then);
                    }});
}

// Call it after either tip appears or goes. With both shown, the continue tip sits 50 higher and
// its line separates the two; alone, it drops to 0 and the line is hidden.
void AutoLootTipStrip::placeContinueTip() {
    if (!continueTip) return;
    continueTip.setY(hasAutoTip() ? -tipGap : 0);
    if (continueLine) continueLine.setVisible(hasAutoTip());
}

void AutoLootTipStrip::createAutoLootTip() {
    // Clears the old contents first, so a repeated call does not stack a second tip on them.
    for (const Object& child : autoTip.children()) child.remove();
    uiMod::createFadeBox(autoTip, {.normal = 15, .width = tipW, .height = tipH});
    const Text words = uiMod::newText(autoTip, {"自动战斗中", 24, "newColor1"}).at(-20, 0);
    // Anchored at its left end, so the dots grow to the right without shifting.
    const Text dots = uiMod::newText(autoTip, {"...", 24, "newColor1"}).anchor(0, 0.5).at(45, 0);
    auto step = std::make_shared<int>(0);
    // The earlier timer is stopped before the new one starts, so only one of them counts.
    timerLoopPoint.cancel();
    timerLoopPoint = timer::every(dots, 500, [dots, step] {
        *step = *step % 3 + 1;
        Text(dots).setText(std::string(static_cast<std::size_t>(*step), '.'));
    });
    static_cast<void>(words);
}

// Draws and places the tip but does not slide it in; updateContinueMap does that next.
void AutoLootTipStrip::createContinueMapTip(const AwardTuple& mapProp, Count cur, Count most) {
    for (const Object& child : continueTip.children()) child.remove();
    uiMod::createFadeBox(continueTip, {.normal = 15, .width = tipW, .height = tipH});
    continueLine = uiMod::createLine(continueTip, {.width = tipW}).at(0, tipH / 2);
    uiMod::richText(continueTip,
                    {{.content = "房主开启续图，已完成", .size = 22, .color = "newColor2"},
                     {.imgPath = smallIcon(mapProp)},
                     {.content = text::cat(cur, "/", most), .size = 22, .color = "newColor1"}},
                    {.align = Align::center});
    placeContinueTip();
}

void AutoLootTipStrip::tipTeamRoleLeave(const std::string& name) {
    // Without a name there is no message, and the strip stays as the fade before it left it.
    if (name.empty()) return;
    for (const Object& child : continueTip.children()) child.remove();
    uiMod::createFadeBox(continueTip, {.normal = 15, .width = tipW, .height = tipH, .alpha = 0.6});
    continueLine = uiMod::createLine(continueTip, {.width = tipW}).at(0, tipH / 2);
    uiMod::newText(continueTip, {name + "离开房间" + "续图中止", 22, "newColor11"});
    placeContinueTip();
    slideIn(continueTip);
}

void AutoLootTipStrip::updateAutoLoot(int isAutoLoot) {
    if (isAutoLoot == 1) {
        createAutoLootTip();
        slideIn(autoTip);
        // Placed after the automatic tip is drawn, because only then does hasAutoTip make the
        // continue tip move up.
        placeContinueTip();
    } else {
        // The continue tip drops back only when the fade is over, since the automatic tip counts
        // as shown until then.
        fadeOut(autoTip, [this] { placeContinueTip(); });
    }
    tSaveData.isAutoLoot = isAutoLoot;
}

// Compares the new state with the saved one, so it can be called repeatedly without replaying the
// animation. With the state unchanged at 1, going from 2/5 to 3/5 redraws the tip, while 2/5 again
// does nothing.
void AutoLootTipStrip::updateContinueMap(const ContinueMapTipState& state) {
    const bool isChanged = tSaveData.isContinueMap && *tSaveData.isContinueMap != state.isEnable;
    if (!isChanged) {
        const bool countsChanged = (tSaveData.curUseMapValue && *tSaveData.curUseMapValue != state.curUseMapValue) ||
                                   (tSaveData.maxUseMapValue && *tSaveData.maxUseMapValue != state.maxUseMapValue);
        if (state.isEnable == 1 && countsChanged) {
            createContinueMapTip(state.mapProp, state.curUseMapValue, state.maxUseMapValue);
            slideIn(continueTip);
            tSaveData.curUseMapValue = state.curUseMapValue;
            tSaveData.maxUseMapValue = state.maxUseMapValue;
        }
        return;
    }
    if (state.isEnable == 2) {
        // The old tip fades first and the message follows in the same group. The name is copied
        // because the fade outlasts this call and the state is only a reference.
        fadeOut(continueTip, [this, name = state.name] { tipTeamRoleLeave(name); });
    } else if (state.isEnable == 1) {
        createContinueMapTip(state.mapProp, state.curUseMapValue, state.maxUseMapValue);
        slideIn(continueTip);
    } else {
        fadeOut(continueTip, {});
    }
    placeContinueTip();
    // Saved at the end, because the comparison above needs the values of the previous call.
    tSaveData.isContinueMap = state.isEnable;
    tSaveData.curUseMapValue = state.curUseMapValue;
    tSaveData.maxUseMapValue = state.maxUseMapValue;
    tSaveData.name = state.name;
}

// 2 fades the continue tip and any other value the automatic one; if that tip is empty, callBack
// runs at once.
void AutoLootTipStrip::disappearTip(int disappearType, Fn<void()> callBack) {
    fadeOut(disappearType == 2 ? continueTip : autoTip, std::move(callBack));
}

Ref<AutoLootTipStrip> displayAutoLootContinueMapTip(Group parent) { return makeView<AutoLootTipStrip>(parent); }

}
