#include "host/account/accountView.hpp"

#include "host/kit/popupMod.hpp"

namespace accountView {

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
