// Merging blocks, and small tools for lists and maps. Tables are values here, so assigning one copies it at any depth.
#pragma once

#include <map>

#include "engine/core/json.hpp"
#include "engine/core/rng.hpp"

namespace common {

/// Whether the value is a list or an object, either of which the game calls a table.
inline bool isTable(const Json& value) { return value.isArray() || value.isObject(); }

/// Merges `tabB` into `tabA`, descending where both hold a table. What only `tabA` has stays.
void fCopyTwoTab(Json& tabA, const Json& tabB);

/// The entries of all the tables; a later one replaces an earlier one under the same key whole.
Json fCatTab(const std::vector<Json>& tables);

/// Empties a list. An object loses only its list part: the members "1", "2" ... up to the first gap.
void clearTable(Json& table);

/// The list in reverse order.
template <class T>
std::vector<T> resTable(const std::vector<T>& list) {
    return {list.rbegin(), list.rend()};
}

template <class Map>
auto getKey(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

/// From each value to its key.
template <class Map>
auto switchKeyValue(const Map& map) {
    std::map<typename Map::mapped_type, typename Map::key_type> switched;
    for (const auto& [key, value] : map) switched.emplace(value, key);
    return switched;
}

/// Draws the entries one by one at random, which leaves `source` empty.
template <class T>
std::vector<T> shuffle(std::vector<T>& source) {
    std::vector<T> drawn;
    while (!source.empty()) {
        const auto picked = source.begin() + (rng::countBetween(1, std::ssize(source)) - 1);
        drawn.push_back(std::move(*picked));
        source.erase(picked);
    }
    return drawn;
}

}
