/*
 * Reads and writes values deep inside nested JSON blocks by a path of keys, and builds award
 * lists. Reader and writer step with the same `childOf`, so a number is a position from 1 and a
 * text a member name for both. Only the writer may create a place, and only at the last step,
 * since each step before it must already lead to something truthy.
 */
#include "lib/func/lists.hpp"

#include <span>
#include <tuple>

namespace func {
namespace {

// What a failed lookup refers to, so that `getTableData` can return a reference that outlives the
// call.
const Json absent;

const Json& childOf(const Json& table, const Json& key) {
    return key.isNumber() ? table.nth(key.count()) : table[key.string()];
}

/// The place under that key, made if the table can have one there.
Json* placeIn(Json& table, const Json& key) {
    if (table.isObject() || (table.isArray() && table.empty() && !key.isNumber())) return &table.edit(key.string());
    if (!table.isArray()) return nullptr;
    // A list grows by one place at most: with 3 items, key 4 appends, while key 5 finds no place.
    if (key.count() == std::ssize(table.items()) + 1) table.push(nullptr);
    return nth(table.editItems(), key.count());
}

}

Awards firstAwards(const Json& tuples, std::size_t most) {
    Awards awards;
    for (const Json& tuple : tuples) {
        if (awards.size() == most) break;
        if (tuple.nth(1).exists()) awards.push_back(readAward(tuple));
    }
    return awards;
}

const Json& getTableData(const Json& table, const KeyPath& keys) {
    const Json* reached = &table;
    for (const Json& key : keys) {
        reached = &childOf(*reached, key);
        if (!reached->isTruthy()) return absent;
    }
    return *reached;
}

void setTableData(Json& table, const KeyPath& keys, Json value) {
    if (keys.empty()) return;
    Json* reached = &table;
    for (const Json& key : std::span(keys).first(keys.size() - 1)) {
        if (!childOf(*reached, key).isTruthy()) return;
        reached = placeIn(*reached, key);
        if (!reached) return;
    }
    if (Json* place = placeIn(*reached, keys.back())) *place = std::move(value);
}

/// Each goods is found by its kind, id and attribute, so that a list of any length merges in time near its length.
Awards processAwardTable(const Awards& awards) {
    Awards merged;
    // Holds indexes into `merged`, not pointers, as `push_back` may move the elements.
    std::map<std::tuple<int, int, int>, std::size_t> places;
    for (const AwardTuple& award : awards) {
        const auto [place, isNew] =
            places.try_emplace({award.bigType, award.smallType, award.attribute}, merged.size());
        if (isNew) {
            merged.push_back(award);
        } else {
            merged[place->second].num += award.num;
        }
    }
    return merged;
}

}
