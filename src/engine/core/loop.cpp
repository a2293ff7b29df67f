/*
 * Turns exceptions that callbacks throw into recorded errors, and holds retired objects until they
 * are freed. `protect` hands what it catches to `report`, which runs the handler under `protect`
 * in turn.
 */
#include "engine/core/loop.hpp"

#include <cstdio>
#include <utility>

#include "engine/core/moduleState.hpp"
#include "engine/core/stackTrace.hpp"

namespace loop {
namespace {

constexpr std::size_t mostErrorsKept = 100;

struct State {
    Fn<bool(const Error&)> handler;
    std::vector<Error> errors;
    bool isHandling = false;
};
ModuleState<State> state{"engine.loop", Until::process};

// Not module state, since unloading a module retires its state.
std::vector<std::shared_ptr<void>>& retired() {
    static std::vector<std::shared_ptr<void>> objects;
    return objects;
}

void report(const Error& error) {
    if (state->errors.size() < mostErrorsKept) state->errors.push_back(error);
    bool isHandled = false;
    // A handler that throws comes back here through `protect`; the flag then skips it, so both
    // errors go to standard error instead of recursing.
    if (state->handler && !std::exchange(state->isHandling, true)) {
        // The copy lets the handler replace itself while it runs.
        protect([&, handler = state->handler] { isHandled = handler(error); });
        state->isHandling = false;
    }
    if (!isHandled) std::fprintf(stderr, "Unhandled error: %s\n%s", error.message.c_str(), error.stackTrace.c_str());
}

}

void retire(std::shared_ptr<void> object) { retired().push_back(std::move(object)); }

void freeRetired() {
    while (!retired().empty()) {
        // The list is emptied first, since a destructor may retire more objects, which the outer
        // loop then frees.
        for (auto& object : std::exchange(retired(), {})) object.reset();
    }
}

void protect(const Fn<void()>& callback) {
    try {
        if (callback) callback();
    } catch (const std::exception& exception) {
        report({exception.what(), stackTrace::ofLastThrow()});
    }
}

void setErrorHandler(Fn<bool(const Error&)> handler) { state->handler = std::move(handler); }
const std::vector<Error>& errors() { return state->errors; }

}
