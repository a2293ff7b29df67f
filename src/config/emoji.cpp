/*
 * Reads the emoji rows into a map by key.
 */
#include "config/emoji.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"

namespace emoji {
namespace {

struct State {
    State() {
        // The map sorts its keys as text, so "s_10" comes before "s_2"; a picker has to sort by
        // `order` instead.
        for (const auto& [key, row] : dataModule("config/emoji").members())
            entries[key] = {row["name"].string(), row["order"].integer(), row["path"].string(),
                            row["spriteName"].string(), row["isDynamic"].boolean()};
    }

    std::map<std::string, Emoji> entries;
};
ModuleState<State> state{"config.emoji", Until::restart};

}

const std::map<std::string, Emoji>& all() { return state->entries; }

}
