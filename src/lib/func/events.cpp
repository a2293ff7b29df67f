/*
 * Keeps one signal per event name and carries payloads as untyped pointers, which the header's
 * templates cast back.
 */
#include "lib/func/events.hpp"

#include <map>

#include "engine/core/moduleState.hpp"
#include "engine/core/signal.hpp"

namespace func::bus {
namespace {

ModuleState<std::map<std::string, Signal<const void*>>> signals{"lib.func.events", Until::restart};

// Creates the signal on first use, so sending may come before listening.
Signal<const void*>& signalOf(std::string_view name) { return (*signals)[std::string(name)]; }

}

void listen(Owner owner, std::string_view name, Fn<void(const void*)> listener) {
    signalOf(name).listen(owner, std::move(listener));
}

void send(std::string_view name, const void* payload) { signalOf(name).emit(payload); }

}
