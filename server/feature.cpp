/*
 * Holds the one registry that features fill and dispatch reads, and the helpers with which
 * handlers reach stored state, check the figures of a request and build replies. State blocks are
 * made on first use, in the player's record or in the world's shared one, and a block of a round
 * carries the round's number in its key. An enciphered route is an ordinary route wrapped in
 * reading, a bounds check and writing.
 */
#include "server/feature.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "engine/core/text.hpp"

#include "server/periods.hpp"
#include "server/registry.hpp"
#include "server/wireFormat.hpp"

namespace server {
namespace {

// A static inside a function is built on first use, so features registering from other source
// files find it ready in whatever order those files are initialised.
Registry& registryUnderConstruction() {
    static Registry features;
    return features;
}

// The initial value is stored only when the name is absent; a block already there is returned as
// it stands, even if its shape differs.
Json& blockOf(Json& owner, std::string_view name, const Json& initial) {
    if (!owner.has(name)) owner.set(name, initial);
    return owner.edit(name);
}

}

const Registry& registry() { return registryUnderConstruction(); }

// Works on the current record, so after logIn the same call reads and writes the record of the
// player who logged in.
Json& Call::state(std::string_view name, const Json& initial) { return blockOf(*current, name, initial); }

// Adds the fields that an older block lacks and leaves the others alone: {a: 5} with the initial
// {a: 0, b: 0} becomes {a: 5, b: 0}. Only the top level is filled in.
Json& Call::statePartly(std::string_view name, const Json& initial) {
    Json& held = blockOf(*current, name, initial);
    for (const auto& [field, value] : initial.members())
        if (!held.has(field)) held.set(field, value);
    return held;
}

Json& Call::shared(std::string_view name, const Json& initial) { return blockOf(world.shared, name, initial); }

Json& Call::sharedOfRound(std::string_view name, Count round, const Json& initial) {
    return blockOfRound(world.shared, name, round, initial);
}

// Asking for a round drops the older rounds of that name and keeps the later ones. With "x@100"
// and "x@300" held, asking for 200 erases the first, keeps the second and returns "x@200". A
// reference to an older round's block must not be used after this.
Json& blockOfRound(Json& owner, std::string_view name, Count round, const Json& initial) {
    const std::string prefix = text::cat(name, "@");
    // The keys are gathered first, because erasing during the walk would change the members being
    // walked.
    std::vector<std::string> gone;
    for (const auto& [key, block] : owner.members()) {
        if (!key.starts_with(prefix)) continue;
        const std::optional<Count> of = text::toWhole(std::string_view(key).substr(prefix.size()));
        if (of && *of < round) gone.push_back(key);
    }
    for (const std::string& key : gone) owner.erase(key);
    return blockOf(owner, text::cat(prefix, round), initial);
}

std::string Call::logIn(const std::string& playerKey) {
    // One player plays in one place: a login elsewhere ends the session he had, as a real server signs the first
    // device out, so that two clients never play one record against each other.
    std::erase_if(world.sessions, [&](const auto& held) { return held.second == playerKey; });
    // Must follow the erasure above: a push token is dropped when the session it names is no
    // longer held.
    std::erase_if(world.pushTokens, [&](const auto& held) { return !world.sessions.contains(held.second); });
    const std::string session = world.newSecret();
    world.sessions[session] = playerKey;
    world.latestPlayerKey = playerKey;
    // From here the call acts on this player's record, so what the handler stores next is kept as
    // his.
    current = &world.players[playerKey];
    return session;
}

std::string inServersZone(Count unixSeconds, const char* format) {
    // The zone's offset is added first and the result is read as UTC, so the host's own time zone
    // has no influence.
    const std::time_t local = unixSeconds + calendar::zone;
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[64];
    // strftime returns 0 when the text does not fit the buffer, which gives an empty string.
    return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

Json ok(Json body) { return okLegacy({{"Body", std::move(body)}}); }

Json okLegacy(const Json& fields) {
    Json envelope = {{"Stat", Stat::success}, {"Message", ""}};
    return envelope.merge(fields);
}

Json refuse(std::string_view message, int stat) { return {{"Stat", stat}, {"Message", message}}; }

std::optional<Count> wholeWithin(const Json& field, Count least, Count most) {
    std::optional<Count> whole;
    if (field.isString()) {
        whole = text::toWhole(field.string());
    } else if (field.isNumber()) {
        // 2.5 or 1e21 must not pass as the whole number that a cast would make of it.
        const double number = field.number();
        // The size is tested before the conversion, since casting a double beyond the integer's
        // range is undefined.
        if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 0x1p62) whole = field.count();
    }
    if (!whole || *whole < least || *whole > most) return std::nullopt;
    return whole;
}

// The fallback stands in only for a missing field and is not held to the bounds; a field that is
// present but wrong gives none.
std::optional<Count> wholeWithinOr(const Json& field, Count fallback, Count least, Count most) {
    return field.exists() ? wholeWithin(field, least, most) : std::optional<Count>(fallback);
}

// A page past the end becomes the last one, but a page below the least is refused. With 5 pages
// and a least of 1, 9 gives 5 and 0 gives none; with no pages at all, the least is still a valid
// answer.
std::optional<Count> askedPage(const Json& field, Count fallback, Count pages, Count least) {
    const std::optional<Count> page = wholeWithinOr(field, fallback, least);
    return page ? std::optional<Count>(std::min(*page, std::max(pages, least))) : std::nullopt;
}

bool isWithinRequestBounds(const Json& fields) {
    if (fields.isString()) return fields.string().size() <= longestRequestText;
    if (fields.isArray()) {
        return fields.size() <= longestRequestList && std::ranges::all_of(fields.items(), isWithinRequestBounds);
    }
    return std::ranges::all_of(fields.members(), [](const auto& member) {
        return member.first.size() <= longestRequestText && isWithinRequestBounds(member.second);
    });
}

Json refuseBeyondBounds() { return refuse(wrongFigure); }

std::optional<Json> noticesAfter(Call& call, const Json& all) {
    // Without a marker, the newest three; the ids rise with time but need not follow one another.
    constexpr Count newest = 3;
    const Count count = std::ssize(all);
    // The list must run oldest first. For the ids 3, 5, 8, 9, 12 the fallback is the id at index
    // 1, which is 5, so 12, 9 and 8 are returned, newest first. With three or fewer it is -1,
    // which lets every id from 0 up through.
    const Count fallback = count <= newest ? -1 : all[count - newest - 1]["noticeId"].count();
    const std::optional<Count> after = wholeWithinOr(call["noticeId"], fallback, 0);
    if (!after) return std::nullopt;
    Json fresh = Json::array();
    for (auto notice = all.items().rbegin(); notice != all.items().rend(); ++notice)
        if ((*notice)["noticeId"].count() > *after) fresh.push(*notice);
    return fresh;
}

void on(std::string_view cmd, Handler handler) {
    const bool isNew = registryUnderConstruction().handlers.emplace(cmd, std::move(handler)).second;
    if (!isNew) throw std::logic_error("two handlers for " + std::string(cmd));
}

void onBeforeSession(std::string_view cmd, Handler handler) {
    // Registered first, so that a duplicate name throws before the command is listed as open
    // without a session.
    on(cmd, std::move(handler));
    registryUnderConstruction().beforeSession.emplace(cmd);
}

// One command may have several contributions, and none of them is checked against the handlers
// here.
void extend(std::string_view cmd, Fn<void(Call&, Json&)> contribution) {
    registryUnderConstruction().contributions.emplace(cmd, std::move(contribution));
}

void onUnknown(Fn<std::optional<Json>(Call&)> fallback) {
    registryUnderConstruction().fallbacks.push_back(std::move(fallback));
}

void onHttp(std::string_view path, Fn<Response(World&, const Request&)> route) {
    const bool isNew = registryUnderConstruction().routes.emplace(path, std::move(route)).second;
    if (!isNew) throw std::logic_error("two routes for " + std::string(path));
}

void onEnciphered(std::string_view path, Fn<Json(World&, const Json&)> route) {
    onHttp(path, [route = std::move(route)](World& world, const Request& request) {
        const std::optional<Posted> posted = readPosted(request.body, world.config.key);
        if (!posted) return Response::badRequest();
        // A command that could be read but exceeds the bounds is still answered through
        // writeReply, like any other reply; only a body that cannot be read gets a bare bad
        // request.
        const Json reply = isWithinRequestBounds(posted->fields) ? route(world, posted->fields) : refuseBeyondBounds();
        return writeReply(reply, *posted, world.config.key);
    });
}

void onClientSettings(Fn<void(const World&, Json&)> contribution) {
    registryUnderConstruction().settingsContributions.push_back(std::move(contribution));
}

}
