#include "config/gEnum/userCenter.hpp"
#include "engine/core/text.hpp"
#include "host/kit/popupMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "layer/binding/forms.hpp"
#include "lib/common/characters.hpp"
#include "lib/func/prompt.hpp"

namespace bindingGiftLayer {
namespace {

constexpr int shortestName = 2, longestName = 15;
constexpr double fieldLeft = -110, fieldWidth = 350;

void reportRefusal(RealNameForm form, std::string_view reason, std::string_view ending = {}) {
    sdkFunc::adextension(
        {"SubmitAuthFail", {{"errorInfo", text::cat("[C]", reason, form, ending, "(bindingGiftLayer)")}}});
}

/// Tells the player, and the telemetry, of the first thing that is wrong.
bool isAcceptable(const RealNameFormOptions& options, const accountModel::IdentityRequest& typed) {
    if (accountModel::checkIsTourist()) {
        if (options.form == RealNameForm::popup)
            func::prompt("游客不能进行实名绑定");
        else
            showTouristNotice(options.host);
        reportRefusal(options.form, "游客不允许实名绑定");
        return false;
    }
    if (const int length = common::ulen(typed.realName); length < shortestName || length > longestName) {
        func::prompt("您输入的姓名有误！请重新输入~");
        reportRefusal(options.form, "您输入的姓名有误", "！");
        return false;
    }
    const auto [isValid, message] = accountModel::checkInputLawful(gEnum::UserCenter::CHKTYPE_IDENTITY, typed.IDCard);
    if (!isValid) {
        func::prompt(message);
        reportRefusal(options.form, message);
    }
    return isValid;
}

void submit(const RealNameFormOptions& options, const accountModel::IdentityRequest& typed) {
    if (!isAcceptable(options, typed)) return;
    popupMod::createPromptBox({.label = {"提  示"},
                               .container = {.text = "实名信息提交后无法修改，是否确定提交？", .size = 26},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .okListener = [options, typed] { options.onConfirmed(typed); }});
}

}

Group createRealNameForm(Group parent, const RealNameFormOptions& options) {
    const Group form = display::newGroup(parent);
    const auto addRow = [&](const char* label, double y) {
        uiMod::newText(form, {label}).anchor(1, 0.5).at(fieldLeft - 6, y);
        return addField(form, options.host, {fieldLeft, y}, fieldWidth);
    };
    const bool isPopup = options.form == RealNameForm::popup;
    const TextField name = addRow(isPopup ? "姓  名：" : nameLabel, 0);
    const TextField identity = addRow(isPopup ? "身份证：" : identityLabel, fieldPitch);

    const auto onRelease = [=] { submit(options, {.realName = name.text(), .IDCard = identity.text()}); };
    myWidget::newButton(form, {.normal = 17, .label = {"提  交"}, .onRelease = onRelease}).at(0, 170);
    uiMod::newText(form, {"*实名信息提交后无法修改", 22, "newColor2"}).at(0, 230);
    return form;
}

}
