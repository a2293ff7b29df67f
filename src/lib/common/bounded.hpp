// What a screen keeps of a list that a server sends: no more than it can show, however long the list.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <type_traits>
#include <vector>

namespace common {

/// Appends the arrivals, which come oldest first; then, of the entries behind the first `held` (such as the one on
/// display), only the newest `most` stay. Only as many arrivals are copied as can stay.
template <class Entry>
void appendNewest(std::vector<Entry>& queue, const std::vector<Entry>& arrivals, std::size_t most,
                  std::size_t held = 0) {
    const auto room = static_cast<std::ptrdiff_t>(most);
    queue.insert(queue.end(), arrivals.end() - std::min(std::ssize(arrivals), room), arrivals.end());
    const auto behind = std::ssize(queue) - static_cast<std::ptrdiff_t>(std::min(held, queue.size()));
    if (behind > room) {
        const auto first = queue.begin() + static_cast<std::ptrdiff_t>(std::min(held, queue.size()));
        queue.erase(first, first + (behind - room));
    }
}

/// As above, and of the entries behind the first `held` only the newest that take no more than `mostBytes` together, as
/// `bytesOf` counts an entry, stay too: what a server writes into an entry is as long as it likes.
template <class Entry, class BytesOf>
void appendNewest(std::vector<Entry>& queue, const std::vector<Entry>& arrivals, std::size_t most, std::size_t held,
                  BytesOf bytesOf, std::size_t mostBytes) {
    appendNewest(queue, arrivals, most, held);
    const auto first = queue.begin() + static_cast<std::ptrdiff_t>(std::min(held, queue.size()));
    auto kept = queue.end();
    for (std::size_t bytes = 0; kept != first; --kept) {
        bytes += bytesOf(*std::prev(kept));
        if (bytes > mostBytes) break;
    }
    queue.erase(first, kept);
}

/// The positions, from 0, of the entries of a list of `count` that are drawn when the first `spots` have places of
/// their own and the others pile up in one place: there the last one drawn lies on top, and it alone is drawn.
inline std::vector<std::size_t> shownOfPile(std::size_t count, std::size_t spots) {
    std::vector<std::size_t> shown;
    for (std::size_t index = 0; index < std::min(count, spots); ++index) shown.push_back(index);
    if (count > spots) shown.push_back(count - 1);
    return shown;
}

namespace detail {

template <class Entry, class KeyOf>
std::vector<std::size_t> oneOfEach(const std::vector<Entry>& list, KeyOf& keyOf, bool isLast) {
    std::map<std::invoke_result_t<KeyOf&, const Entry&>, std::size_t> kept;
    for (std::size_t step = 0; step < list.size(); ++step) {
        const std::size_t index = isLast ? step : list.size() - 1 - step;
        kept[keyOf(list[index])] = index;
    }
    std::vector<std::size_t> positions;
    for (const auto& [key, index] : kept) positions.push_back(index);
    std::ranges::sort(positions);
    return positions;
}

}

/// The positions, from 0, of the last entry of each key, in the list's order: entries of one key stand in one place,
/// where the last one drawn lies on top.
template <class Entry, class KeyOf>
std::vector<std::size_t> lastOfEach(const std::vector<Entry>& list, KeyOf keyOf) {
    return detail::oneOfEach(list, keyOf, true);
}

/// The positions, from 0, of the first entry of each key, in the list's order: a later entry of a key that is
/// already there is left out.
template <class Entry, class KeyOf>
std::vector<std::size_t> firstOfEach(const std::vector<Entry>& list, KeyOf keyOf) {
    return detail::oneOfEach(list, keyOf, false);
}

/// The positions, from 0, of the first and the last entry of each key, in the list's order: the first of a key has a
/// place of its own and the later ones pile up in another, where the last one drawn lies on top and alone is drawn.
template <class Entry, class KeyOf>
std::vector<std::size_t> firstAndLastOfEach(const std::vector<Entry>& list, KeyOf keyOf) {
    std::vector<std::size_t> positions = detail::oneOfEach(list, keyOf, false);
    const std::vector<std::size_t> last = detail::oneOfEach(list, keyOf, true);
    positions.insert(positions.end(), last.begin(), last.end());
    std::ranges::sort(positions);
    positions.erase(std::ranges::unique(positions).begin(), positions.end());
    return positions;
}

/// The first `most` rows of a list, each through a reader, in their order: a list that no screen shows whole is read
/// no further.
template <class List, class Reader>
auto readFirst(const List& list, std::size_t most, Reader read) {
    std::vector<std::decay_t<std::invoke_result_t<Reader&, decltype(*std::begin(list))>>> kept;
    kept.reserve(std::min(static_cast<std::size_t>(std::distance(std::begin(list), std::end(list))), most));
    for (const auto& row : list) {
        if (kept.size() >= most) break;
        kept.push_back(std::invoke(read, row));
    }
    return kept;
}

}
