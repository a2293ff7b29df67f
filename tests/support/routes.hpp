// For tests that talk to the server without logging in.
#pragma once

#include "net/routeRtUtils.hpp"
#include "server/dispatch.hpp"
#include "support/testServer.hpp"

/// Makes the first entry of the server's route document the current one; `changes` replace fields of the document.
inline void installRoutes(server::World& world, const Json& changes = {}) {
    Json document = Json::parse(respond(world, {.path = "/route"}).body).value();
    routeRtUtils::mapRouteData(document.merge(changes));
    routeRtUtils::setRouteData(document);
    routeRtUtils::setCurRouteId(1);
}

inline void installRoutes(TestServer& server, const Json& changes = {}) { installRoutes(server.world(), changes); }
