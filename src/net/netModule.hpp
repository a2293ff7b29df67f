// The transport: one command object becomes one HTTP POST to the right game server.
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/jsonBudget.hpp"
#include "engine/net/httpTransport.hpp"

namespace netModule {

/// What one reply may add to the process's memory on its way in: the body as it arrived, the text deciphered and
/// unpacked from it, and the values parsed from that. A reply that would cost more is undecodable. A ranking of 10 MB
/// on the wire unpacks to 31 MB of text and is charged about 250 MB in all, 190 MB of it for its values, which this
/// leaves room for.
constexpr std::size_t replyBudget = std::size_t{256} << 20;
/// The longest body that the transport takes: one that fills it has spent the budget once it is deciphered.
constexpr std::size_t largestBody = replyBudget / 3;

/// The most entries that a list or object of a reply keeps: twice as many as the longest list that a screen keeps,
/// of a thousand rows, and five times the longest table of the game's. What a server sends beyond this is passed over
/// unread, so that a hostile list costs the reading of its text and not the building of a row for each of its entries.
constexpr std::size_t longestReplyList = 2'000;

/// The values of a reply read outside the command pipeline, from the text that a body of `bodySize` bytes was
/// deciphered to; nothing once they would take the memory that the body and its deciphering left of the budget.
inline std::optional<Json> parseReply(std::string_view text, std::size_t bodySize) {
    const std::size_t held = bodySize < largestBody ? 3 * bodySize : replyBudget;
    return held < replyBudget ? json::parseWithin(text, replyBudget - held, longestReplyList) : std::nullopt;
}

/// A text of JSON that a server sent inside a reply or in a push frame, whose lists are kept as a reply's are.
inline std::optional<Json> parseSent(std::string_view text) {
    return json::parseWithin(text, SIZE_MAX, longestReplyList);
}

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
