#include "server/claims.hpp"

#include <algorithm>

#include "engine/core/text.hpp"

namespace server::claims {
namespace {

/// How many rounds of a claim the ledger keeps, the newest: a claim of the round before, as a last week's rank reward
/// claimed in the week after, still finds what was taken of it, and a round older than all those kept is over.
constexpr std::size_t roundsKept = 3;

/// The rounds of the claim that the ledger keeps, by their beginnings.
const Json& roundsOf(Call& call, std::string_view name) { return call.state("claims")[name]; }

/// The oldest round that the ledger still keeps of the claim, once it keeps as many as it may: none before.
std::optional<Count> oldestKept(const Json& rounds) {
    if (rounds.size() < roundsKept) return std::nullopt;
    Count oldest = 0;
    bool first = true;
    for (const auto& [round, entries] : rounds.members()) {
        const Count begins = text::toWhole(round).value_or(0);
        if (first || begins < oldest) oldest = begins;
        first = false;
    }
    return oldest;
}

}

bool isTaken(Call& call, std::string_view name, Count round, std::string_view entry) {
    const Json& rounds = roundsOf(call, name);
    // A round older than every round kept is over: its entries may have been taken and dropped since.
    if (const std::optional<Count> oldest = oldestKept(rounds); oldest && round < *oldest) return true;
    return rounds[text::cat(round)].has(entry);
}

bool take(Call& call, std::string_view name, Count round, std::string_view entry) {
    if (isTaken(call, name, round, entry)) return false;
    Json& ledger = call.state("claims");
    if (!ledger.has(name) || !ledger[name].isObject()) ledger.set(std::string(name), Json::object());
    Json& rounds = ledger.edit(name);
    const std::string key = text::cat(round);
    if (!rounds.has(key)) {
        if (const std::optional<Count> oldest = oldestKept(rounds)) rounds.erase(text::cat(*oldest));
        rounds.set(key, Json::object());
    }
    rounds.edit(key).set(std::string(entry), true);
    return true;
}

std::vector<std::string> taken(Call& call, std::string_view name, Count round) {
    std::vector<std::string> entries;
    for (const auto& [entry, isTaken] : roundsOf(call, name)[text::cat(round)].members()) entries.push_back(entry);
    return entries;
}

}
