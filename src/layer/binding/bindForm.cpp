/*
 * Runs the form that binds a phone or a mailbox to the account: one button asks for a verification
 * code, the other sends the code along with the credentials. Both pass through the same address
 * check, which decides between phone and mail. The time when the next code may be asked for lies
 * in the layer's model and not in the form, so a form opened again goes on with the countdown.
 */
#include "config/gEnum/userCenter.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "layer/binding/forms.hpp"
#include "layer/model.hpp"
#include "lib/func/prompt.hpp"
#include "lib/timelib/timelib.hpp"

namespace bindingGiftLayer {
namespace {

using accountModel::BindType;
using accountModel::checkInputLawful;
using enum gEnum::UserCenter;

constexpr Count coolingSeconds = 60;
constexpr double formWidth = 500, sendWidth = 190;
constexpr auto sendCaption = "发送验证码";

class BindForm : public View {
public:
    BindForm(Group parent, BindFormOptions formOptions) : View(parent), options(std::move(formOptions)) {
        const double left = -formWidth / 2;
        address = addField(root, options.host, {left, 0}, formWidth,
                           options.isMailOnly ? "请输入邮箱" : "请输入手机号码或邮箱");
        // The code field is 500 - 190 - 14 = 296 wide, which leaves a gap of 14 before the button
        // at the right edge.
        code = addField(root, options.host, {left, fieldPitch}, formWidth - sendWidth - 14, "请输入验证码");
        sendButton = myWidget::newButton(root, {.normal = 18,
                                                .label = {sendCaption, 24},
                                                .width = sendWidth,
                                                .height = 56,
                                                .onRelease = [this] { requestCode(); }})
                         .at((formWidth - sendWidth) / 2, fieldPitch);
        myWidget::newButton(root, {.label = {"确  定"}, .onRelease = [this] { bind(); }}).at(0, 170);
        // With 25 seconds left the button starts grey at 25; a stamp in the past gives a negative
        // number, which `countDown` treats as no wait.
        countDown(layerModel::coolingTime() - timelib::getCurrentStamp());
    }

private:
    /// What the typed address is; nothing, once the player has been told why he cannot go on.
    std::optional<BindType> checkAddress() const {
        if (accountModel::checkIsTourist()) {
            showTouristNotice(options.host);
            return {};
        }
        const std::string typed = address.text();
        const auto asPhone = checkInputLawful(CHKTYPE_PHONE, typed);
        const auto asMail = checkInputLawful(CHKTYPE_MAIL, typed);
        // A phone number wins over a mail address, unless the form takes mail only.
        if (asPhone.isValid && !options.isMailOnly) return BindType::phone;
        if (asMail.isValid) return BindType::mailbox;

        // The message follows what the player seems to have meant: an "@" gets the mail message, a
        // number the phone message, and anything else the general one.
        if (options.isMailOnly || text::contains(typed, "@"))
            func::prompt(asMail.message);
        else
            func::prompt(text::toNumber(typed) ? asPhone.message : "您输入的手机号码或邮箱有误！请重新输入~");
        return {};
    }

    void requestCode() {
        const auto kind = checkAddress();
        if (!kind) return;
        // The stamp is written even if the form has closed before the reply; only the countdown
        // touches the form, so only it is guarded.
        const auto onSent = [startCountdown = guard([this] { countDown(coolingSeconds); })](const Json&) {
            layerModel::coolingTime() = timelib::getCurrentStamp() + coolingSeconds;
            startCountdown();
        };
        const std::string& account = credentials().account;
        if (kind == BindType::phone && !accountModel::checkIsOverseasVs())
            accountModel::requestSMS({.account = account, .phone = address.text(), .funcCallBack = onSent});
        else
            accountModel::requestMail({.account = account, .mail = address.text(), .funcCallBack = onSent});
    }

    // Calls itself once a second until it reaches 0, where the caption returns and no timer is
    // started. Cancelling first keeps a second chain from running beside the old one.
    void countDown(Count seconds) {
        tick.cancel();
        sendButton->setIsGray(seconds > 0);
        sendButton->setText(seconds > 0 ? text::cat(seconds, "s后发送") : sendCaption);
        if (seconds > 0) tick = timer::after(root, 1000, [this, seconds] { countDown(seconds - 1); });
    }

    // The address is checked anew, since it may have been edited after the code was requested.
    void bind() const {
        const auto kind = checkAddress();
        if (!kind) return;
        if (const auto check = checkInputLawful(CHKTYPE_CODE, code.text()); !check.isValid) {
            func::prompt(check.message);
            return;
        }
        // `onBound` is copied into the callback, not reached through `this`, because the reply may
        // come after the form is gone. Just one of `phone` and `mail` is filled, by the kind found
        // above.
        accountModel::BindRequest request{.code = code.text(),
                                          .account = credentials().account,
                                          .password = credentials().password,
                                          .bindType = *kind,
                                          .funcCallBack = [onBound = options.onBound](const Json&) { onBound(); }};
        (kind == BindType::phone ? request.phone : request.mail) = address.text();
        accountModel::requestBindAccount(request);
    }

    BindFormOptions options;
    TextField address;
    TextField code;
    Widget<myWidget::Button> sendButton;
    Timer tick;
};

}

Group createBindForm(Group parent, const BindFormOptions& options) {
    return makeView<BindForm>(parent, options).root();
}

}
