/*
 * Leads a player through deregistering an account: the rules, the identity check, in some builds a
 * mailed code, a last confirmation and the success notice. Every box but the confirmation goes
 * through openBox, which removes the one before it. The confirmation lies on top instead, so that
 * a refusal can still be reported in the box below. enterLogoff comes first, because it stores the
 * listener that the success notice runs. recoverAccountView stands apart from this chain and
 * withdraws a deregistration.
 */
#include "layer/logoff/logoffLayer.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/account/accountTools.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "layer/logoff/box.hpp"
#include "lib/common/platform.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "modules/system/timeMod.hpp"

namespace logoffLayer {
namespace {

using namespace accountModel;

constexpr auto title = "注销账号";
constexpr int codeForLogoff = 1;
constexpr Count resendSeconds = 60;
constexpr Millis countdownInterval = 300;

struct State {
    Group currentBox;
    Fn<void()> successListener;
    UnixStamp sendEndStamp;  ///< one for both ways, and it outlives the code box
};
ModuleState<State> state{"layer.logoffLayer", Until::restart};

Box openBox(const accountView::BaseBoxOptions& options) {
    // The stored handle may be empty, or belong to a box that its own button has already removed;
    // remove() is called either way.
    state->currentBox.remove();
    const Box box(options);
    state->currentBox = box.root;
    return box;
}

void openNotice(const std::string& words) {
    const Box box = openBox({.height = 320});
    box.addText(words, 116);
    box.addButtons({{"确  认", Look::secondary, box.closer()}});
}

std::string contactOf(Way type) { return type == Way::phone ? getBindPhone() : getBindMailbox(); }

std::string maskedContactOf(Way type) {
    return type == Way::phone ? encryptionPhone(getBindPhone()) : encryptionEamil(getBindMailbox());
}

/// Asks a last time, and then deregisters. `request` brings the proof.
void confirmAndLogOff(LogoffRequest request, Fn<void()> onRefused) {
    // The caller brings only the proof: code, type and, for a sent code, recv. The login data and
    // the role's mark are the same for both callers and are filled in here.
    request.name = getLoginAccount();
    request.pwd = getAccountPwd();
    request.mark = roleRtUtils::getRoleGuid();
    // By the time a reply comes, the confirmation has removed itself, so onRefused acts with the
    // earlier box in view again.
    request.listener = [onRefused](const Json& reply) {
        reply["result"].optInteger() == 0 ? logoffSuccessView() : onRefused();
    };
    logoffConfirmView([request] { requestLogoff(request); });
}

/// Only the traditional-Chinese builds go on to a code; elsewhere the identity number stands for it.
void afterIdentityCheck(const std::string& idcard) {
    // This way needs a mailbox, which is why enterLogoff turns such builds away when none is
    // bound.
    if (common::isCHT()) return checkLogoffWayView(Way::mailbox);
    confirmAndLogOff({.code = idcard, .type = Way::phone}, [] { accountTools::showStateInfo("注销失败，请重试"); });
}

/// The button that sends a code, and then counts down to the next.
class SendButton : public View {
public:
    SendButton(Group parent, Way type) : View(parent), type(type) {
        button =
            accountUiMod::newSimpleBtn(root, {.label = {"发 送", 30}, .width = 190, .onRelease = [this] { send(); }});
        // Run at once, so that a button built while a wait is still running starts out grey.
        countDown();
    }

private:
    void send() {
        // The stamp is written without touching this button, since the reply may come after its
        // box has gone. Only the redraw uses `this`, and so it is wrapped in guard.
        const auto onSent = [startCountdown = guard([this] { countDown(); })](const Json&) {
            state->sendEndStamp = timeMod::getTime() + resendSeconds;
            startCountdown();
        };
        // Only the contact field that fits the way is filled, and the same test then picks the
        // request function.
        CodeRequest request{.account = getLoginAccount(), .requestType = codeForLogoff, .funcCallBack = onSent};
        (type == Way::phone ? request.phone : request.mail) = contactOf(type);
        type == Way::phone ? requestSMS(request) : requestMail(request);
    }

    void countDown() {
        // Worked out anew from the clock on every run, so late timers do not add up. For a code
        // sent at 1000 the stamp is 1060: at 1015 the caption counts 45, at 1060 it shows 0 and
        // stays grey, and at 1061 the button is free and the chain of timers ends.
        const Count secondsLeft = state->sendEndStamp - timeMod::getTime();
        const bool isWaiting = secondsLeft >= 0;
        button->setIsGray(isWaiting);
        button->setText(isWaiting ? text::cat(secondsLeft, "s后重发") : "发 送");
        if (isWaiting) timer::after(root, countdownInterval, [this] { countDown(); });
    }

