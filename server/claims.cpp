#include "server/claims.hpp"

namespace server::claims {
namespace {

/// The ledger's block of the claim, as of `round`: a block of an earlier round gives way to an empty one.
const Json& blockOf(Call& call, std::string_view name, Count round) {
    static const Json none = Json::object();
    const Json& block = call.state("claims")[name];
    return block["round"] == round ? block["taken"] : none;
}

}

bool isTaken(Call& call, std::string_view name, Count round, std::string_view entry) {
    return blockOf(call, name, round).has(entry);
}

bool take(Call& call, std::string_view name, Count round, std::string_view entry) {
    if (isTaken(call, name, round, entry)) return false;
    Json& ledger = call.state("claims");
    if (ledger[name]["round"] != round) ledger.set(std::string(name), {{"round", round}, {"taken", Json::object()}});
    ledger.edit(name).edit("taken").set(std::string(entry), true);
    return true;
}

std::vector<std::string> taken(Call& call, std::string_view name, Count round) {
    std::vector<std::string> entries;
    for (const auto& [entry, isTaken] : blockOf(call, name, round).members()) entries.push_back(entry);
    return entries;
}

}
