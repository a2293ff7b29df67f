#include "lib/func/lists.hpp"

#include <span>

namespace func {
namespace {

const Json absent;

const Json& childOf(const Json& table, const Json& key) {
    return key.isNumber() ? table.nth(key.count()) : table[key.string()];
}

/// The place under that key, made if the table can have one there.
Json* placeIn(Json& table, const Json& key) {
    if (table.isObject() || (table.isArray() && table.empty() && !key.isNumber())) return &table.edit(key.string());
    if (!table.isArray()) return nullptr;
    if (key.count() == std::ssize(table.items()) + 1) table.push(nullptr);
    return nth(table.editItems(), key.count());
}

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

Awards processAwardTable(const Awards& awards) {
    Awards merged;
    for (const AwardTuple& award : awards) {
        const auto same = std::ranges::find_if(merged, [&](const AwardTuple& seen) { return seen.isSameGoods(award); });
        if (same == merged.end()) {
            merged.push_back(award);
        } else {
            same->num += award.num;
        }
    }
    return merged;
}

}
