#include "host/sdk/rechargeModel.hpp"

#include "engine/core/text.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/events.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "net/dataNetMod.hpp"
#include "store/recharge.hpp"

namespace rechargeModel {
namespace {

struct Order {
    Json command;
    Fn<void()> buyComplete;
};
ModuleState<std::weak_ptr<Order>> latestOrder{"scenes.recharge.model", Until::login};

void pay(const std::shared_ptr<Order>& order) {
    const auto onPaid = [order](const Json& reply) {
        goodsAwardMod::Award(readAwards(reply["Body"]["awards"]));
        func::dispatchEvent(events::goldNumChange);
        func::dispatchEvent(events::diamondNumChange);
        func::tryCall(order->buyComplete);
    };
    dataNetMod::callNewServer({.data = order->command, .isSend = true, .funcCallBack = onPaid});
}

}

void recodeTapInfo(double price, const std::string& productCode) {
    gConfigure::RechargeTime& tap = gConfigure::tRechargeTime();
    tap.money = price;
    tap.productId = productCode;
    tap.sBtnPressTime = timelib::formatTimeToStr();
}

void requirePostRechargeRecord(const std::string& record) {
    sdkFunc::adextension({.eventId = "RechargeRecord", .extProcedureData = {{"record", record}}, .isRepeat = true});
}

void request_buy(int id, const sdkFunc::RechargeProduct& rechargeInfo) {
    const auto order = std::make_shared<Order>();
    order->command =
        roleCommand("Iap.Pay", {{"id", id}, {"productId", rechargeInfo.productCode}, {"price", rechargeInfo.price}});
    *latestOrder = order;

    const Rich bill{{.content = rechargeInfo.productName, .size = 30},
                    {.yPadding = 14},
                    {.content = text::cat("¥ ", rechargeInfo.price), .size = 44, .color = "newColor2"},
                    {.yPadding = 14},
                    {.content = "模拟支付，不会产生任何费用", .size = 22, .color = "newColor19"}};
    popupMod::createPromptBox({.label = {"收银台"},
                               .container = {.rich = bill},
                               .buttonType = popupMod::Buttons::confirmAndCancel,
                               .confirmLabel = {.text = "确认支付"},
                               .cancelLabel = {.text = "取消支付"},
                               .okListener = [order] { pay(order); }});
}

void addCompleteFunc(Fn<void()> buyComplete) {
    if (const auto order = latestOrder->lock()) order->buyComplete = std::move(buyComplete);
}

}
