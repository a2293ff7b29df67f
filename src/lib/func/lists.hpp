// List tools, the two bubble sorts, and paths into nested blocks.
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>

#include "engine/core/json.hpp"
#include "store/award.hpp"

namespace func {

/// Calls `visit(element, position)`, counting from 1.
void tableEach(auto& list, auto visit) {
    int position = 0;
    for (auto& element : list) visit(element, ++position);
}

/// Copies of the elements that match.
template <class T>
std::vector<T> tableFind(const std::vector<T>& list, auto matches) {
    std::vector<T> found;
    std::ranges::copy_if(list, std::back_inserter(found), matches);
    return found;
}

/// The matching elements themselves, good until the list changes.
auto tableFindNoCopy(auto& list, auto matches) {
    std::vector<decltype(&list[0])> found;
    for (auto& element : list) {
        if (std::invoke(matches, element)) found.push_back(&element);
    }
    return found;
}

/// The element at `startIndex` (from 1) and the `num` after it; but nothing at all for `num` 0.
template <class T>
std::vector<T> tableSub(const std::vector<T>& list, Count startIndex, Count num) {
    std::vector<T> part;
    if (num == 0) return part;
    const Count first = startIndex < 0 ? 1 : startIndex;
    for (Count offset = 0; offset <= num && nth(list, first + offset); ++offset)
        part.push_back(*nth(list, first + offset));
    return part;
}

/// The first `most` award tuples of a list from the server, skipping what is no tuple as `readAwards` does.
Awards firstAwards(const Json& tuples, std::size_t most);

/// Appends `more` to `list`.
template <class T>
std::vector<T>& inserToTable(std::vector<T>& list, std::vector<T> more) {
    std::ranges::move(more, std::back_inserter(list));
    return list;
}

/// The sum of a list's elements or of a map's values.
template <class Table>
auto sum(const Table& table) {
    if constexpr (requires { typename Table::mapped_type; }) {
        typename Table::mapped_type total{};
        for (const auto& [key, value] : table) total += value;
        return total;
    } else {
        return std::accumulate(table.begin(), table.end(), typename Table::value_type{});
    }
}

/// A bubble sort by `isAfter(a, b)`. Unlike `std::sort` it is safe with any comparison: a strict one keeps equal
/// elements in order, any other swaps them, and screens rely on both.
auto& sort(auto& list, auto isAfter) {
    for (std::size_t unsorted = std::size(list); unsorted > 1; --unsorted) {
        for (std::size_t left = 0; left + 1 < unsorted; ++left) {
            if (isAfter(list[left], list[left + 1])) std::swap(list[left], list[left + 1]);
        }
    }
    return list;
}

/// The same sort by `isBefore(a, b)`.
auto& newSort(auto& list, auto isBefore) {
    return func::sort(list, [&isBefore](const auto& left, const auto& right) { return isBefore(right, left); });
}

/// A way into a block: a text names a member, a number a position from 1.
using KeyPath = std::vector<Json>;

/// What the path leads to; absent when a step is missing or false.
const Json& getTableData(const Json& table, const KeyPath& keys);
/// Does nothing when a step before the last is missing.
void setTableData(Json& table, const KeyPath& keys, Json value);

/// One tuple for each kind of goods with the amounts added up, in order of first appearance.
Awards processAwardTable(const Awards& awards);

}
