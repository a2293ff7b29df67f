#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/account/accountUI.hpp"
#include "host/controllers/playTimeController.hpp"
#include "host/kit/imgMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/screen.hpp"
#include "layer/binding/bindingGiftLayer.hpp"
#include "layer/binding/forms.hpp"
#include "layer/model.hpp"
#include "layer/verify/verify.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "store/recharge.hpp"

namespace bindingGiftLayer {
namespace {

constexpr Size boxSize{620, 600};
constexpr Point closePlace{boxSize.width / 2 - 24, 24 - boxSize.height / 2};
constexpr double keyboardLift = 300;

void checkPlayTime() {
    layerModel::requestAntiAddictionVerify(accountModel::getLoginAccount(), [](const Json& body) {
        using playTimeController::OpenTypeEunm;
        if (!body.exists()) return;
        playTimeController::init(body);
        const auto tipType = body["tipType"].as(OpenTypeEunm::NO_PROMPT);
        if (body["tipType"].isNumber() && tipType != OpenTypeEunm::NO_PROMPT)
            playTimeController::createLimitView(tipType, "", "", [] {});
    });
}

void registerName(accountModel::IdentityRequest request, const RealNameOptions& options, Fn<void()> close) {
    request.account = accountModel::getLoginAccount();
    request.password = accountModel::getAccountPwd();
    request.uid = options.uid.value_or("");
    request.funcCallBack = [options, close](const Json& reply) {
        close();
        func::prompt("恭喜圣上，您的实名信息已登记成功！");
        gConfigure::awardPackageState().realNameAward = gConfigure::AccountAward::claimable;
        func::tryCall(options.submitListener, reply);
        if (options.isAutoLogic)
            globalFunction::judgeShowVerify({globalFunction::JudgeType::registration, accountUI::onRelease});
        checkPlayTime();
    };
    if (options.isRecharge) return accountModel::requestIdentity_2(request);
    if (options.uid) return accountModel::requestUidIdentity(request);
    accountModel::requestIdentity(request);
}

class RealNamePopup : public View {
public:
    RealNamePopup(Group parent, const RealNameOptions& options) : View(parent), closeListener(options.closeListener) {
        uiMod::createMaskLayer(root, {.alpha = options.alpha}).setSize(2 * screenW(), 2 * screenH()).at(0, 0);
        content = display::newGroup(root);
        addNotice();
        addCloseButton(options.isHideCloseBtn);
        const auto onConfirmed = [options, close = guard([this] { this->close(); })](auto request) {
            registerName(std::move(request), options, close);
        };
        createRealNameForm(content, {.host = {root, content, keyboardLift}, .onConfirmed = onConfirmed}).at(0, 0);
        countDown(options.nCoolTime);
    }

private:
    void addNotice() const {
        uiMod::createRegularNinePatchImage(
            content,
            {.imgPath = "assets/unpack/box_draw/bind_box.png", .width = boxSize.width, .height = boxSize.height});
        imgMod::newImage(content, "assets/unpack/title/realname_binding.png").at(0, -240);
        uiMod::createLine(content, {.normal = 7, .width = 500}).at(0, -196);
        const Rich notice = {{"根据国家相关要求，"},
                             {.content = "所有网络游戏用户须登记本人有效实名信息进行实名认证", .color = "newColor2"},
                             {"。请尽快完成实名认证"}};
        uiMod::richText(content, notice, {.width = 460, .size = 24, .lineSpacing = 8}).at(0, -114);
    }

    void addCloseButton(bool isHidden) {
        closeButton = myWidget::newButton(content, {.defaultFile = "assets/unpack/button/btn_close6.png",
                                                    .onRelease = [this] { close(); }})
                          .at(closePlace)
                          .setVisible(!isHidden);
        closeButton.setRotation(-30);
        countdown = display::newGroup(content).at(closePlace);
        display::newCircle(countdown, 30).setFillColor(Color::black()).setAlpha(0.8);
        secondsLeft = uiMod::newText(countdown, {"", 30, "newColor8"});
    }

    void countDown(int seconds) {
        closeButton->setIsGray(seconds > 0);
        secondsLeft.setText(text::cat(seconds, "s"));
        countdown.setVisible(seconds > 0);
        if (seconds > 0) tick = timer::after(root, 1000, [this, seconds] { countDown(seconds - 1); });
    }

    void close() const {
        tick.cancel();
        closeListener ? closeListener() : root.remove();
    }

    Fn<void()> closeListener;
    Group content;
    Widget<myWidget::Button> closeButton;
    Group countdown;
    Text secondsLeft;
    Timer tick;
};

}

Group createBindRealNameView(Group parent, const RealNameOptions& options) {
    sdkFunc::adextension({"RealNameAuthentication"});
    return makeView<RealNamePopup>(parent, options).root();
}

}
