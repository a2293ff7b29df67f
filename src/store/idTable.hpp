// A table of rows keyed by the game's ids, which count from 1 and may have holes.
#pragma once

#include <map>
#include <utility>

#include "engine/core/json.hpp"

template <class Row>
class IdTable {
public:
    /// The row of an id, or null.
    const Row* find(Count id) const { return findIn(rows, id); }
    Row* find(Count id) { return findIn(rows, id); }

    /// The row of an id, or a row of defaults.
    const Row& get(Count id) const {
        static const Row blank{};
        const Row* row = find(id);
        return row != nullptr ? *row : blank;
    }

    bool contains(Count id) const { return find(id) != nullptr; }
    bool empty() const { return rows.empty(); }

    /// How many ids follow one another from 1 on.
    int length() const { return gapless; }

    Row& set(int id, Row row) {
        Row& stored = rows.insert_or_assign(id, std::move(row)).first->second;
        while (rows.contains(gapless + 1)) {
            ++gapless;
        }
        return stored;
    }

    /// Pairs of id and row, in ascending order of id.
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    template <class Rows>
    static auto* findIn(Rows& rows, Count id) {
        const auto found = std::in_range<int>(id) ? rows.find(static_cast<int>(id)) : rows.end();
        return found != rows.end() ? &found->second : nullptr;
    }

    std::map<int, Row> rows;
    int gapless = 0;
};

/// Reads a list, or an object keyed by id, each row through `readRow`.
template <class Reader>
auto readIdTable(const Json& rows, Reader readRow) {
    IdTable<std::invoke_result_t<Reader&, const Json&>> table;
    for (const auto& [id, row] : rows.byId()) table.set(id, std::invoke(readRow, row));
    return table;
}

IdTable<int> readIntegerTable(const Json& rows);
IdTable<Count> readCountTable(const Json& rows);
IdTable<double> readNumberTable(const Json& rows);
IdTable<std::string> readTextTable(const Json& rows);
