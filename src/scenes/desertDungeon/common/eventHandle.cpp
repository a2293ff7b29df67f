/*
 * Keeps track of the open event dialog and routes a GridEvent by its handleName to a dialog or to
 * an effect on the board. setDelegate has to run first, as it fills the module state that the rest
 * reads. Dialogs are built on buildFrame or newDialog, or register their popup themselves, and the
 * previous dialog is closed before a new one opens. Choices and follow-up checks go out through
 * callDelegate, and the answer to a choice returns to the listener in HandleEventArgs. With
 * isAutoLoot set to 1, several dialogs are skipped and their follow-up runs at once.
 */
#include "scenes/desertDungeon/common/eventHandle.hpp"

#include <cmath>

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/myWidget.hpp"
#include "host/kit/spineMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/shakes.hpp"
#include "lib/func/layout.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/desertDungeon/common/eventDialogs.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::eventHandle {
namespace {

struct State {
    Delegate<EventActions> delegate;
    // Not owned. It is dereferenced after board() has returned a group, because boardRoot tells
    // whether the board still exists; the pointer alone could not.
    const EventBoard* board = nullptr;
    Group boardRoot;
    Group sceneGroup;
    Group gView;  ///< the open dialog
};
ModuleState<State> state{"scenes.desertDungeon.common.eventHandle", Until::restart};

const std::string panelPath = "assets/unpack/box_draw/content_box_failed.png";
constexpr double dimming = 0.7;
constexpr double panelAboveCentre = 120;
constexpr double figureBox = 350, textGap = 24, textRight = 36, textSize = 26;
constexpr double optionGap = 120, optionsBelowPanel = 90;
constexpr double fightBarWidth = 360, fightBarHeight = 30;
constexpr Size fightButton{170, 51};
constexpr double fightButtonsAcross = 220, fightButtonsDown = 80;
constexpr Millis blowTime = 500;
constexpr double shakeRange = 5;
constexpr double bossFightDx = -220, bossFightDy = 150;
constexpr double healAbove = 100, healTextFrom = 50, healTextTo = 150;
constexpr Millis riseTime = 1500, fadeAfter = 1000, fadeTime = 500;
constexpr double chestScale = 0.6;
constexpr Millis chestWait = 1000, chestFlight = 500, autoRewardTime = 500;

Group board() {
    State& s = *state;
    return s.boardRoot && s.board ? s.board->boardGroup() : Group();
}

// Returns nullptr for an event without a position or when there is no board; the effects test for
// it and do nothing.
grid::Grid* cellAt(std::optional<Pos> pos) {
    if (!pos || !board()) return nullptr;
    return state->board->cellAt(*pos);
}

/// Where a cell's centre lies in the board group.
Point cellCentre(grid::Grid& cell) { return board().contentToLocal(cell.root.localToContent()); }

template <class Handler, class... Arguments>
void callDelegate(Handler handler, Arguments&&... arguments) {
    state->delegate.callAction(handler, std::forward<Arguments>(arguments)...);
}

// figure stays empty when the config has no entry for the event's avatar, so it must be tested
// before use.
struct Frame {
    Group dialog;
    Rect panel;
    Object figure;
    Group texts;
};

/// The dimmed screen, the panel, the event's figure at its left and the texts at its right.
Frame buildFrame(const GridEvent& event, Fn<void()> onMask) {
    // Has to come before the new group is stored in gView; later the old dialog could no longer be
    // reached, and the new one would be removed instead.
    destroy();
    Frame frame{.dialog = display::newGroup(state->sceneGroup)};
    state->gView = frame.dialog;
    uiMod::createMaskLayer(frame.dialog, {.alpha = dimming, .maskListener = std::move(onMask)});
    const Image panel = imgMod::newImage(frame.dialog, panelPath).at(screenMW(), screenMH() - panelAboveCentre);
    // An empty handler makes the panel take its own taps; without it they would reach the mask
    // beneath and run onMask.
    uiMod::touchDelegate(panel, Fn<void()>([] {}));
    frame.panel = Rect::around(panel.position(), panel.size());
    const Container box = display::newContainer(frame.dialog, figureBox, figureBox);
    box.at(frame.panel.left() + figureBox / 2, frame.panel.bottom() - figureBox / 2);
    const Json& entry = dataModule("config/desertViewEventConfig")[text::cat(event.avatarId)];
    if (entry.isObject()) {
        const Image figure = imgMod::newImage(box, entry["avatarPath"].string());
        // Anchored at the feet, so the figure stands on the bottom edge of the box whatever its
        // scale; offsetPos shifts it from there, a negative second value upward.
        figure.anchor(0.5, 1).at(entry["offsetPos"][Count{0}].number(),
                                 figureBox / 2 + entry["offsetPos"][Count{1}].number());
        figure.setScale(entry["scale"].number(1));
        frame.figure = figure;
    }
    frame.texts = display::newGroup(frame.dialog);
    return frame;
}

// The text column begins 374 right of the panel's left edge (350 + 24) and ends 36 before the
// right one, so a panel 800 wide leaves 390 for words.
double textLeft(const Frame& frame) { return frame.panel.left() + figureBox + textGap; }
double textWidth(const Frame& frame) { return frame.panel.right() - textRight - textLeft(frame); }

Text addLine(const Frame& frame, const std::string& words, double y, const std::string& color = "newColor1") {
    return uiMod::newText(frame.texts, {words, textSize, color, textWidth(frame)}).anchor(0, 0).at(textLeft(frame), y);
}

// When another event waits on the same cell the dialog is left open here: the next dialog replaces
// it through destroy, and errorAfter closes it if the check fails.
void closeOrCheckNext(const GridEvent& event) {
    callDelegate(&EventActions::checkGameover);
    if (event.isHasNext)
        callDelegate(&EventActions::checkEvent, CheckEventArgs{.pos = event.pos, .errorAfter = [] { destroy(); }});
    else
        destroy();
}

Group outcomeView(const GridEvent& event, bool isNotHappen) {
    if (event.isAutoLoot == 1) {
        closeOrCheckNext(event);
        return {};
    }
    const baseLogic::EventViewData data = event.data.value_or(baseLogic::EventViewData{});
    const Frame frame = buildFrame(event, [event] { closeOrCheckNext(event); });
    const Text first = addLine(frame, data.tip1, frame.panel.top() + 60);
    const std::string color = isNotHappen ? "newColor19" : data.isGainBuff == 1 ? "newColor7" : "newColor11";
    addLine(frame, data.tip2, first.y() + first.height() + 20, color);
    return frame.dialog;
}

Fn<void(const HandleResult&)> closeDialog() {
    return [](const HandleResult&) { destroy(); };
}

}

