/*
 * Finds the lists nested in a JSON value and makes them longer by repeating their own rows. A
 * recursive walk gathers a pointer and a nesting depth for each list, and lengthenLists keeps the
 * non-empty ones of a single depth. It then works out one row count from both limits before it
 * changes anything.
 */
#include "support/longLists.hpp"

namespace {

void collect(Json& value, int depth, std::vector<std::pair<Json*, int>>& lists) {
    if (value.isArray()) {
        lists.emplace_back(&value, depth);
        for (Json& item : value.editItems()) collect(item, depth + 1, lists);
    } else if (value.isObject()) {
        for (auto& [key, member] : value.editMembers()) collect(member, depth, lists);
    }
}

}

std::vector<std::pair<Json*, int>> listsIn(Json& value) {
    std::vector<std::pair<Json*, int>> lists;
    collect(value, 0, lists);
    return lists;
}

void repeatRows(Json& list, Count rows) {
    Json::Array& items = list.editItems();
    const std::size_t given = items.size();
    if (given == 0 || std::ssize(items) >= rows) return;
    // Each push copies one of the first `given` rows, so the pattern repeats: 3 rows grown to 7
    // give 0 1 2 0 1 2 0.
    items.reserve(static_cast<std::size_t>(rows));
    for (std::size_t next = 0; std::ssize(items) < rows; ++next) items.push_back(Json(items[next % given]));
}

bool lengthenLists(Json& envelope, Count rows, int depth, Count mostInAll, std::size_t mostText) {
    std::vector<Json*> lengthened;
    for (const auto& [list, listDepth] : listsIn(envelope)) {
        if (listDepth == depth && !list->empty()) lengthened.push_back(list);
    }
    // With 72 lists and a limit of 1,000,000 rows, each gets 13,888. The 1 avoids a division by
    // zero when none was found.
    const Count each = std::min(rows, mostInAll / std::max<Count>(std::ssize(lengthened), 1));
    // The text of a row, on average, of each list as it came.
    std::vector<double> rowText;
    double text = 0;
    for (const Json* list : lengthened) {
        rowText.push_back(static_cast<double>(list->dump().size()) / static_cast<double>(list->size()));
        text += rowText.back() * static_cast<double>(each);
    }
    const double share = std::min(1.0, static_cast<double>(mostText) / std::max(text, 1.0));
    for (Json* list : lengthened)
        repeatRows(*list, std::max<Count>(1, static_cast<Count>(static_cast<double>(each) * share)));
    return !lengthened.empty();
}
