// Catches what no code handled: keeps it in a log file, reports it, and lets the player quit or go on.
#pragma once

#include "engine/core/json.hpp"

namespace errorMgr {

void init();

struct SendOptions {
    Json sendData;            ///< absent: the saved log, if it has not been sent yet
    bool isIgnoreKg = false;  ///< send even while the switch "errorLog" is off
};
void sendError(const SendOptions& options = {});
/// At the launch, before any switch is known: uploads a log that an earlier run saved and did not send.
void sendLogOfLastRun();

/// The latest exchanges with the servers, without their secrets; absent before the first login.
Json lastRequests();

}
