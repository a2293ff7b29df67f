/*
 * Gives readIdTable a row reader for each of four plain value types; what the lambda returns
 * decides the row type, so it must match the declared table.
 */
#include "store/idTable.hpp"

IdTable<int> readIntegerTable(const Json& rows) {
    return readIdTable(rows, [](const Json& row) { return row.integer(); });
}

IdTable<Count> readCountTable(const Json& rows) {
    return readIdTable(rows, [](const Json& row) { return row.count(); });
}

IdTable<double> readNumberTable(const Json& rows) {
    return readIdTable(rows, [](const Json& row) { return row.number(); });
}

IdTable<std::string> readTextTable(const Json& rows) {
    return readIdTable(rows, [](const Json& row) { return row.string(); });
}