// Stores what later calls work with; an event dispatched before this would find no delegate and no
// group to open a dialog in. board must stay alive as long as boardRoot does.
void setDelegate(Delegate<EventActions> delegate, const EventBoard* board, Group boardRoot, Group sceneGroup) {
    State& s = *state;
    s.delegate = delegate;
    s.board = board;
    s.boardRoot = boardRoot;
    s.sceneGroup = sceneGroup;
}

Group openDialog() { return state->gView; }

// The dialog goes first, since its handle lives in the state that is unloaded next.
void unload() {
    destroy();
    state.unload();
}

void destroy() {
    state->gView.remove();
    state->gView = {};
}

// Returns the dialog, or an empty group in three cases: the name belongs to an effect, the name is
// in neither table, or auto loot was handled without a dialog. A new event needs an entry in one
// of the tables, or it is ignored silently.
Group dispatch(const GridEvent& event) {
    using Dialog = Group (*)(const GridEvent&);
    using Effect = void (*)(const GridEvent&);
    static const std::map<std::string, Dialog, std::less<>> dialogs = {
        {"selectEventView", selectEventView},       {"effectEventView", effectEventView},
        {"notHappenEvent", notHappenEvent},         {"getRewardEventView", getRewardEventView},
        {"fightEventView", fightEventView},         {"drawCardEventView", drawCardEventView},
        {"turntableEventView", turntableEventView}, {"shopEventView", shopEventView},
        {"bloodShopEvent", bloodShopEvent}};
    static const std::map<std::string, Effect, std::less<>> effects = {{"fastFightEvent", fastFightEvent},
                                                                       {"oasisEvent", oasisEvent},
                                                                       {"rewardBoxEvent", rewardBoxEvent},
                                                                       {"nextMapEvent", nextMapEvent}};
    if (const auto dialog = dialogs.find(event.handleName); dialog != dialogs.end()) return dialog->second(event);
    if (const auto effect = effects.find(event.handleName); effect != effects.end()) effect->second(event);
    return {};
}

