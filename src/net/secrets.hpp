// Copies of commands and replies that are fit for a log, a file or an error report.
#pragma once

#include "engine/core/json.hpp"
#include "engine/net/httpTransport.hpp"

/// Every session, token and password field, at any depth, keeps its name and loses its value.
namespace secrets {

Json blanked(const Json& value);
/// For a text that holds JSON, even behind a prefix or cut short. Cipher text comes back as it is.
std::string blankedText(std::string_view content);

/// {url, body, headers, timeout}: the `requestParams` of a "NetError" event.
Json describe(const HttpRequest& request);
/// {isError, status, response, url, resptime}: its `cbEvent`.
Json describe(const HttpResponse& response);

}
