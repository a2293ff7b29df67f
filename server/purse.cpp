#include "server/purse.hpp"

#include <limits>
#include <map>

namespace server {
namespace {

constexpr int resourceKind = 1, itemKind = 2;
constexpr int goldId = 4, diamondId = 125, passTicketId = 127;

/// Null for a kind that is not counted.
Json* holding(Call& call, const Json& award) {
    if (award[0] == itemKind) return &call.state("items").edit(award[1].string());
    if (award[0] == resourceKind && award[1] == goldId) return &call.state("role").edit("gold");
    if (award[0] == resourceKind && award[1] == diamondId) return &call.state("role").edit("diamond");
    if (award[0] == resourceKind && award[1] == passTicketId) return &call.state("role").edit("passTickets");
    return nullptr;
}

void add(Call& call, const Json& award, Count num) {
    if (Json* held = holding(call, award)) *held = held->count() + num;
}

}

Json gold(Count num) { return {resourceKind, goldId, 0, num}; }
Json diamonds(Count num) { return {resourceKind, diamondId, 0, num}; }
Json item(int id, Count num) { return {itemKind, id, 0, num}; }

Count owned(Call& call, const Json& award) {
    const Json* held = holding(call, award);
    return held ? held->count() : std::numeric_limits<Count>::max();
}

Json grant(Call& call, const Json& awards) {
    for (const Json& award : awards) add(call, award, award[3].count());
    return awards;
}

bool pay(Call& call, const Json& cost) {
    if (!cost[0].isArray()) return pay(call, Json::array({cost}));
    std::map<std::pair<Count, Count>, Count> wanted;
    for (const Json& award : cost) {
        const Count num = award[3].count();
        if (num < 0) return false;
        wanted[{award[0].count(), award[1].count()}] += num;
    }
    for (const auto& [kind, num] : wanted) {
        if (owned(call, Json{kind.first, kind.second, 0, 0}) < num) return false;
    }
    for (const Json& award : cost) add(call, award, -award[3].count());
    return true;
}

}
