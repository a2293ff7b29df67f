// The stand-in server without a transport: a request in, a response out.
#pragma once

#include "server/world.hpp"

namespace server {

/// Commands are posted below this path, whatever their address class.
inline constexpr std::string_view gamePath = "/game/";

Response respond(World& world, const Request& request);
/// The reply envelope for one command object. What the command granted the sender goes to `given`, and what it took
/// from him to `paid`, when they are asked.
Json execute(World& world, const Json& command, Json* given = nullptr, Json* paid = nullptr);

/// The settings that point a client at this server.
Json clientSettings(const World& world);

/// A request with the path and the query of "/photo?PostStr=a%3Bb".
Request requestFor(std::string_view target);

}
