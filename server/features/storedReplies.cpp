// A command that no feature handles gets its constant reply, at once, dated by the server's clock. A union's command
// is refused to one in no union, but for those by which he looks for a union to join. What a constant reply would
// tell of the sender's own past, the records of draws, invitations, gifts and orders that were never his, it tells
// empty: the lists hold nothing, and a record's counts are 0.
#include "engine/core/storedReplies.hpp"

#include <algorithm>
#include <regex>

#include "server/feature.hpp"
#include "server/me.hpp"

namespace server {
namespace {

bool isMembersOnly(std::string_view cmd) {
    std::string lower(cmd);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("union") != std::string::npos && cmd != "Union.Apply" && cmd != "Union.Search";
}

/// A command or a field that tells what one has done: "FairylandV2.AwardRecord", "recordList", "OrderList". A report
/// of the stand-in's constant replies is a ranking of everyone.
bool tellsPast(std::string_view name) {
    static const std::regex past(".*(record|Record|Log|History|history|Order|order|Journal).*");
    return std::regex_match(name.begin(), name.end(), past);
}

/// A figure that counts what one has done: "lotteryTimes", "currentProgress".
bool countsDone(std::string_view key) {
    static const std::regex counts(".*(Times|times|Num|num|Count|count|total|Total|Progress|progress)");
    return std::regex_match(key.begin(), key.end(), counts);
}

/// Empties every list under a field that tells the past, and in a reply that is all past every list and count.
void emptyPast(Json& value, bool isPast, bool isAllPast) {
    if (value.isArray()) {
        if (isPast) {
            value = Json::array();
        } else {
            for (Json& item : value.editItems()) emptyPast(item, false, isAllPast);
        }
        return;
    }
    if (!value.isObject()) return;
    for (auto& [key, member] : value.editMembers()) {
        if (isAllPast && countsDone(key) && member.isNumber()) member = 0;
        emptyPast(member, isPast || tellsPast(key), isAllPast);
    }
}

const Feature constantReplies([] {
    onUnknown([](Call& call) -> std::optional<Json> {
        if (isMembersOnly(call.cmd()) && storedReplies::find(call.cmd()) && me(call).unionName.empty())
            return refuse(outsideAnyUnion);
        return storedReply(call, call.cmd());
    });
});

}

std::optional<Json> storedReply(Call& call, std::string_view cmd) {
    const auto stored = storedReplies::find(cmd);
    if (!stored) return std::nullopt;
    Json reply = storedReplies::dated(stored->envelope, call.world.now());
    // A numeric command's fields stand beside `Stat`.
    Json& told = reply.has("Body") ? reply.edit("Body") : reply;
    if (told.isObject()) emptyPast(told, tellsPast(cmd), tellsPast(cmd));
    return reply;
}
}
