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

/// The most entries that a list of a reply keeps: twice as many as the longest list that a screen keeps, of a
/// thousand rows, and five times the longest table of the game's. What a server sends beyond this is only checked to
/// be JSON, so that a hostile list costs the reading of its text and not the building of a row for each of its
/// entries. An object keeps all its members, within the budget.
constexpr std::size_t longestReplyList = 2'000;

/// The most bytes that a text of a reply keeps: far more than any screen shows of one (a chat bubble, a notice, a
/// name), and little enough that a list of messages each of megabytes is read, each cut, rather than costing the
/// whole reply. A longer text is cut here, at a character, and what follows it only read past.
constexpr std::size_t longestReplyText = std::size_t{1} << 20;

/// What is left of the budget of the reply or push frame being handled, from when it arrives until its handling ends.
/// Every text of JSON read from what it carries, however deep, is read within what is left and takes its cost from it,
/// so that nothing a server sends costs more than one reply's budget, however it nests its texts. One opened while
/// another is open has what that one has left, and what it spends is taken from that one too once it closes.
class ReplyBudget {
public:
    ReplyBudget();
    ~ReplyBudget();
    ReplyBudget(const ReplyBudget&) = delete;
    ReplyBudget& operator=(const ReplyBudget&) = delete;

    std::size_t left() const { return bytes; }
    /// Whether anything is left once `cost` has been taken.
    bool spend(std::size_t cost) {
        bytes -= std::min(cost, bytes);
        return bytes > 0;
    }
    /// The values of a text, read within what is left, which their cost is taken from; nothing once they would take
    /// more.
    std::optional<Json> read(std::string_view text);

    /// The one being handled, if any.
    static ReplyBudget* current();

private:
    std::size_t bytes;
    std::size_t opened;
    ReplyBudget* outer;
};

/// The values of a reply read outside the command pipeline, from the text that a body of `bodySize` bytes was
/// deciphered to; nothing once they would take the memory that the body and its deciphering left of the budget. The
/// budget is the one open (the caller opens one to handle the reply within), or else one of its own.
std::optional<Json> parseReply(std::string_view text, std::size_t bodySize);

/// A text of JSON that a server sent inside a reply or in a push frame, whose lists are kept as a reply's are, read
/// within what is left of the budget of the one being handled, or within one reply's budget outside any.
std::optional<Json> parseSent(std::string_view text);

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
