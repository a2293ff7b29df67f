/*
 * Answers the game's questions about the channel, the device, the account, the network and the
 * goods on sale, mostly from settings and other modules. It also keeps three things itself: a
 * bounded telemetry log, the product list, filled on first use, and the last route document,
 * fetched by getServerData. These last as long as the process, while a pending route request ends
 * with a restart.
 */
#include "host/sdk/sdkFunc.hpp"

#include <deque>

#include "engine/core/dataModules.hpp"
#include "engine/core/logging.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/net/http.hpp"
#include "engine/platform/environment.hpp"
#include "host/account/accountModel.hpp"
#include "host/account/accountTools.hpp"
#include "host/account/localAccountFile.hpp"
#include "launch/rt.hpp"
#include "net/netModule.hpp"

namespace {

constexpr std::size_t telemetryLogLength = 500;
/// What the log holds in all, by the length of its events as JSON text: the oldest go first, and an event that alone
/// outweighs it is not kept.
constexpr std::size_t telemetryLogBytes = 4 << 20;
/// A text of an event keeps this much of its start. A report tells of a reply by less, and an error log of the last
/// replies by less than this.
constexpr std::size_t longestText = 1 << 20;
constexpr int serverDataTimeoutMs = 5000;
constexpr std::string_view uncheckedOrderKey = "nocheckOrder";

// Events and weights match one to one whenever adextension returns, and weight is the sum of the
// weights. Change them together, or the limits no longer hold.
struct Telemetry {
    std::vector<sdkFunc::TelemetryEvent> events;
    std::deque<std::size_t> weights;  ///< of each event, in the same order
    std::size_t weight = 0;           ///< of them all
    std::string traceId;
};
ModuleState<Telemetry> telemetry{"sdks.configs.adextensionConfig", Until::process};

struct State {
    std::map<int, sdkFunc::RechargeProduct> products;
    Json routeDocument;
};
ModuleState<State> state{"sdks.sdkfunc.sdkfunc", Until::process};
/// Those who ask for server data belong to the game, and a restart takes them away.
ModuleState<std::monostate> requests{"sdks.sdkfunc.requests", Until::restart};

const Json& channel() { return setting("channel"); }

// Walks arrays and objects to any depth and shortens long strings in place. Keys, numbers and
// other values stay as they are.
void cutTexts(Json& value) {
    if (value.isArray()) {
        for (Json& item : value.editItems()) cutTexts(item);
    } else if (value.isObject()) {
        for (auto& [key, member] : value.editMembers()) cutTexts(member);
    } else if (value.isString()) {
        const std::string content = value.string();
        if (content.size() > longestText) value = text::startOf(content, longestText);
    }
}

// The trace id and other fields are not counted: an id of 14 characters with data of 30 as text
// weighs 44.
std::size_t weightOf(const sdkFunc::TelemetryEvent& event) {
    return event.eventId.size() + event.extProcedureData.dump().size();
}

}

