/*
 * Keeps a deadline for the stay and sends the player to the login scene once it has passed. init()
 * turns the reply's remaining seconds into the deadline and starts a check that repeats every
 * minute; actionAntiAddiction() makes the same check at once. Both ways lead to checkDeadline(),
 * which puts up the notice.
 */
#include "host/controllers/playTimeController.hpp"

#include "engine/core/clocks.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/timer.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "modules/navigation/convertMod.hpp"

namespace playTimeController {
namespace {

constexpr Millis checkInterval = 60'000;

struct State {
    /// In uptime: time in the background is not time played.
    std::optional<Millis> deadline;
    Timer repeatingCheck;
};
// The login reply that sets the limit comes before the data store is made, so this state must outlast that.
ModuleState<State> state{"scenes.realnameNotadultLimt.controller", Until::restart};

struct Notice {
    std::string title;
    std::string content;
};

Notice noticeFor(OpenTypeEunm openType) {
    switch (openType) {
        case OpenTypeEunm::NEED_REALNAME: return {"实名认证", "您的账号尚未实名认证，游戏时间将受到限制。"};
        case OpenTypeEunm::TIME_USED_UP: return {"防沉迷提示", "您今日的游戏时间已用完，请合理安排作息。"};
        case OpenTypeEunm::RECHARGE_REALNAME: return {"实名认证", "完成实名认证后才能充值。"};
        default: return {"防沉迷提示", "您的账号已纳入防沉迷系统，游戏时间与充值将受到限制。"};
    }
}

void checkDeadline() {
    if (!state->deadline || clocks::uptime() < *state->deadline) return;
    // Dropped before the notice opens, so that later checks return at once and one deadline gives
    // one notice.
    state->deadline.reset();
    clearTimer();
    createLimitView(OpenTypeEunm::TIME_USED_UP);
}

void startRepeatingCheck() {
    clearTimer();
    if (state->deadline) state->repeatingCheck = timer::every(state, checkInterval, checkDeadline);
}

}

void init(const Json& reply) {
    state->deadline.reset();
    // A reply without remainTime lifts the earlier limit. With 90 the deadline lies 90,000 ms
    // ahead, and the repeating check may notice it up to a minute late.
    if (reply.has("remainTime")) state->deadline = clocks::uptime() + reply["remainTime"].number() * 1000;
    startRepeatingCheck();
}

void createLimitView(OpenTypeEunm openType, const std::string& title, const std::string& content,
                     Fn<void()> onContinue) {
    const Notice usual = noticeFor(openType);
    // Replaces whatever the caller passed: once the time is used up, confirming leads to the login
    // scene and the caller's own step does not run.
    if (openType == OpenTypeEunm::TIME_USED_UP) onContinue = [] { convertMod::gotoLoginScene(); };
    popupMod::createPromptBox({
        .parent = mainPopupGroup(),
        .label = {title.empty() ? usual.title : title},
        .container = {.text = content.empty() ? usual.content : content},
        .buttonType = popupMod::Buttons::confirm,
        .hideClose = true,
        .okListener = onContinue,
    });
}

void actionAntiAddiction(const Check& check) {
    if (check.isFirstReq) startRepeatingCheck();
    checkDeadline();
    // Runs even when the check has just put up the notice; it does not wait for the player to
    // confirm.
    func::tryCall(check.onComplete);
}

void clearTimer() { state->repeatingCheck.cancel(); }

}