// ---- Dialogs

Group selectEventView(const GridEvent& event) {
    // Auto loot answers with option 1 straight away, and no dialog is built.
    if (event.isAutoLoot == 1) {
        callDelegate(&EventActions::handleEvent,
                     HandleEventArgs{.handleName = event.handleName, .optionId = 1, .listener = closeDialog()});
        return {};
    }
    const bool hasOptions = !event.optionList.empty();
    // With options on offer a tap on the mask does nothing, so the player has to choose; with none
    // it is the way to leave.
    const Frame frame = buildFrame(event, [hasOptions] {
        if (hasOptions) return;
        callDelegate(&EventActions::checkGameover);
        destroy();
    });
    addLine(frame, event.data ? event.data->tip : "", frame.panel.top() + 60);
    double y = frame.panel.bottom() + optionsBelowPanel;
    for (const baseLogic::EventOption& option : event.optionList) {
        const Group row = display::newGroup(frame.dialog).at(screenMW(), y);
        imgMod::newImage(row, "assets/scene/minister_biographies/options_bg.png");
        uiMod::newText(row, {option.tip, textSize, "newColor1"});
        uiMod::touchDelegate(row, [handleName = event.handleName, optionId = option.optionId] {
            callDelegate(&EventActions::handleEvent,
                         HandleEventArgs{.handleName = handleName, .optionId = optionId, .listener = closeDialog()});
        });
        y += optionGap;
    }
    return frame.dialog;
}

Group effectEventView(const GridEvent& event) { return outcomeView(event, false); }
Group notHappenEvent(const GridEvent& event) { return outcomeView(event, true); }

Group getRewardEventView(const GridEvent& event) {
    destroy();
    const baseLogic::EventViewData data = event.data.value_or(baseLogic::EventViewData{});
    const bool isAuto = event.isAutoLoot == 1;
    const auto popup = gameUiMod::createCongratulationView(
        {.parent = state->sceneGroup,
         .isNoBg = true,
         .label = {data.tip, 26, "newColor1"},
         .tAward = data.rewards,
         .height = component::rewardBoxHeight(data.rewards.size()),
         .maskListener = [event, isAuto] {
             if (isAuto) return;
             callDelegate(&EventActions::checkGameover);
             if (event.isHasNext)
                 callDelegate(&EventActions::checkEvent,
                              CheckEventArgs{.pos = event.pos, .errorAfter = [] { destroy(); }});
         }});
    // The popup is not made by buildFrame, so it is registered by hand; destroy can then remove it
    // like the other dialogs.
    state->gView = popup;
    musicMod::playMusic("loulanLandmark", "box_open");
    // Removes this popup and not whatever gView holds by then, so a dialog opened within the 500
    // milliseconds is left alone.
    if (isAuto) timer::after(popup, autoRewardTime, [popup] { popup.remove(); });
    return popup;
}

