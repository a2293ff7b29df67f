// Looking through a list.
#pragma once

#include <functional>
#include <iterator>

template <class List, class Value>
bool holds(const List& list, const Value& value) {
    for (const auto& element : list) {
        if (element == value) return true;
    }
    return false;
}

/// The first element whose field has that value, or null: `findBy(rows, &Row::id, 7)`.
template <class List, class Field, class Value>
auto findBy(List&& list, Field field, const Value& value) -> decltype(&*std::begin(list)) {
    for (auto& element : list) {
        if (std::invoke(field, element) == value) return &element;
    }
    return nullptr;
}
