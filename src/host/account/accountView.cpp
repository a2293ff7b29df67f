#include "host/account/accountView.hpp"

#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"

namespace accountView {

BaseBox createBaseBox(Group parent, const BaseBoxOptions& options) {
    const Group box = display::newGroup(parent).at(screenMW(), screenMH());
    uiMod::createMaskLayer(box, {.alpha = options.alpha}).at(0, 0);
    const Image rectBg = imgMod::newKitImage(box, "panel", {options.width, options.height});
    const double titleY = 52 - options.height / 2;
    if (!options.sTitle.empty()) {
        uiMod::strokeText(box, {options.sTitle, 34, "newColor2"}).at(0, titleY);
        uiMod::createLine(box, {.normal = 7, .width = options.width - 80}).at(0, titleY + 40);
    }
    if (!options.isNotBackBtn) {
        myWidget::newButton(box, {.defaultFile = "sdks/accountSys/image/back.png", .onRelease = options.backListener})
            .at(52 - options.width / 2, titleY);
    }
    return {box, rectBg};
}

Group createBindPromptBox(Group parent, const BindPromptOptions& options) {
    return popupMod::createPromptBox({.parent = parent,
                                      .label = {"温馨提示"},
                                      .container = {.text = options.content.empty() ? touristNotice : options.content},
                                      .buttonType = popupMod::Buttons::confirm})
        .setName(options.fromScene);
}

Group createRechargeRealNameBox(Group parent, int style, Fn<void()> cancelListener) {
    const char* words = style == 1 ? "建议圣上先完成实名认证，再行充值。" : "完成实名认证后方可充值。";
    return popupMod::createPromptBox({.parent = parent,
                                      .label = {"实名认证"},
                                      .container = {.text = words},
                                      .buttonType = popupMod::Buttons::confirmAndCancel,
                                      .hideClose = true,
                                      .confirmLabel = {.text = "知道了"},
                                      .cancelLabel = {.text = "暂不认证"},
                                      .cancelListener = std::move(cancelListener)});
}

Group createRechargeLimitBox(Group parent) {
    return popupMod::createPromptBox({.parent = parent,
                                      .label = {"充值限额"},
                                      .container = {.text = "充值金额已达上限，暂时无法继续充值。"},
                                      .buttonType = popupMod::Buttons::confirm});
}

}
