// The push channel: token, authentication, heartbeat, labels and reconnection.
#pragma once

#include "engine/core/json.hpp"
#include "net/fireflyConnect.hpp"

namespace pushServiceMod {

/// Opens the channel for the player who has logged in, if the switches ask for one and none exists yet.
void initService();

struct Params {
    int appId = 0;
    std::string appkey;
    int serverId = 0;
    std::string rid;
    fireflyConnect::ConnectParams connectParams;
    bool notCleanLabel = false;  ///< keep the labels of before

    Fn<void()> sesErrListener;                                  ///< the push server has ended the session
    Fn<void(const Json& info)> staCapListener;                  ///< a capability notice
    Fn<void(const Json& id, const Json& body)> msgDisListener;  ///< a message for this server and app
    Fn<void()> recErrListener;                                  ///< reconnecting has been given up
    Fn<void()> socCreSucListener;                               ///< connected, not yet authenticated
};

/// Drops any connection, asks the game server for a token and then connects.
void init(Params oldParams);
void clean();
/// Connected, reconnecting or given up: only `clean` ends it.
bool hasConnection();

/// Labels are remembered, and subscribed again after every authentication.
void addPushLabel(const std::string& label);
void removePushLabel(const std::string& label);

}
