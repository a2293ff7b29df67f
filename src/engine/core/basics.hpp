// The few words that every header uses.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A callback. An empty one stands for "nobody listens".
template <class Signature>
using Fn = std::function<Signature>;

/// Amounts, scores and anything else that may pass 2^31.
using Count = std::int64_t;

/// A span of time, or a moment of uptime, in milliseconds.
using Millis = double;

/// The whole part of a number, saturated at the ends of the range; 0 for what is not a number.
Count toCount(double number);

/// Sums, differences and products of counts, saturated at the ends of the range, so that a wild count from the server
/// costs the most rather than a wrapped amount.
Count saturatedSum(Count a, Count b);
Count saturatedDifference(Count a, Count b);
Count saturatedProduct(Count a, Count b);

/// The one checked way into a list by a position that counts from 1: null when there is no such element.
template <class List>
auto nth(List& list, Count position) -> decltype(&list[0]) {
    return position >= 1 && position <= static_cast<Count>(std::size(list)) ? &list[position - 1] : nullptr;
}

/// The value under a key of a map, or null.
template <class Map, class Key>
auto lookUp(Map& map, const Key& key) -> decltype(&map.begin()->second) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// A copy of the value under a key of a map, or the fallback.
template <class Map, class Key>
typename Map::mapped_type valueOr(const Map& map, const Key& key, typename Map::mapped_type fallback = {}) {
    const auto* value = lookUp(map, key);
    return value ? *value : fallback;
}
