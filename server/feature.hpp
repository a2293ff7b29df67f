// All that a file of `features/` needs. A feature registers itself; no list names it:
//
//     const Feature likes([] {
//         on("AnnivLike.Award", [](Call& call) {
//             Json& claimed = call.state("claimedLikeTiers");
//             if (claimed.has(call["aimLaud"].string())) return refuse("奖励已领取");
//             claimed.set(call["aimLaud"].string(), true);
//             return ok({{"awards", {{1, 4, 0, 50}}}});
//         });
//     });
#pragma once

#include "server/world.hpp"

namespace server {

/// One command, as its handler sees it.
class Call {
public:
    Call(World& world, const Json& command, Json& player) : world(world), command(command), current(&player) {}

    /// A field of the command.
    const Json& operator[](std::string_view key) const {
        if (world.fieldsRead) world.fieldsRead->emplace(key);
        return command[key];
    }
    std::string cmd() const { return command["cmd"].string(); }

    /// Everything kept about the sender. A command sent before a session has nobody's: a record of its own that is
    /// dropped when it ends.
    Json& player() { return *current; }
    /// One feature's block of the player, which begins as `initial`.
    Json& state(std::string_view name, const Json& initial = Json::object());
    /// Likewise, where his record may begin the block with some of its fields, such as a stock that he bought
    /// before: the others begin as in `initial`.
    Json& statePartly(std::string_view name, const Json& initial);
    /// Likewise, but common to all players.
    Json& shared(std::string_view name, const Json& initial = Json::object());
    /// What all players share of one round, the one that begins or ends at `round`: kept as "name@round", and the
    /// blocks of that name of the rounds before it are let go.
    Json& sharedOfRound(std::string_view name, Count round, const Json& initial = Json::object());

    /// Makes that player, who begins empty, the sender from here on, and gives the new `Session` text.
    std::string logIn(const std::string& playerKey);

    World& world;
    const Json& command;
    /// Everything that `grant` has given the sender while this command ran.
    Json given = Json::array();
    /// Everything that `pay` has taken from him.
    Json paid = Json::array();

private:
    Json* current;
};

/// The member "name@round" of `owner`, which begins as `initial`; the members "name@earlier" of the rounds before it
/// are erased, so that a block kept for each round holds only the rounds that may still be asked of.
Json& blockOfRound(Json& owner, std::string_view name, Count round, const Json& initial = Json::object());

// ---- Reply envelopes

namespace Stat {
inline constexpr int success = 1, refused = 0, sessionLost = -2;
}

Json ok(Json body = Json::object());
/// For the numeric commands, whose fields stand beside `Stat`.
Json okLegacy(const Json& fields = {});
Json refuse(std::string_view message, int stat = Stat::refused);

// ---- Reading what a command asks for

/// The most of anything that one command may ask for where its feature sets no bound of its own: far above any count
/// that a screen offers, and far below one that would overflow a price, a stock or a score.
inline constexpr Count boundlessMost = 1'000'000;

/// A count, an index or an amount that a command brings, as a whole number from `least` to `most`; nothing for one that
/// is missing, not a number, not whole, or outside those bounds, which the feature refuses in its own words. A text of
/// whole digits counts as its number.
std::optional<Count> wholeWithin(const Json& field, Count least = 1, Count most = boundlessMost);
/// Likewise, where the command may leave the field out and then means `fallback`.
std::optional<Count> wholeWithinOr(const Json& field, Count fallback, Count least = 1, Count most = boundlessMost);
/// What one request may bring, however it comes: each list at most this many entries and each text, a key or a value,
/// at most this many bytes. A request beyond either is refused at the door before any feature reads it. Both stand far
/// above what any screen sends (a chat message with its references and sender block is under 4 KB, a list of ids a
/// screen keeps under a thousand) and far below what would let one command hold the server for everyone.
inline constexpr std::size_t longestRequestList = 10'000;
inline constexpr std::size_t longestRequestText = std::size_t{64} << 10;
/// Whether every list and text of a request lies within those bounds, at most as deep as the parser nests.
bool isWithinRequestBounds(const Json& fields);
/// The refusal at the door of a request beyond them.
Json refuseBeyondBounds();

/// A page of a list that a command asks for, or `fallback` where it leaves the page out: a whole number from `least`;
/// one beyond the last of the `pages` is the last, since the list may have changed since the asker counted it. Nothing
/// for one that is not a whole number or lies below `least`.
std::optional<Count> askedPage(const Json& field, Count fallback, Count pages, Count least = 1);
/// Of the notices `all`, oldest first and numbered from 1 by `noticeId`, those after the one that a poll names by its
/// `noticeId`, newest first, since the poll takes its next marker from the first; the last three where it names none.
/// Nothing for a marker that is not a whole number from 0.
std::optional<Json> noticesAfter(Call& call, const Json& all);
/// The refusal of a figure that the feature has no words of its own for.
inline constexpr std::string_view wrongFigure = "参数错误";

/// A moment written in the servers' zone, UTC+8, with a `strftime` format: "%Y.%m.%d" gives "2026.01.01".
std::string inServersZone(Count unixSeconds, const char* format);

// ---- Registering

using Handler = Fn<Json(Call&)>;

/// A command has one handler. It runs only for a live session, on that session's own player, whatever ids it names.
void on(std::string_view cmd, Handler handler);
/// Likewise for a command that a client sends before it holds a session, such as the login or the patch's version
/// query: sent without one, it runs for nobody, so it may read only what anyone may read, or log in.
void onBeforeSession(std::string_view cmd, Handler handler);
/// Adds to the `Body` of another feature's successful reply, such as one block of "Old.Enter". For a reply without
/// `Body` it is given the envelope.
void extend(std::string_view cmd, Fn<void(Call&, Json& body)> contribution);
/// Asked for the commands that have no handler; nothing leaves the command refused.
void onUnknown(Fn<std::optional<Json>(Call&)> fallback);

/// A command's constant reply as it answers the sender: dated by the server's clock, and with what it would tell of
/// his own past (his records, orders, reports and journal) in its empty form, since nothing that he did here is in
/// it. Absent for a command that has none.
std::optional<Json> storedReply(Call& call, std::string_view cmd);

/// A route beside the commands. A path that ends in "/" takes everything below it; the longest match wins.
void onHttp(std::string_view path, Fn<Response(World&, const Request&)> route);
/// A route, like the game's own, that takes an enciphered object and answers with one.
void onEnciphered(std::string_view path, Fn<Json(World&, const Json& fields)> route);
/// Adds to the settings that point a client at this server.
void onClientSettings(Fn<void(const World&, Json& settings)> contribution);

/// Runs its registrations when the program loads.
struct Feature {
    explicit Feature(void (*registerAll)()) { registerAll(); }
};

}