Group fightEventView(const GridEvent& event) {
    // Runs ahead of the auto loot branch, so an older dialog is closed even when no fight dialog
    // follows.
    destroy();
    if (event.isAutoLoot == 1) {
        callDelegate(
            &EventActions::handleEvent,
            HandleEventArgs{.handleName = event.handleName, .optionId = 1, .listener = [](const HandleResult&) {}});
        return {};
    }
    const baseLogic::EventViewData data = event.data.value_or(baseLogic::EventViewData{});
    const double full = data.blood;
    // Shared by the mask, the buttons and the answer. After the blow it blocks further blows and
    // lets a tap on the mask close the dialog.
    const auto isFighted = std::make_shared<bool>(false);
    const bool hasOptions = !event.optionList.empty();
    // Before the blow a tap on the mask is ignored as long as there are buttons to press. A dialog
    // without options closes at the first tap, with no check for the end of the game, since
    // nothing was fought.
    const Frame frame = buildFrame(event, [isFighted, hasOptions] {
        if (*isFighted) callDelegate(&EventActions::checkGameover);
        if (*isFighted || !hasOptions) destroy();
    });
    const Text tip = addLine(frame, data.tip, frame.panel.top() + 60);
    const auto bar =
        gameUiMod::createProgressBarNew(frame.dialog, {.color = "orange",
                                                       .width = std::min(fightBarWidth, textWidth(frame)),
                                                       .height = fightBarHeight,
                                                       .curValue = full,
                                                       .maxValue = full,
                                                       .label = {"血量:" + numlib::formatYiWanNZNew(full), 20}});
    bar.at(textLeft(frame) + std::min(fightBarWidth, textWidth(frame)) / 2, tip.y() + tip.height() + 50);
    bar->setBarScale(1);
    const Group buttons = display::newGroup(frame.dialog);
    const int count = static_cast<int>(event.optionList.size());
    const int across = std::min(count, 3);
    // At most three buttons share a row, centred on the screen: with four, the fourth starts a
    // second row under the first button, 80 lower.
    const double left = screenMW() - (across - 1) * fightButtonsAcross / 2;
    const Object figure = frame.figure;
    const Point figureAt = {frame.panel.left() + figureBox / 2, frame.panel.bottom() - figureBox / 2};
    const Group dialog = frame.dialog;
    for (int k = 0; k < count; ++k) {
        const auto button = myWidget::newButton(
            buttons,
            {.normal = 18,
             .label = {event.optionList[k].tip},
             .width = fightButton.width,
             .height = fightButton.height,
             .onRelease = [handleName = event.handleName, isFighted, bar, figure, figureAt, buttons, dialog, full] {
                 if (*isFighted) return;
                 callDelegate(&EventActions::handleEvent,
                              HandleEventArgs{
                                  .handleName = handleName,
                                  .listener = [isFighted, bar, figure, figureAt, buttons, dialog,
                                               full](const HandleResult& result) {
                                      if (!dialog) return;
                                      *isFighted = true;
                                      musicMod::playMusic("common", "knife1");
                                      spineMod::create(dialog, {.spineName = "loulan_floor1_fight"})
                                          .at(figureAt.x - figureBox / 2, figureAt.y)
                                          .play();
                                      if (figure)
                                          animations::shake({.target = figure, .time = blowTime, .range = shakeRange});
                                      // The bar shrinks to the share of blood left: 300 of 1200
                                      // gives 0.25. A full value of 0 would divide by zero and is
                                      // shown as an empty bar instead. The check for the end of
                                      // the game waits for the bar, and by then the dialog may be
                                      // gone, so it is tested again.
                                      bar->setBarScale(full > 0 ? result.monsterBlood / full : 0, blowTime, [dialog] {
                                          if (dialog) callDelegate(&EventActions::checkGameover);
                                      });
                                      bar->setText("血量:" + numlib::formatYiWanNZNew(result.monsterBlood));
                                      func::fillGrey(buttons);
                                  }});
             }});
        button.at(left + (k % 3) * fightButtonsAcross, frame.panel.bottom() + 70 + (k / 3) * fightButtonsDown);
    }
    myWidget::newButton(frame.dialog,
                        {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = [] { destroy(); }})
        .at(frame.panel.right() - 30, frame.panel.top() + 30);
    return frame.dialog;
}

// ---- Effects on the board

