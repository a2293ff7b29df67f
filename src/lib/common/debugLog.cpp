/*
 * Prints values as an indented tree through the engine's log. `write` frames the output and hands
 * each value to `writeValue`; below that, `writeEntry` and `writeEntries` call each other, one
 * step deeper for each nested table.
 */
#include "lib/common/debugLog.hpp"

#include <filesystem>

#include "engine/core/logging.hpp"
#include "lib/common/tables.hpp"

namespace debugLog {
namespace {

const std::string step = "  ";

// Shows the address of the `Json` object being printed. For an outermost value that is an element
// of the vector `DLog` builds, not the caller's variable.
std::string identityOf(const Json& table) { return text::format("table: {}", static_cast<const void*>(&table)); }

// Declared ahead because the two functions call each other.
void writeEntries(const Json& table, const std::string& indent);

void writeEntry(std::string_view key, const Json& value, const std::string& indent) {
    const std::string lead = text::cat(indent, "[", key, "] => ");
    if (!common::isTable(value)) {
        logging::print(lead, value.dump());
        return;
    }
    logging::print(lead, identityOf(value), " {");
    writeEntries(value, indent + step);
    logging::print(indent, "}");
}

void writeEntries(const Json& table, const std::string& indent) {
    int position = 0;
    // List items are labelled from 1, and named members follow them.
    for (const Json& item : table.items()) writeEntry(std::to_string(++position), item, indent);
    for (const auto& [key, value] : table.members()) writeEntry(key, value, indent);
}

void writeValue(const Json& value) {
    if (!common::isTable(value)) {
        logging::print(step, value.string(value.dump()));
        return;
    }
    logging::print(identityOf(value), " {");
    writeEntries(value, step);
    logging::write("}");
}

}

void write(const std::vector<Json>& values, const std::source_location& caller) {
    if (!logging::isEnabled()) return;
    logging::write("***************************DLog*******************************");
    for (const Json& value : values) writeValue(value);
    // Keeps the last path component alone: "src/a/b.cpp" prints as "b.cpp".
    const std::string file = std::filesystem::path(caller.file_name()).filename();
    logging::print("********[", file, "]:[", caller.line(), "]********");
}

}
