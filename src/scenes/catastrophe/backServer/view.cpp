/*
 * Shows the box in which a player sees whether the return to the ordinary servers is open, and
 * carries the return out. `load` asks for the conditions and `build` draws them from the reply.
 * From there a tap leads through two confirming boxes: the first sends the migrate request, the
 * second shows the target area and sends the confirm request. After that the default login server
 * is stored and the game goes to the login scene. The steps share one module state, which holds
 * the box's group and the current model.
 */
#include "scenes/catastrophe/backServer/view.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/areas.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/sceneGroup.hpp"
#include "lib/ui/maskLayer.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/storageMod.hpp"
#include "scenes/catastrophe/backServer/model.hpp"

namespace catastrophe::backServer {
namespace {

const std::string art = "assets/scene/catastrophe/backServer/";
constexpr double panelWidth = 640;
// Time for the success message to be read before the login scene replaces the screen.
constexpr Millis beforeLogin = 1000;

struct State {
    Group group;
    // True while the conditions are being requested.
    bool sendShort = false;
    std::shared_ptr<BackServerModel> model;
};
ModuleState<State> state{"scenes.catastrophe.backServer", Until::login};

BackServerModel& model() { return *state->model; }

/// A login forgets the box and its model, so a reply that comes after one is let go.
Fn<void()> whileCurrent(Fn<void()> next) {
    // The captured pointer keeps the asking model alive, so a newer model cannot get the same
    // address and pass the comparison by chance. Besides a login, another `load` also replaces the
    // model and so drops the callbacks of the earlier one.
    return [asked = state->model, next = std::move(next)] {
        if (asked && state->model == asked) next();
    };
}

// A met condition gets a highlight bar, drawn before the texts so that it lies behind them. The
// words are aligned to the left edge and the progress mark to the right.
void addRequirement(Group panel, int number, double y, const std::string& words, const std::string& mark, bool isMet) {
    if (isMet) imgMod::newImageRect(panel, art + "choose_bg.png", panelWidth - 60, 50).at(0, y);
    const char* color = isMet ? "newColor2" : "newColor10";
    uiMod::newText(panel, {text::cat(number, "、", words), 24, color}).anchor(0, 0.5).at(-270, y);
    uiMod::newText(panel, {mark, 24, isMet ? "newColor2" : "newColor11"}).anchor(1, 0.5).at(270, y);
}

// Each step starts from the success of the one before, so the second box cannot appear without a
// migrate reply to fill it. Its boxes are children of `state->group` and go away together with the
// main box.
void confirmReturn() {
    popupMod::createPromptBox(
        {.parent = state->group,
         .label = {"提  示"},
         .container = {.text = "圣上是否确定重返九州区服？"},
         .buttonType = popupMod::Buttons::confirm,
         .okListener = [] {
             model().request_migrate(
                 {.onSuccess = whileCurrent(func::whileOnThisScreen([] {
                      const BackServerModel& reply = model();
                      // If the reply gives no area id, a general label stands in for the area's
                      // name; a missing level is shown as 0.
                      const std::string area =
                          reply.areaId ? func::createAreaTxt(*reply.areaId) : std::string("区服名称");
                      popupMod::createPromptBox(
                          {.parent = state->group,
                           .label = {"提  示"},
                           .height = 420,
                           .container = {.rich = {{.content = "即将回归区服", .size = 30, .color = "newColor3"},
                                                  {.yPadding = 16},
                                                  {.content = area},
                                                  {.yPadding = 8},
                                                  {.content = text::cat("区服等级", reply.areaLv.value_or(0), "级")},
                                                  {.yPadding = 16},
                                                  {.content = "确认重返九州后无法更改", .color = "newColor11"},
                                                  {.yPadding = 4},
                                                  {.content = "预计2小时后可在新区服登录", .color = "newColor11"}}},
                           .buttonType = popupMod::Buttons::confirm,
                           .okListener = [] {
                               // Not tied to the pop-up: closing it in this second does not stop the change.
                               const auto leave = func::whileOnThisScreen([] {
                                   // The timer hangs on the parent of the main pop-up group, not
                                   // on this box's group, so it runs on after `destroy`.
                                   func::prompt("恭喜圣上回归成功");
                                   timer::after(mainPopupGroup().parent(), beforeLogin, [] {
                                       convertMod::gotoLoginScene(LoginParams{.from = "catastrophe_back_server",
                                                                              .nickName = roleRtUtils::getRoleName()});
                                   });
                               });
                               // The two guards are split on purpose: the login server is stored
                               // for as long as the model is current, while the message and the
                               // scene change also need the player to be still on this screen.
                               model().request_confirm({.onSuccess = whileCurrent([leave] {
                                                            const BackServerModel& done = model();
                                                            // The old area wins when the reply named one: with
                                                            // old area 12 and new area 30, 12 is stored. Without
                                                            // an old area it is 30.
                                                            storageMod::updateDefaultLoginServer(
                                                                done.oldAreaId ? done.oldAreaId : done.areaId);
                                                            leave();
                                                        })});
                           }});
                  }))});
         }});
}

// Runs once the conditions have arrived, since it reads the model's fields directly. Values that
// the reply left out are drawn as 0 or as not met.
void build() {
    const BackServerModel& reply = model();
    // Kept in the state so that `destroy` and the confirming boxes can reach it.
    state->group = display::newGroup(mainPopupGroup());
    const Group group = state->group;
    const Shape dim = ui::newMaskLayer(group, {.alpha = 0.6});
    (void)dim;
    const Group panel = display::newGroup(group);
    panel.at(screenMW(), screenMH());
    imgMod::newImageRect(panel, "assets/unpack/box_new/back_server_box.png", panelWidth, 960);
    imgMod::newImage(panel, art + "title.png").at(0, -440);
    myWidget::newButton(panel, {.defaultFile = "assets/unpack/button/btn_close13.png", .onRelease = destroy})
        .at(panelWidth / 2 - 40, -440);

    uiMod::newText(panel, {"回归要求", 30, "newColor3"}).at(0, -360);
    uiMod::newText(panel, {"(达到其一即可)", 22, "newColor1"}).at(0, -320);
    const bool isVip = reply.vipAchieve.value_or(false);
    const bool isCard = reply.isGod.value_or(false);
    // Repeats the activity part of `isCanBack`, because this row needs that one condition alone.
    // The two have to change together, or the row's mark could disagree with the button.
    const bool isActive = reply.minActiveDay && reply.needActive && reply.activeAchieveDay >= *reply.minActiveDay;
    addRequirement(panel, 1, -260, "达到VIP6及以上", text::cat("(", isVip ? 1 : 0, "/1)"), isVip);
    addRequirement(panel, 2, -200, "月卡/年卡/至尊月卡处于生效期", text::cat("(", isCard ? 1 : 0, "/1)"), isCard);
    // The words name the activity value to reach in a day, while the mark counts days: 1 day
    // reached out of 3 reads "(1/3)".
    addRequirement(panel, 3, -140, text::cat("任意一日活跃值达到", reply.needActive.value_or(0)),
                   text::cat("(", reply.activeAchieveDay, "/", reply.minActiveDay.value_or(0), ")"), isActive);

    const std::pair<const char*, const char*> notes[] = {
        {"回归时间", "圣上确定重返后将被即时迁出，需返回登陆界面重新进行区服选择"},
        {"区服选择", "新区服将依据圣上君王等级进行匹配"}};
    // Moves down by the measured height of each note, so longer texts push the rest along. With
    // two notes 52 high the titles stand at -60 and 52, and the dividing line, status and button
    // follow at 164, 214 and 294.
    double y = -60;
    for (const auto& [title, words] : notes) {
        uiMod::newText(panel, {title, 28, "newColor3"}).at(0, y);
        const Text line =
            uiMod::newText(panel, {words, 22, "newColor1", 520, Align::center}).anchor(0.5, 0).at(0, y + 25);
        y += 60 + line.height();
    }
    uiMod::createLine(panel, {.width = 560}).at(0, y);
    const bool isCanBack = reply.isCanBack();
    uiMod::newText(panel, {isCanBack ? "恭喜圣上已完成活跃目标，请确认重返" : "圣上尚未达到回归条件", 24,
                           isCanBack ? "newColor3" : "newColor11"})
        .at(0, y + 50);
    const Widget<myWidget::Button> button = myWidget::newButton(panel, {.normal = 18,
                                                                        .label = {"确定重返"},
                                                                        .onRelease =
                                                                            [isCanBack] {
                                                                                // The tap handler checks the result itself and does
                                                                                // not rely on the grey look to stop the tap.
                                                                                if (isCanBack) confirmReturn();
                                                                            }})
                                                .at(0, y + 130);
    button->setIsGray(!isCanBack);
}

}

// Starts the whole flow; nothing is drawn until the reply succeeds.
void load() {
    // Further calls are ignored while a request is under way, so quick repeated taps do not open
    // several boxes.
    if (state->sendShort) return;
    state->sendShort = true;
    // A new model for each request, so no field keeps a value from an earlier reply. It must be in
    // place before `whileCurrent` is called below, which captures the model current at that
    // moment.
    state->model = std::make_shared<BackServerModel>();
    // Between the return to login and the next login the model is still current: the screen that asked is not.
    model().request_comeBack({.onSuccess = whileCurrent(func::whileOnThisScreen(build)),
                              .onEnd = whileCurrent([] { state->sendShort = false; })});
}

// Removes the box and clears the handle, but leaves the model in the state. Replies still under
// way therefore count as current after the box is closed.
void destroy() {
    state->group.remove();
    state->group = {};
}

}