void fastFightEvent(const GridEvent& event) {
    const Group gView = board();
    if (!gView) return;
    // Handed on to run after the blood display. The outcomes exclude one another: a monster still
    // alive ends it, then the boss, the elite monster and the ordinary one are tried in that
    // order.
    const auto completion = [event] {
        // The board may have been left while the blood was going down.
        if (!board()) return;
        callDelegate(&EventActions::checkGameover);
        if (event.monsterBlood > 0) return;
        if (event.isKillBoss) return callDelegate(&EventActions::gamepass, event.rewards);
        if (event.isEliteMonster)
            return callDelegate(&EventActions::createKillEliteMonsterView, event.rewards, event.isKillAllEliteMonster);
        callDelegate(&EventActions::killMonsterRewardsEffect, event.pos, event.rewards);
    };
    // Boss kills take the second path even when a position is given; an event that has neither
    // does nothing.
    if (event.pos && !event.isKillBoss) {
        grid::Grid* cell = cellAt(event.pos);
        if (!cell) return;
        const Point centre = cellCentre(*cell);
        spriteMod::createSprite(gView, {.sprName = "desert_fight", .loopCount = 1, .autoRemove = true})
            .at(centre)
            .play();
        cell->updateBlood(event.monsterBlood, completion);
        musicMod::playMusic("common", "knife1");
        return;
    }
    if (!event.isKillBoss) return;
    const Group boss = state->board->bossGroup();
    if (!boss) return;
    const Point centre = gView.contentToLocal(boss.localToContent());
    spineMod::create(gView, {.spineName = "loulan_floor1_fight"})
        .setSpeed(2)
        .at(centre.x + bossFightDx, centre.y + bossFightDy)
        .play();
    callDelegate(&EventActions::updateBossBlood, event.monsterBlood, Fn<void()>(completion));
    musicMod::playMusic("common", "knife1");
}

void oasisEvent(const GridEvent& event) {
    const Group gView = board();
    grid::Grid* cell = cellAt(event.pos);
    if (!gView || !cell) return;
    const Point centre = cellCentre(*cell);
    // The Ref lets the end of the animation find out whether the cell still exists; a plain
    // pointer could dangle by then.
    const Ref<grid::Grid> healed(cell);
    spriteMod::createSprite(gView, {.sprName = "loulan_floor3_free_heal",
                                    .loopCount = 1,
                                    .autoRemove = true,
                                    .onComplete =
                                        [healed] {
                                            if (healed) healed->removeEvent();
                                        }})
        .setBlend(Blend::add)
        .at(centre.x, centre.y - healAbove)
        .play();
    // The cell's event is removed even without healing, because the sprite that does it was
    // started above.
    if (event.addBloodPercent <= 0) return;
    musicMod::playMusic("governor", "upgrade");
    const Text heal = uiMod::newText(gView, {text::cat("血量+", numlib::formatYiWanNZNew(event.addBloodPercent), "%"),
                                             28, "newColor7"})
                          .at(centre.x, centre.y - healTextFrom);
    // Two tweens run on the same text: it climbs for 1500 milliseconds and starts to fade after
    // 1000 for 500, so both end together and the removal does not cut the climb short.
    tween::to(heal, {.time = riseTime, .y = centre.y - healTextTo});
    tween::to(heal, {.time = fadeTime, .delay = fadeAfter, .alpha = 0.01, .onComplete = [heal] { heal.remove(); }});
}

void rewardBoxEvent(const GridEvent& event) {
    const Group gView = board();
    grid::Grid* cell = cellAt(event.pos);
    if (!gView || !cell) return;
    // The cell gives up its event first, and a separate chest image takes its place for the
    // flight, so the cell is cleared before the chest lands.
    cell->removeEvent();
    const Point centre = cellCentre(*cell);
    const Image chest = imgMod::newImage(gView, "assets/scene/desert_dungeon/game/event/baoxiang_close.png")
                            .at(centre)
                            .setScale(chestScale);
    const Object button = state->board->btnRewardBox();
    if (!button) return chest.remove();
    const Point target = gView.contentToLocal(button.localToContent());
    // The button is shown when the chest arrives, 1500 milliseconds after the start: 1000 of
    // waiting and 500 of flight.
    tween::to(chest,
              {.time = chestFlight, .delay = chestWait, .x = target.x, .y = target.y, .onComplete = [chest, button] {
                   chest.remove();
                   button.setVisible(true);
               }});
}

void nextMapEvent(const GridEvent&) { callDelegate(&EventActions::nextMapEffect); }

// ---- What the dialogs of eventDialogs.cpp share

namespace detail {
Group newDialog() {
    destroy();
    state->gView = display::newGroup(state->sceneGroup);
    return state->gView;
}
// This and the next two let eventDialogs.cpp reach the delegate, which is kept in an unnamed
// namespace here.
void handle(HandleEventArgs args) { callDelegate(&EventActions::handleEvent, std::move(args)); }
void checkGameover() { callDelegate(&EventActions::checkGameover); }
void updateRole() { callDelegate(&EventActions::updateRole); }
}

}
