/*
 * Keeps the loaded states in the order of loading and takes them apart in reverse. Unloading ends
 * a state's lifetime at once but only retires its value, which `loop::freeRetired` lets go later.
 */
#include "engine/core/moduleState.hpp"

#include <algorithm>
#include <ranges>

#include "engine/core/loop.hpp"

namespace {

std::vector<ModuleStateBase*>& loaded() {
    static std::vector<ModuleStateBase*> states;
    return states;
}

void unloadWhere(const Fn<bool(const ModuleStateBase&)>& isMeant) {
    // A copy, since `unload` erases from the list.
    const auto states = loaded();
    for (ModuleStateBase* state : states | std::views::reverse) {
        if (isMeant(*state)) state->unload();
    }
}

}

void* ModuleStateBase::load() {
    // The lifetime comes first, so that a state whose constructor asks for its owner gets one
    // rather than loading again.
    life.emplace();
    value = make();
    // Listed only once made, so a state that its constructor loads stands before it and is
    // unloaded after it.
    loaded().push_back(this);
    return value.get();
}

void ModuleStateBase::unload() {
    if (!value) return;
    std::erase(loaded(), this);
    life.reset();
    loop::retire(std::move(value));
}

ModuleStateBase::operator Owner() {
    if (!life) load();
    return *life;
}

namespace moduleStates {

void unload(Until span) {
    unloadWhere([span](const ModuleStateBase& state) { return state.until <= span; });
}

void unload(std::string_view name) {
    unloadWhere([name](const ModuleStateBase& state) { return state.name == name; });
}

std::vector<std::string> loadedNames(Until span) {
    std::vector<std::string> names;
    for (const ModuleStateBase* state : loaded()) {
        if (state->until <= span && std::ranges::find(names, state->name) == names.end())
            names.emplace_back(state->name);
    }
    return names;
}

void shutDown() {
    // The game goes before the engine that its destructors use; a destructor may load a module again.
    unload(Until::restart);
    loop::freeRetired();
    while (!loaded().empty()) {
        unload(Until::process);
        loop::freeRetired();
    }
}

}
