#include "lib/common/tables.hpp"

namespace common {
namespace {

/// Turns a list into an object keyed by position, so that it can take names beside its entries.
void keyByPosition(Json& list) {
    Json object = Json::object();
    for (const auto& [position, entry] : list.byId()) object.set(std::to_string(position), entry);
    list = std::move(object);
}

Json& placeAt(Json& table, int position) {
    if (table.isObject() && !table.empty()) return table.edit(std::to_string(position));
    Json::Array& items = table.editItems();
    if (std::ssize(items) < position) items.resize(position, nullptr);
    return items[position - 1];
}

/// Calls `write(place, value)` for every entry of `source`, with the place under the same key in `target`.
void writeEntries(Json& target, const Json& source, void (*write)(Json& place, const Json& value)) {
    if (source.isArray()) {
        for (const auto& [position, value] : source.byId()) write(placeAt(target, position), value);
        return;
    }
    for (const auto& [key, value] : source.members()) {
        if (target.isArray()) keyByPosition(target);
        if (value.exists()) write(target.edit(key), value);
    }
}

}

void fCopyTwoTab(Json& tabA, const Json& tabB) {
    writeEntries(tabA, tabB, [](Json& place, const Json& value) {
        if (isTable(place) && isTable(value)) {
            fCopyTwoTab(place, value);
        } else {
            place = value;
        }
    });
}

Json fCatTab(const std::vector<Json>& tables) {
    Json joined = Json::object();
    for (const Json& table : tables) writeEntries(joined, table, [](Json& place, const Json& value) { place = value; });
    return joined;
}

void clearTable(Json& table) {
    if (table.isArray()) table = Json::array();
    for (int position = 1; table.has(std::to_string(position)); ++position) table.erase(std::to_string(position));
}

}
