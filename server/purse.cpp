#include "server/purse.hpp"

#include <cmath>
#include <limits>
#include <map>

#include "engine/core/dataModules.hpp"
#include "engine/core/text.hpp"
#include "server/me.hpp"
#include "server/periods.hpp"

namespace server {
namespace {

constexpr int resourceKind = 1, itemKind = 2, beautyKind = 3, ministerKind = 4, titleKind = 7, medalKind = 8;
constexpr int silverId = 1, foodId = 2, soldiersId = 3, goldId = 4, haremPointsId = 10, diamondId = 125,
              passTicketId = 127;
constexpr int ministerLevel = 1;
/// Resources that the login does not hand over and that are spent all the same: the catastrophe's repair stone.
constexpr int repairStoneId = 124;

/// The role's fields for the resources that the login hands the client.
const std::map<int, std::string_view> roleFields = {{silverId, "money"},
                                                    {foodId, "food"},
                                                    {soldiersId, "soldier"},
                                                    {goldId, "gold"},
                                                    {haremPointsId, "haremFunIntegral"},
                                                    {diamondId, "diamond"},
                                                    {passTicketId, "passTickets"}};
/// The four attributes of strength, from resource 5 on.
constexpr std::array<std::string_view, 4> strengthFields = {"business", "agriculture", "politics", "military"};
constexpr int firstStrengthId = 5;

/// The row of a list of [id, ...] rows, made when it is missing.
Json& rowOf(Json& rows, int id, Json::Array fresh) {
    if (!rows.isArray()) rows = Json::array();
    for (Json& row : rows.editItems()) {
        if (row[0] == id) return row;
    }
    return rows.push(Json(std::move(fresh))).editItems().back();
}

Json& numberAt(Json& row, std::size_t position) {
    Json::Array& cells = row.editItems();
    if (cells.size() <= position) cells.resize(position + 1, Json(0));
    return cells[position];
}

/// Where the record keeps that award's kind, and whether the kind is counted, so that it can run out.
struct Place {
    Json* value;
    bool isCounted;
};

Place placeOf(Call& call, const Json& award) {
    const int kind = award[0].integer(), id = award[1].integer(), attribute = award[2].integer();
    Json& role = call.state("role");
    if (kind == itemKind) return {&call.state("items").edit(award[1].string()), true};
    if (kind == resourceKind) {
        if (const auto field = roleFields.find(id); field != roleFields.end()) return {&role.edit(field->second), true};
        if (id >= firstStrengthId && id < firstStrengthId + std::ssize(strengthFields)) {
            return {&role.edit("strength").edit(strengthFields[id - firstStrengthId]), false};
        }
    }
    if (kind == beautyKind && (attribute == 1 || attribute == 2)) {
        return {&numberAt(rowOf(role.edit("beautyList"), id, {id, 0, 0}), attribute), false};
    }
    if (kind == medalKind) return {&numberAt(rowOf(role.edit("MedalList"), id, {id, 0}), 1), false};
    if (kind == ministerKind && attribute == ministerLevel) {
        for (Json& minister : call.state("ministers", Json::array()).editItems()) {
            if (minister["id"] == id) return {&minister.edit("lv"), false};
        }
    }
    // Whatever the login does not hand over is kept all the same, for the features that read it.
    const bool isSpent = kind == resourceKind && id == repairStoneId;
    return {&call.state("holdings").edit(text::cat(kind, ":", id, ":", attribute)), isSpent};
}

/// A minister's attribute at a level, for a qualification.
Count ministerAttribute(Count lv, double talent) {
    return static_cast<Count>(std::floor((lv - 1) * (lv + 2) / 2.0 * talent * 0.2 + talent * 2 + 10));
}

/// The empire's strength is the sum of its ministers' attributes among others: a minister who comes raises each
/// attribute by his own at his level, and levels that he gains by what they add to it.
void raiseStrength(Call& call, const Json& minister, std::optional<Count> fromLv, Count toLv) {
    keepStrengthOfRound(call);
    const Json& born = dataModule("settings/minister")["minister"][minister["id"].string()]["talent"];
    Json& strength = call.state("role").edit("strength");
    for (std::size_t i = 0; i < strengthFields.size(); ++i) {
        const double talent = born[Count(i)].number() + minister["talent"][Count(i)][0].number();
        Json& value = strength.edit(strengthFields[i]);
        value = value.count() + ministerAttribute(toLv, talent) - (fromLv ? ministerAttribute(*fromLv, talent) : 0);
    }
}

bool isStrength(const Json& award) {
    const int id = award[1].integer();
    return award[0].integer() == resourceKind && id >= firstStrengthId &&
           id < firstStrengthId + std::ssize(strengthFields);
}

void add(Call& call, const Json& award, Count num) {
    if (isStrength(award)) keepStrengthOfRound(call);
    Json& value = *placeOf(call, award).value;
    const Count before = value.count();
    value = before + num;
    if (award[0].integer() != ministerKind || award[2].integer() != ministerLevel) return;
    for (const Json& minister : call.state("ministers", Json::array())) {
        if (minister["id"] == award[1]) raiseStrength(call, minister, before, before + num);
    }
}

}

/// The same whoever looks at the race first, and whenever.
void keepStrengthOfRound(Call& call) {
    const auto keep = [&call](std::string_view name, const calendar::Timed& timed) {
        const Count round = calendar::roundOf(timed, call.world.now()).begin;
        Json& kept = call.state(name);
        if (kept["round"].count() != round) kept = {{"round", round}, {"power", powerOf(call.state("role"))}};
    };
    keep("strengthOfRound", calendar::strengthRace);
    keep("strengthOfWeek", calendar::ordinaryWeek);
    // What his strength was until now, for what was said of the strongest at a moment of the day gone by.
    constexpr std::size_t mostKept = 64;
    const Count now = call.world.now();
    Json::Array& until = call.state("strengthUntil", Json::array()).editItems();
    std::erase_if(until, [now](const Json& kept) { return kept[0].count() <= now - calendar::day; });
    if (!until.empty() && until.back()[0].count() == now) return;
    until.push_back(Json::array({now, powerOf(call.state("role"))}));
    if (until.size() > mostKept) until.erase(until.begin());
}

Json gold(Count num) { return {resourceKind, goldId, 0, num}; }
Json diamonds(Count num) { return {resourceKind, diamondId, 0, num}; }
Json item(int id, Count num) { return {itemKind, id, 0, num}; }
Json silver(Count num) { return {resourceKind, silverId, 0, num}; }
Json ministerLevels(int ministerId, Count num) { return {ministerKind, ministerId, ministerLevel, num}; }
Json title(int id) {
    constexpr int iconStyle = 1;
    return {titleKind, id, iconStyle, 1};
}

Json bandOf(const Json& bands, Count rank) {
    for (const Json& band : bands) {
        if (band["firstRank"].count() <= rank && rank <= band["lastRank"].count()) return band;
    }
    return {};
}

Count owned(Call& call, const Json& award) {
    const Place place = placeOf(call, award);
    return place.isCounted ? place.value->count() : std::numeric_limits<Count>::max();
}

Count held(Call& call, const Json& award) { return placeOf(call, award).value->count(); }

Json grant(Call& call, const Json& awards) {
    if (awards.exists() && !awards[0].isArray() && !awards.empty()) {
        grant(call, Json::array({awards}));
        return awards;
    }
    for (const Json& award : awards) {
        add(call, award, award[3].count());
        call.given.push(award);
    }
    return awards;
}

std::optional<Json> recruitMinister(Call& call, int ministerId) {
    if (!dataModule("settings/minister")["minister"].has(std::to_string(ministerId))) return std::nullopt;
    Json& ministers = call.state("ministers", Json::array());
    for (const Json& minister : ministers) {
        if (minister["id"] == ministerId) return std::nullopt;
    }
    const Json newcomer = {{"id", ministerId}, {"lv", 1}, {"huaLingLv", 1}};
    ministers.push(newcomer);
    raiseStrength(call, newcomer, std::nullopt, 1);
    return newcomer;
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
    for (const Json& award : cost) {
        if (!placeOf(call, award).isCounted) continue;
        add(call, award, -award[3].count());
        call.paid.push(award);
    }
    return true;
}

std::optional<Count> diamondPrice(const Call& call) {
    const std::optional<Count> price = wholeWithin(call["price"]);
    if (!price) return std::nullopt;
    for (const auto& [id, product] : dataModule("settings/rechargeProducts").members())
        if (product["price"].count() == *price) return price;
    return std::nullopt;
}

}
