// What holds the sections of the data store, so that declaring one takes a struct and a line.
#pragma once

#include <optional>

#include "engine/core/moduleState.hpp"

namespace gConfigure {

/// The one section of this type. It starts from its defaults at every login.
template <class Section>
Section& section() {
    static ModuleState<Section> holder{"gConfigure", Until::login};
    return *holder;
}

/// A number, list or map at the top of the store. Many share a type, so the accessor tells them apart.
template <class Value, auto accessor>
Value& field() {
    struct Slot {
        Value value{};
    };
    return section<Slot>().value;
}

/// The same for a field that does not start at zero or empty.
template <class Value, auto accessor>
Value& field(const Value& initial) {
    auto& slot = field<std::optional<Value>, accessor>();
    if (!slot) slot = initial;
    return *slot;
}

}  // namespace gConfigure