    Way type;
    Widget<myWidget::Button> button;
};

}

void enterLogoff(Fn<void()> logoffSuccessListener) {
    // Stored before the checks below, and replaced by every later call, even by one that passes no
    // listener.
    state->successListener = std::move(logoffSuccessListener);
    if (!checkIsOfficial()) return notOfficialTipView();
    if (common::isCHT() && getBindMailbox().empty()) return unableLogoffView();
    logoffRuleView();
}

void logoffRuleView() {
    const Box box = openBox({.sTitle = title, .height = 900});
    box.addCloseButton();
    box.addLongText(noticeText(), 700);
    const auto agreement = accountUiMod::newTickBox(box.content, {"我已详细阅读并满足账号注销条件", 24}).at(-190, 745);
    // The tick is read at the press, so what counts is its state at that moment.
    const auto next = [agreement] {
        agreement->getTick() ? checkIdentityView() : accountTools::showStateInfo("请认真阅读并同意《账号注销须知》");
    };
    box.addButtons({{"下一步", Look::primary, next}});
}

void checkIdentityView() {
    const Box box = openBox({.sTitle = title, .height = 620});
    box.addCloseButton();
    box.addText("验证本账号实名登记信息", 140, Ink::heading);
    box.addText(
        "亲爱的用户，为确保您的账号安全，请提供您的实名认证的真实信息以供账号注销核验，该信息仅用于本次验证使用。", 230,
        Ink::plain, Align::left);
    const TextField name = box.addField("请输入真实姓名", 344);
    const TextField identity = box.addField("请输入身份证号码", 430);
    const auto check = [=] {
        // The identity number is copied at the press, because the listener later passes it on as
        // the code of the deregistration. Edits made while the request is under way do not reach
        // it.
        requestLogoffIdentity({.name = getLoginAccount(),
                               .pwd = getAccountPwd(),
                               .fullName = name.text(),
                               .idcard = identity.text(),
                               .listener = [idcard = identity.text()](const Json&) { afterIdentityCheck(idcard); }});
    };
    box.addButtons({{"验  证", Look::primary, check}});
}

void selectLogoffWayView() {
    const Box box = openBox({.sTitle = title, .height = 350, .isNotBackBtn = false, .backListener = logoffRuleView});
    box.addText("请选择验证方式：", 165);
    box.addButtons({{"短信验证", Look::secondary, [] { checkLogoffWayView(Way::phone); }},
                    {"邮箱验证", Look::secondary, [] { checkLogoffWayView(Way::mailbox); }}});
}

void checkLogoffWayView(Way type) {
    const Box box = openBox({.height = 320});
    box.addText(text::cat("我们将发送验证码至", type == Way::phone ? "手机号" : "邮箱"), 90);
    box.addText(maskedContactOf(type) + "，是否确认？", 140);
    box.addButtons(
        {{"取  消", Look::secondary, box.closer()}, {"确  认", Look::primary, [type] { verificationCodeView(type); }}});
}

void verificationCodeView(Way type) {
    constexpr double inputY = 270;
    const Box box = openBox({.sTitle = title, .height = 490});
    box.addCloseButton();
    box.addText((type == Way::phone ? "将发送至手机 " : "将发送至邮箱 ") + maskedContactOf(type), 144, Ink::plain,
                Align::left);
    box.addText("请输入验证码：", 202, Ink::plain, Align::left);
    const TextField code = box.addField("请输入验证码", inputY, 350);
    // The field covers x from -280 to 70. The button, 190 wide around 185, runs from 90 to 280 and
    // so ends at the right margin.
    makeView<SendButton>(box.content, type).root().at(185, inputY);
    const Text error = box.addText("*验证码错误，请重新输入", inputY + 62, Ink::warning, Align::left).setVisible(false);
    // The code is read at each press, so the player can correct it in the same box after a
    // refusal.
    const auto submit = [=] {
        confirmAndLogOff({.code = code.text(), .type = type, .recv = contactOf(type)},
                         [error] { error.setVisible(true); });
    };
    box.addButtons({{"提交申请", Look::secondary, submit}});
}

void logoffConfirmView(Fn<void()> confirmListener) {
    // Made directly and not by openBox: the current box stays open and stays in the state, until
    // the success notice replaces it.
    const Box box({.sTitle = title, .height = 700});
    box.addCloseButton();
    box.addLongText(confirmationText(), 566);
    const auto confirm = [box, confirmListener] {
        // Removed first, so that it does not cover what the listener goes on to show.
        box.root.remove();
        func::tryCall(confirmListener);
    };
    // The other way round from every other box, so that nobody confirms out of habit.
    box.addButtons({{"确认注销账号", Look::secondary, confirm}, {"取  消", Look::primary, box.closer()}});
}

void logoffSuccessView() {
    const Box box = openBox({.sTitle = "温馨提示", .height = 620});
    box.addLongText(successText(), 486);
    const auto finish = [box] {
        box.root.remove();
        // A copy is called, because the listener may enter the deregistration again, which
        // overwrites the stored one while it is still running.
        func::tryCall(Fn<void()>(state->successListener));
    };
    box.addButtons({{"确  认", Look::primary, finish}});
}

void unableLogoffView() { openNotice("您当前尚未绑定手机号或邮箱，暂时无法注销账号，可前往账号安全绑定。"); }

void notOfficialTipView() {
    openNotice("亲爱的圣上，因为您下载的是非官方版，无法通过验证码注销，您可以联系客服进行账号注销。");
}

void recoverAccountView(std::optional<Count> surplusTime) {
    const Box box = openBox({.height = 320});
    box.addText("该账号在注销保护期内，可选择恢复账号。", 90);
    // Without a known time cdTimeFormat returns an empty text, and only the caption is left.
    box.addText("保护期倒计时：" + cdTimeFormat(surplusTime), 146, Ink::heading);
    const auto onRestored = [box](const Json&) {
        func::prompt("恢复账号成功");
        box.root.remove();
        sdkFunc::setAccountSysVisible(true);
    };
    const auto recover = [onRestored] {
        requestRecover({getLoginAccount(), getAccountPwd(), roleRtUtils::getRoleGuid(), onRestored});
    };
    box.addButtons({{"取  消", Look::secondary, box.closer()}, {"恢复账号", Look::primary, recover}});
}

}
