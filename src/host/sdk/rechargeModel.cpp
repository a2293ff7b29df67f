/*
 * Runs purchases and the old recharge screen's requests against the game server. request_buy makes
 * an order and asks in a box; on confirmation pay sends the order's command, and the reply credits
 * the gold before any callback hears of it. The last order and the screen's callbacks are kept in
 * module state until login, so callers can attach to them after a purchase has begun.
 */
#include "host/sdk/rechargeModel.hpp"

#include "engine/core/text.hpp"
#include "host/kit/popupMod.hpp"
#include "lib/func/events.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "net/dataNetMod.hpp"
#include "net/mappings/mappings.hpp"
#include "store/recharge.hpp"
#include "store/settings/recharge.hpp"

namespace rechargeModel {
namespace {

// The box's listener and then the reply's callback share ownership of the order.
struct Order {
    Json command;
    Fn<void()> buyComplete;
};
// A weak pointer does not keep the order alive: once the last callback that owns it is gone,
// addCompleteFunc finds nothing to attach to.
ModuleState<std::weak_ptr<Order>> latestOrder{"scenes.recharge.model", Until::login};

struct Screen {
    LocalOrderCheck callbacks;
    bool hasCompleted = false;  ///< a purchase completed since the last look
    Privileges privileges;
    // What getVipAwards returns for an unknown level, as it must hand out a reference to something
    // that lasts.
    VipAward none;
};
ModuleState<Screen> screen{"old_scenes.recharge.model", Until::login};

/// The numeric commands keep their fields beside `Stat`.
void legacy(const std::string& cmd, Json fields, Fn<void(const Json& reply)> onReply,
            Fn<void(const Json&)> onRefused = {}) {
    dataNetMod::callNewServer({.data = roleCommand(cmd, std::move(fields)),
                               .isSend = true,
                               .funcCallBack = std::move(onReply),
                               .errorCallBack = std::move(onRefused)});
}

/// What a credited order brought: its gold, and the player's recharge standing.
void takeCredit(const Json& body) {
    goodsAwardMod::Award(readAwards(body["awards"]));
    mappings::mapRechargeStanding(body);
}

/// A purchase has completed: the screen that shows the player's gold and standing draws them again.
void tellCompleted() {
    screen->hasCompleted = true;
    func::tryCall(screen->callbacks.buyComplete);
    screen->hasCompleted = false;
}

/// An order verified again is credited then, as its payment would have been.
void confirmOrder(const OrderCheck& order) {
    legacy("Order.SyncOrder", {{"orderId", order.orderId}}, [afterFunc = order.afterFunc](const Json& reply) {
        takeCredit(reply["Body"]);
        func::tryCall(afterFunc);
        if (!reply["Body"]["awards"].empty()) tellCompleted();
    });
}

void pay(const std::shared_ptr<Order>& order) {
    // buyComplete is read from the order when the reply comes, so one set after the request went
    // out is still called. The credit comes first, so that both callbacks see the new gold and
    // standing.
    const auto onPaid = [order](const Json& reply) {
        takeCredit(reply["Body"]);
        func::tryCall(order->buyComplete);
        tellCompleted();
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

// The order is remembered before the box appears, so addCompleteFunc can follow this call
// directly. Nothing is sent to the server until the player confirms.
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
    // A second call for the same order replaces the first callback.
    if (const auto order = latestOrder->lock()) order->buyComplete = std::move(buyComplete);
}

}

namespace rechargeModel {

void request_buy(int id) { request_buy(id, sdkFunc::sdkConfClass::getRechargeAmount(id)); }

void checkLocalOrder(LocalOrderCheck callbacks) {
    screen->callbacks = std::move(callbacks);
    // The exchange lowers the flag before the call, so one completed purchase is not reported
    // twice through it.
    if (std::exchange(screen->hasCompleted, false)) func::tryCall(screen->callbacks.buyComplete);
}

void cleanCompleteFunc() { screen->callbacks = {}; }

void request_4012(bool isRefresh) {
    legacy("4012", {}, [isRefresh](const Json& reply) {
        // A reply without orders gives null, which is stored as an empty array so that readers of
        // the list find a list. The callback is the one registered when the reply arrives, not
        // when the request was made.
        gConfigure::orderInfo() = reply["orderInfo"].isNull() ? Json::array() : reply["orderInfo"];
        func::tryCall(screen->callbacks.showOrderFunc, isRefresh);
    });
}

// All three checks take the same way, and only orderId and afterFunc count in it.
void testOrderCheck(OrderCheck order) { confirmOrder(order); }
void newAPPchecking(OrderCheck order) { confirmOrder(order); }
void deleRecharge(OrderCheck order) { confirmOrder(order); }
bool isAppRecharge() { return true; }

void getAuthenticState(Fn<void(int state)> onSuccess, Fn<void(const Json& reply)> onFailed) {
    legacy(
        "Iap.Filtrate", {},
        [onSuccess](const Json& reply) { func::tryCall(onSuccess, reply["Body"]["authentic"].integer(1)); }, onFailed);
}

// The reference points into the stored privileges, so do not keep it across a reply to
// request_6400, which replaces them. On a miss the spare award is emptied first, lest changes made
// through an earlier reference show up here.
VipAward& getVipAwards(int lv) {
    const auto award = screen->privileges.awards.find(lv);
    if (award != screen->privileges.awards.end()) return award->second;
    screen->none = {};
    return screen->none;
}

void request_6400(Fn<void(const Privileges&)> onSuccess) {
    legacy("6400", {}, [onSuccess](const Json& reply) {
        // The privileges are gathered apart and then stored as a whole, so levels that the new
        // reply does not name disappear.
        Privileges privileges{.vipLv = reply["vipLv"].integer()};
        for (const auto& [level, lines] : reply["vipInfo"].byId()) {
            Rich rich;
            for (const Json& line : lines) {
                rich.push_back({.content = line["content"].string(), .color = line["color"].string()});
                // Each line of text is followed by a gap of 8, the last one too.
                rich.push_back({.yPadding = 8});
            }
            privileges.vipInfo[static_cast<int>(level)] = rich;
        }
        for (const auto& [level, record] : reply["awards"].byId())
            privileges.awards[static_cast<int>(level)] = {readAwards(record["award"]), record["isGet"].integer()};
        screen->privileges = privileges;
        func::tryCall(onSuccess, screen->privileges);
    });
}

int getEnvoyVip() { return gSetting::envoyVip(); }

// Only the awards are paid out here; the isGet of the stored box is not changed.
void request_6401(int lv, Fn<void()> onSuccess) {
    legacy("6401", {{"lv", lv}}, [onSuccess](const Json& reply) {
        goodsAwardMod::Award(readAwards(reply["awards"]));
        func::tryCall(onSuccess);
    });
}

}
