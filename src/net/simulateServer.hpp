// Answers a command from the fixtures instead of a game server, so that a screen can run without the servers.
#pragma once

#include "engine/core/json.hpp"
#include "engine/net/httpTransport.hpp"

namespace simulateServer {

struct Request {
    Json data;  ///< the stamped command object
    Fn<void(const HttpResponse&)> listener;
    bool longWaitTime = false;
};

/// Calls the listener once, after the fixture's response time; a time beyond the time-out is a transport failure.
void fakeRequest(Request request);
bool hasFixture(std::string_view cmd);

}
