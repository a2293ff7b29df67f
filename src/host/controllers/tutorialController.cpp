/*
 * Keeps one signal per name, made when the first step is added under it; a trigger whose name has
 * no steps is dropped, not kept for later.
 */
#include "host/controllers/tutorialController.hpp"

#include "engine/core/moduleState.hpp"
#include "engine/core/signal.hpp"

namespace tutorialController {
namespace {

struct State {
    std::map<std::string, Signal<const Trigger&>, std::less<>> stepsByName;
};
ModuleState<State> state{"scenes.guide.controller", Until::login};

}

void dispatchNextGuide(std::string_view name, const Trigger& trigger) {
    if (auto* steps = lookUp(state->stepsByName, name)) steps->emit(trigger);
}

void addStep(Owner owner, std::string name, Fn<void(const Trigger&)> step) {
    state->stepsByName[std::move(name)].listen(owner, std::move(step));
}

}
