// The only home of mutable state outside objects: named, made on first use, and unloaded as a whole.
#pragma once

#include <memory>

#include "engine/core/basics.hpp"
#include "engine/core/owner.hpp"

/// How long a module's state lives. Each span ends the shorter ones too.
enum class Until { login, restart, process };

class ModuleStateBase {
public:
    ModuleStateBase(const ModuleStateBase&) = delete;

    bool isLoaded() const { return value != nullptr; }
    /// Ends what the state owns at once, and frees it at the end of the frame. The next use makes it afresh.
    void unload();
    /// The state as an owner of timers and listeners, which end when it is unloaded.
    operator Owner();

    const std::string_view name;
    const Until until;

protected:
    using Maker = std::shared_ptr<void> (*)();
    ModuleStateBase(std::string_view name, Until until, Maker make) : name(name), until(until), make(make) {}
    void* get() { return value ? value.get() : load(); }

private:
    void* load();

    Maker make;
    std::shared_ptr<void> value;
    std::optional<Lifetime> life;
};

/// `ModuleState<State> state{"modules.convertMod", Until::restart};` in a module's unnamed namespace.
template <class State>
class ModuleState : public ModuleStateBase {
public:
    ModuleState(std::string_view name, Until until)
        : ModuleStateBase(name, until, [] { return std::shared_ptr<void>(std::make_shared<State>()); }) {}

    State* operator->() { return static_cast<State*>(get()); }
    State& operator*() { return *static_cast<State*>(get()); }
};

namespace moduleStates {

/// Unloads, newest first, every state that lives no longer than `span`.
void unload(Until span);
/// Unloads every state of that module.
void unload(std::string_view name);
/// The modules that `unload(span)` would unload, in the order of loading.
std::vector<std::string> loadedNames(Until span = Until::process);
/// Unloads and frees everything, now: the end of the process, or of a test.
void shutDown();

}
