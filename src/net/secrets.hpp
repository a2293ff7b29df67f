// Copies of commands and replies that are fit for a log, a file or an error report.
#pragma once

#include "engine/core/json.hpp"
#include "engine/net/httpTransport.hpp"

/// Every session, token and password field, at any depth, keeps its name and loses its value; so does such a parameter
/// of an address in a text, and the key that a page's address names its bearer by ("?key=…").
namespace secrets {

/// A report, and an exchange kept for the reports, tell of a reply by at most this many bytes of its start: they are
/// kept, and a reply that was costly to receive must not be kept whole in each of them.
constexpr std::size_t reportedLength = 64 << 10;

Json blanked(const Json& value);
/// For a text that holds JSON, even behind a prefix or cut short. Cipher text comes back as it is.
std::string blankedText(std::string_view content);

/// For a log or a report of what travels enciphered. Every install shares the wire's key, so the wire's own text would
/// give the secrets away: this is the text without them, enciphered (and first compressed, where `isPacked`) as the
/// wire would carry it, so that the copy keeps its form.
std::string enciphered(const Json& command);
std::string enciphered(std::string_view text, bool isPacked);

/// {url, body, headers, timeout}: the `requestParams` of a "NetError" event. A command's body that the key deciphers
/// is shown enciphered again from its blanked copy.
Json describe(const HttpRequest& request);
/// {isError, status, response, url, resptime}: its `cbEvent`. The body is told by its start, which alone is deciphered
/// and unpacked: one that the key deciphers is shown enciphered again from its blanked copy.
Json describe(const HttpResponse& response);

}
