// The developer's printer for whole blocks of data.
#pragma once

#include <source_location>

#include "engine/core/json.hpp"

namespace debugLog {

/// The first argument of `DLog`, which notes where the call stands.
struct FirstValue {
    FirstValue(const auto& first, std::source_location caller = std::source_location::current())
        : value(first), caller(caller) {}

    Json value;
    std::source_location caller;
};

void write(const std::vector<Json>& values, const std::source_location& caller);

}

/// Prints each value, tables entry by entry, between a banner and the place of the call. Silent when logging is off.
void DLog(const debugLog::FirstValue& first, const auto&... more) {
    debugLog::write(std::vector<Json>{first.value, Json(more)...}, first.caller);
}
