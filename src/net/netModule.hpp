// The transport: one command object becomes one HTTP POST to the right game server.
#pragma once

#include "engine/core/json.hpp"
#include "engine/net/httpTransport.hpp"

namespace netModule {

/// What one reply may add to the process's memory on its way in: the body as it arrived, the text deciphered and
/// unpacked from it, and the values parsed from that. A reply that would cost more is undecodable. A ranking of 10 MB
/// on the wire unpacks to 31 MB of text and takes about 480 MB in all, which this leaves room for.
constexpr std::size_t replyBudget = std::size_t{768} << 20;

struct Request {
    Json data;  ///< the stamped command object
    /// Called once, with the response and the request as it left; never after a restart.
    Fn<void(const HttpResponse&, const HttpRequest&)> listener;
    bool isNewServer = false;  ///< to the "newServer" class, whatever the command's name
    bool isNotPrint = false;
    bool longWaitTime = false;  ///< a time-out of 30 s instead of 10 s
};

void request(Request params);

/// The address class that a command goes to.
std::string_view getUrlKey(std::string_view cmd, bool isNewServer);

}