namespace sdkFunc {

void adextension(TelemetryEvent event) {
    // Cutting comes before weighing, so an event with one huge text can still fit into the log.
    cutTexts(event.extProcedureData);
    const std::size_t weight = weightOf(event);
    // An event above the limit would make the loop below drop every event, itself included.
    // Turning it away here also ensures that the loop stops before weights is empty.
    if (weight > telemetryLogBytes) return;
    Telemetry& log = *telemetry;
    log.events.push_back(std::move(event));
    log.weights.push_back(weight);
    log.weight += weight;
    std::size_t dropped = 0;
    // The events stay in place while the loop counts how many must go, and are then erased in one
    // move. With 501 events of little weight, 501 - 0 exceeds 500 and one is dropped; 501 - 1 does
    // not, and the loop ends.
    for (; log.events.size() - dropped > telemetryLogLength || log.weight > telemetryLogBytes; ++dropped) {
        log.weight -= log.weights.front();
        log.weights.pop_front();
    }
    log.events.erase(log.events.begin(), log.events.begin() + static_cast<std::ptrdiff_t>(dropped));
}

const std::vector<TelemetryEvent>& telemetryLog() { return telemetry->events; }

// The matching events are a copy, unlike the whole log above, whose reference changes with the
// next event.
std::vector<TelemetryEvent> telemetryLog(std::string_view eventId) {
    std::vector<TelemetryEvent> matching = telemetry->events;
    std::erase_if(matching, [eventId](const TelemetryEvent& event) { return event.eventId != eventId; });
    return matching;
}

std::optional<int> getAppId() { return channel()["appId"].optInteger(); }
std::string getAppkey() { return channel()["appKey"].string(); }

namespace sdkConfClass {

std::string getDeiceID() { return environment().device.id; }
// Here a missing id becomes 0, while getAppId lets the caller tell the two apart.
int getAppID() { return getAppId().value_or(0); }
std::string getAppkey() { return sdkFunc::getAppkey(); }
int getRetailId() { return retailId(); }
std::string getUID() { return accountModel::account().uid; }
std::optional<std::string> getThirdPlatformUID() { return accountModel::account().thirdPlatformUid; }

const std::map<int, RechargeProduct>& getRechargeList() {
    // An empty list counts as not yet read, so callers need no initRechargeList beforehand.
    if (state->products.empty()) initRechargeList();
    return state->products;
}

RechargeProduct getRechargeAmount(int productId) { return valueOr(getRechargeList(), productId); }

}

void initRechargeList() {
    // Emptying first keeps products that the settings no longer name from staying in the list.
    state->products.clear();
    for (const auto& [id, row] : dataModule("settings/rechargeProducts").byId()) {
        state->products[id] = {.id = id,
                               .price = row["price"].number(),
                               .gold = row["gold"].count(),
                               .present = row["present"].count(),
                               .productCode = row["code"].string(),
                               .productName = row["name"].string()};
    }
}

std::string getNocheckOrder() { return localAccountFile::get()[uncheckedOrderKey].string(); }
// There is a single key, so keeping another order replaces the one before, and deleteOrder needs
// no id.
void keepOrder(const std::string& orderId) { localAccountFile::set(orderId, uncheckedOrderKey); }
void deleteOrder() { localAccountFile::set({}, uncheckedOrderKey); }

void getServerData(Fn<void()> callback) {
    const HttpRequest request{.url = setting("routeUrl").string(),
                              .timeoutMs = serverDataTimeoutMs,
                              .largestResponse = netModule::largestBody};
    http::request(requests, request, [callback = std::move(callback)](const HttpResponse& response) {
        const netModule::ReplyBudget budget;
        const Json document = netModule::parseReply(response.response, response.response.size()).value_or(Json());
        // A failed request, an unreadable reply or one without a "url" array clears the document,
        // even if an earlier one was good. The callback runs in each of these cases, so it must
        // look at routeDocument to learn how the request went.
        state->routeDocument = response.isOk() && document["url"].isArray() ? document : Json();
        if (callback) callback();
    });
}

const Json& routeDocument() { return state->routeDocument; }

// With no document, or none that gives a state, the answer is 1.
int serverState() { return state->routeDocument["other"]["serverState"].integer(1); }

NetWork getNetWork() {
    const ConnectionStatus status = http::connectionStatus();
    // The connection is tested first, since otherwise a device that is offline would be reported
    // as being on Wi-Fi.
    if (!status.isConnected) return NetWork::none;
    return status.isMobile ? NetWork::mobile : NetWork::wifi;
}

void setNetWorkUse(NetWork netWork) { logging::print("network in use: ", netWork); }

void setAccountSysVisible(bool isVisible) { accountTools::setVisible(isVisible); }

}

// Callers get the stored text itself and set the id by assigning to it.
std::string& adextensionConfig::traceId() { return telemetry->traceId; }

bool sdkConfig::RECHARGEAMOUNTLIST(int productId) {
    return sdkFunc::sdkConfClass::getRechargeList().contains(productId);
}
