/*
 * Passes each line to one replaceable sink, standard output at first, and drops it while the
 * switch is off; unloading the shared state brings both defaults back.
 */
#include "engine/core/logging.hpp"

#include "engine/core/moduleState.hpp"

namespace logging {
namespace {

struct State {
    bool isEnabled = true;
    Fn<void(std::string_view)> sink = [](std::string_view line) { fmt::print("{}\n", line); };
};
ModuleState<State> state{"engine.logging", Until::process};

}

void write(std::string_view line) {
    if (state->isEnabled) state->sink(line);
}

bool isEnabled() { return state->isEnabled; }
void setEnabled(bool isEnabled) { state->isEnabled = isEnabled; }
void setSink(Fn<void(std::string_view)> sink) { state->sink = std::move(sink); }

}
