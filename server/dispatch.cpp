/*
 * Takes a request to the route registered for its path, and a game command through its session,
 * handler and contributions to a reply envelope. The two halves meet in the registry: the feature
 * registered here puts execute behind gamePath, where respond finds it. Sessions and player
 * records live in the world and outlast the call.
 */
#include "server/dispatch.hpp"

#include <algorithm>
#include <ranges>

#include "engine/core/encoding.hpp"
#include "engine/core/text.hpp"
#include "server/registry.hpp"

namespace server {
namespace {

// A handler of that exact name wins. Otherwise the fallbacks are asked in the order they were
// registered, and the first to return a reply ends the search.
Json runHandler(Call& call) {
    if (const Handler* handler = lookUp(registry().handlers, call.cmd())) return (*handler)(call);
    for (const auto& fallback : registry().fallbacks) {
        if (const std::optional<Json> reply = fallback(call)) return *reply;
    }
    return refuse("此功能暂未开放&" + call.cmd());
}

void addContributions(Call& call, Json& envelope) {
    const auto [first, last] = registry().contributions.equal_range(call.cmd());
    for (const auto& [cmd, contribute] : std::ranges::subrange(first, last)) {
        // A contribution writes into Body where the reply has one, and otherwise beside Stat and
        // Message, as replies made by okLegacy need.
        contribute(call, envelope.has("Body") ? envelope.edit("Body") : envelope);
    }
}

const Feature commands([] {
    onEnciphered(gamePath, [](World& world, const Json& command) { return execute(world, command); });
    onClientSettings([](const World& world, Json& settings) {
        settings.set("cipher", {{"key", world.config.key.secret}, {"iv", world.config.key.vector}});
    });
});

/// A plain request's path, query and headers are held to the bound of a request's texts; its body to the route's own.
bool isWithinRequestBounds(const Request& request) {
    const auto isShort = [](const auto& entry) {
        return entry.first.size() <= longestRequestText && entry.second.size() <= longestRequestText;
    };
    return request.path.size() <= longestRequestText && std::ranges::all_of(request.query, isShort) &&
           std::ranges::all_of(request.headers, isShort);
}

}

Response respond(World& world, const Request& request) {
    if (!isWithinRequestBounds(request)) return Response::tooLarge();
    // Backwards, so that a path comes before its own beginnings.
    for (const auto& [path, route] : registry().routes | std::views::reverse) {
        // A path with a closing slash takes whatever lies below it, as "/game/" takes "/game/x";
        // any other path must match whole.
        if (path.ends_with('/') ? request.path.starts_with(path) : request.path == path) return route(world, request);
    }
    return Response::notFound();
}

Json execute(World& world, const Json& command, Json* given, Json* paid) {
    // Checked here as well as in onEnciphered, because a direct caller of execute passes through
    // no route.
    if (!isWithinRequestBounds(command)) return refuseBeyondBounds();
    // Who asks is the session's player, whatever ids the command names; only what a client sends before it holds a
    // session runs without one, for nobody.
    const std::string session = command["Session"].string();
    const std::string* playerKey = lookUp(world.sessions, session);
    // Only an empty session lets a beforeSession command through: one sent with an ended session
    // is refused like any other.
    if (!playerKey && !(session.empty() && registry().beforeSession.contains(command["cmd"].string())))
        return refuse("登录已失效，请重新登录", Stat::sessionLost);

    Json nobody = Json::object();
    // The key found above points into world.sessions, from which logIn erases, so it must not be
    // read once the handler has run.
    Call call(world, command, playerKey ? world.players[*playerKey] : nobody);
    Json envelope = runHandler(call);
    if (envelope["Stat"].integer() == Stat::success) addContributions(call, envelope);
    if (command.has("CTimes")) envelope.set("STimes", command["CTimes"].count() + 1);
    // Copied after the contributions, so that what they grant or take is counted too.
    if (given) *given = call.given;
    if (paid) *paid = call.paid;
    return envelope;
}

Json clientSettings(const World& world) {
    Json settings = Json::object();
    for (const auto& contribute : registry().settingsContributions) contribute(world, settings);
    return settings;
}

Request requestFor(std::string_view target) {
    const std::size_t queryMark = target.find('?');
    Request request{.path = url::unescape(target.substr(0, queryMark))};
    if (queryMark == std::string_view::npos) return request;

    for (const std::string& pair : text::split(target.substr(queryMark + 1), "&")) {
        // Pairs are split before their values are unescaped, so an escaped "&" or "=" stays within
        // its value. Only the first "=" divides: "a=b=c" gives "a" the value "b=c", and a pair
        // without one is skipped.
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos) request.query[pair.substr(0, equals)] = url::unescape(pair.substr(equals + 1));
    }
    return request;
}

}
