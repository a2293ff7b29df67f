// The SDK bridge: the channel's values, telemetry, server data and recharge products. Adverts are in `adverts.hpp`.
#pragma once

#include "engine/core/json.hpp"

namespace sdkFunc {

// ---- Telemetry

struct TelemetryEvent {
    std::string eventId;
    Json extProcedureData;
    bool isRepeat = false;  ///< the same event may come many times in one launch
};

/// Fire and forget. This stand-in sends nothing, and keeps the latest events in `telemetryLog`.
void adextension(TelemetryEvent event);
/// Oldest first.
const std::vector<TelemetryEvent>& telemetryLog();
std::vector<TelemetryEvent> telemetryLog(std::string_view eventId);

// ---- The channel: the setting "channel"

std::optional<int> getAppId();
std::string getAppkey();

struct RechargeProduct {
    int id = 0;
    double price = 0;
    Count gold = 0;
    Count present = 0;  ///< extra gold
    std::string productCode;
    std::string productName;
};

namespace sdkConfClass {

std::string getDeiceID();
int getAppID();
std::string getAppkey();
int getRetailId();
/// The account's uid; not the role's guid.
std::string getUID();
/// Nothing for the game's own accounts.
std::optional<std::string> getThirdPlatformUID();

/// By product id.
const std::map<int, RechargeProduct>& getRechargeList();
/// A product with a price of 0 when there is no such id.
RechargeProduct getRechargeAmount(int productId);

}

void initRechargeList();

/// The purchase order that the store has not confirmed yet; empty when there is none.
std::string getNocheckOrder();
void keepOrder(const std::string& orderId);
void deleteOrder();

// ---- Server data

/// Fetches the route document from the setting "routeUrl", and calls back whether or not that worked.
void getServerData(Fn<void()> callback);
/// As the latest `getServerData` fetched it, not yet mapped; absent when that one failed.
const Json& routeDocument();
/// 1 while the servers are open.
int serverState();

enum class NetWork { none, wifi, mobile };
NetWork getNetWork();
/// Tells the bridge which network the game was entered on.
void setNetWorkUse(NetWork netWork);

/// Shows or hides the account system's own interface, which follows `accountTools::onVisibilityChange`.
void setAccountSysVisible(bool isVisible);

}

namespace adextensionConfig {

/// Ties the events of one launch together.
std::string& traceId();

}

namespace sdkConfig {

/// Whether that product can be bought on this channel.
bool RECHARGEAMOUNTLIST(int productId);

}
